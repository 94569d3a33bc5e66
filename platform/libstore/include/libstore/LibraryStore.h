#pragma once
// The host's library manager as the settings library calls it: a server on
// one central library, and a view of its schemes and of its partitions of
// one type. The libraries behind it are the process-wide libstore::Manager,
// which tests and the sample host preload; a library never preloaded, or one
// that refuses to load, has no schemes and no partitions.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace libstore {

struct Partition {
  std::string name;
  std::string fullName;  // the partition's folder
};

struct Library {
  std::vector<std::pair<std::string, int>> schemes;  // name and flag, in the library's order
  std::map<int, std::vector<Partition>> partitions;  // by partition type, in the library's order
  // The partition names a scheme uses, by (scheme, partition type).
  std::map<std::pair<std::string, int>, std::vector<std::string>> schemePartitions;
  bool refuseLoad = false;
};

struct Manager {
  std::map<std::string, Library> libraries;  // by central library path
  int loads = 0;                              // servers loaded so far
};

Manager& TheManager();
void Reset();

}  // namespace libstore

class CLibServer {
 public:
  explicit CLibServer(std::string centralLibraryPath);
  int Init();
  // Opens the library at `path`; 0 when it cannot be read.
  int Load(const std::string& path, int mode);
  // The loaded library, or null.
  const libstore::Library* Loaded() const { return loaded_; }

 private:
  std::string path_;
  const libstore::Library* loaded_ = nullptr;
};

class CLibSchemePartition {
 public:
  explicit CLibSchemePartition(CLibServer* server) : server_(server) {}
  void InitPartitionType(int type) { type_ = type; }
  // Every scheme's name and flag, in two parallel arrays.
  void GetSchemes(std::vector<std::string>& names, std::vector<int>& flags) const;
  // The names of every partition of this view's type.
  void GetAllPartitions(int flags, std::vector<std::string>& names) const;
  // The folder of the named partition of this view's type; empty when unknown.
  std::string GetFullPartitionName(const std::string& name) const;
  // The names of the partitions of this view's type that `scheme` uses.
  void GetSchemePartitionListByType(const std::string& scheme, std::vector<std::string>& names) const;

 private:
  const std::vector<libstore::Partition>* Partitions() const;

  CLibServer* server_;
  int type_ = 0;
};
