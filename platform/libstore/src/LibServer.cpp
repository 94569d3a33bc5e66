/*
 * Serves library lookups from one process-wide Manager. CLibServer::Load resolves a path to a
 * preloaded Library or to nothing. Each CLibSchemePartition view reads whatever its server last
 * loaded, narrowed to its partition type. Every query answers empty when there is no server, no
 * loaded library or no matching entry.
 */
#include <libstore/LibraryStore.h>

#include <string>
#include <utility>
#include <vector>

namespace libstore {

Manager& TheManager() {
  // Built on first use and shared by every server in the process.
  static Manager manager;
  return manager;
}

// Replaces the whole manager, dropping every preloaded library and setting loads back to 0.
void Reset() { TheManager() = Manager(); }

}  // namespace libstore

CLibServer::CLibServer(std::string centralLibraryPath) : path_(std::move(centralLibraryPath)) {}

int CLibServer::Init() { return 1; }

// Counts every attempt, failed ones included. The mode is ignored, and the path argument, not
// path_, picks the library. A failed load also drops any library this server loaded before.
int CLibServer::Load(const std::string& path, int) {
  libstore::Manager& manager = libstore::TheManager();
  ++manager.loads;
  auto found = manager.libraries.find(path);
  loaded_ = found == manager.libraries.end() || found->second.refuseLoad ? nullptr : &found->second;
  return loaded_ ? 1 : 0;
}

void CLibSchemePartition::GetSchemes(std::vector<std::string>& names, std::vector<int>& flags) const {
  names.clear();
  flags.clear();
  // Both vectors are cleared first, so they stay parallel and end up empty when there is no
  // library.
  const libstore::Library* library = server_ ? server_->Loaded() : nullptr;
  if (!library) return;
  for (const auto& [name, flag] : library->schemes) {
    names.push_back(name);
    flags.push_back(flag);
  }
}

const std::vector<libstore::Partition>* CLibSchemePartition::Partitions() const {
  const libstore::Library* library = server_ ? server_->Loaded() : nullptr;
  if (!library) return nullptr;
  auto found = library->partitions.find(type_);
  return found == library->partitions.end() ? nullptr : &found->second;
}

// The flags argument is ignored.
void CLibSchemePartition::GetAllPartitions(int, std::vector<std::string>& names) const {
  names.clear();
  if (const auto* partitions = Partitions()) {
    for (const libstore::Partition& partition : *partitions) names.push_back(partition.name);
  }
}

std::string CLibSchemePartition::GetFullPartitionName(const std::string& name) const {
  if (const auto* partitions = Partitions()) {
    for (const libstore::Partition& partition : *partitions) {
      // When names repeat, the first partition with the exact name wins.
      if (partition.name == name) return partition.fullName;
    }
  }
  return {};
}

void CLibSchemePartition::GetSchemePartitionListByType(const std::string& scheme,
                                                       std::vector<std::string>& names) const {
  names.clear();
  const libstore::Library* library = server_ ? server_->Loaded() : nullptr;
  if (!library) return;
  // Keyed by the scheme and this view's type, so the same scheme under another type gives nothing.
  auto found = library->schemePartitions.find({scheme, type_});
  if (found != library->schemePartitions.end()) names = found->second;
}
