/*
 * Implements the in-memory objects behind CDBPI: snapshots hand out their block names unless a
 * fault is injected, and groups and components keep attributes in string maps. TheDatabase is one
 * process-wide static; Reset replaces it with a fresh Database, dropping designs, recorded calls
 * and the attached count.
 */
#include <qadex/Database.h>

namespace qadex {

Qadex::Result Snapshot::GetListBlocks(Qadex::ListT<Qadex::BlockInfo>& list) const {
  // Faults are checked before anything is added, so a failing read leaves the list as it was.
  if (listFault == Fault::Throw) throw Qadex::Result::Failure(faultText);
  if (listFault == Fault::Fail) return Qadex::Result::Failure(faultText);
  for (const std::string& block : blocks) list.Add(Qadex::BlockInfo{block});
  return {};
}

namespace {
// A missing name clears value and fails naming the attribute.
Qadex::Result Read(const std::map<std::string, std::string>& attributes, const Qadex::String& name,
                   Qadex::String& value) {
  auto found = attributes.find(name.str());
  if (found == attributes.end()) {
    value = Qadex::String();
    return Qadex::Result::Failure("No attribute " + name.str());
  }
  value = found->second;
  return {};
}
}  // namespace

Qadex::Result Group::GetAttribute(const Qadex::String& name, Qadex::String& value) const {
  return Read(attributes, name, value);
}

Qadex::Result Group::SetAttribute(const Qadex::String& name, const Qadex::String& value) {
  attributes[name.str()] = value.str();
  return {};
}

Qadex::Result Comp::GetAttribute(const Qadex::String& name, Qadex::String& value, int inherited) const {
  Qadex::Result own = Read(attributes, name, value);
  // Example: with no own "X" and symbolAttributes {"X":"1"}, inherited 0 fails and inherited 1
  // gives "1".
  if (own || !inherited) return own;
  return Read(symbolAttributes, name, value);
}

Qadex::Result Comp::SetAttribute(const Qadex::String& name, const Qadex::String& value) {
  attributes[name.str()] = value.str();
  return {};
}

Database& TheDatabase() {
  static Database database;
  return database;
}

void Reset() { TheDatabase() = Database(); }

}  // namespace qadex
