#pragma once
// The in-memory component database behind Qadex::CDBPI: designs by path,
// each with named snapshots of block lists, and groups and components with
// attributes. Tests and the sample host preload it, inject failures and read
// what was called.
#include <qadex/QadexPI.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qadex {

// How a call of the database goes wrong.
enum class Fault {
  None,
  Fail,   // the call answers a failed Result
  Throw,  // the call throws a failed Result
};

class Snapshot : public Qadex::ISnapshot {
 public:
  Qadex::Result GetListBlocks(Qadex::ListT<Qadex::BlockInfo>& blocks) const override;

  std::vector<std::string> blocks;  // in the database's order
  Fault listFault = Fault::None;
  std::string faultText = "The block list cannot be read";
};

struct Design {
  bool refuseAttach = false;
  std::map<std::string, Snapshot> snapshots;  // by name
};

// Attributes kept by name; a component's inherited reads see its symbol's
// attributes where it has none of its own.
class Group : public Qadex::IGroup {
 public:
  Qadex::Result GetAttribute(const Qadex::String& name, Qadex::String& value) const override;
  Qadex::Result SetAttribute(const Qadex::String& name, const Qadex::String& value) override;

  std::map<std::string, std::string> attributes;
};

class Comp : public Qadex::IComp {
 public:
  Qadex::Result GetAttribute(const Qadex::String& name, Qadex::String& value, int inherited) const override;
  Qadex::Result SetAttribute(const Qadex::String& name, const Qadex::String& value) override;

  std::map<std::string, std::string> attributes;
  std::map<std::string, std::string> symbolAttributes;
};

struct Database {
  std::map<std::string, Design> designs;  // by design path
  // What the sub-clients did, in order: "attach <design> <client>",
  // "snapshot <name>", "detach <design>"; kept only while a test asks
  // (recordCalls), so a host calling the dialog again and again does not grow.
  bool recordCalls = false;
  std::vector<std::string> calls;
  int attached = 0;  // sub-clients attached and not yet detached

  void Record(std::string call) {
    if (recordCalls) calls.push_back(std::move(call));
  }
};

// The process's database; Reset empties it.
Database& TheDatabase();
void Reset();

}  // namespace qadex
