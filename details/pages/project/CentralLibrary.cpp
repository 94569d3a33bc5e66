/*
 * Opens the project's central library through a library server when constructed, and answers each
 * query through a short-lived scheme partition object bound to that server. Every query builds its
 * own partition object and sets a partition type before reading. RelativeFolders reuses Partitions
 * for the names, then turns each full partition name into a folder relative to the library path.
 */
#include "pages/project/CentralLibrary.h"

#include <kvsettings/ProjectData.h>
#include <libstore/LibraryStore.h>

#include <cstddef>

namespace kvsettings {

namespace {
bool IsSeparator(char c) { return c == '\\' || c == '/'; }
}  // namespace

std::string StripBasePath(const std::string& base, const std::string& path) {
  std::size_t lastSeparator = 0;
  bool found = false;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i >= base.size()) break;
    // Separators are tested before the plain comparison, so '\\' in one text against '/' in the
    // other still counts as a common separator.
    if (IsSeparator(base[i]) && IsSeparator(path[i])) {
      lastSeparator = i;
      found = true;
    } else if (base[i] != path[i]) {
      break;
    }
  }
  // Example: base "C:\lib\x.lmc" and path "C:/lib/sym" share separators at 2 and 6, then differ at
  // 7, giving "sym"; a separator shared only at index 0 keeps the path whole.
  return !found || lastSeparator == 0 ? path : path.substr(lastSeparator + 1);
}

// path_ is declared before server_, so it is set before the server is built from it; reordering
// the members would hand the server an unset string.
CCentralLibrary::CCentralLibrary(IProjectData& project)
    : path_(project.GetCentralLibraryPath(true)), server_(std::make_unique<CLibServer>(path_)) {
  server_->Init();
  server_->Load(path_, 1);
}

CCentralLibrary::~CCentralLibrary() = default;

void CCentralLibrary::GetSchemes(Names& names, std::vector<int>& flags) const {
  CLibSchemePartition schemes(server_.get());
  // Schemes are always read under the symbol partition type, whatever type later queries use.
  schemes.InitPartitionType(kSymbolPartitionType);
  schemes.GetSchemes(names, flags);
}

CCentralLibrary::Names CCentralLibrary::Partitions(int type, const std::string& scheme) const {
  CLibSchemePartition partitions(server_.get());
  partitions.InitPartitionType(type);
  Names names;
  // The default scheme lists every partition of the type instead of a scheme's own list.
  if (scheme == kDefaultScheme)
    partitions.GetAllPartitions(0, names);
  else
    partitions.GetSchemePartitionListByType(scheme, names);
  return names;
}

CCentralLibrary::Names CCentralLibrary::RelativeFolders(int type, const std::string& scheme) const {
  // This partition object only resolves full names; Partitions reads the names through one of its
  // own, set to the same type.
  CLibSchemePartition partitions(server_.get());
  partitions.InitPartitionType(type);
  Names folders;
  for (const std::string& name : Partitions(type, scheme))
    folders.push_back(StripBasePath(path_, partitions.GetFullPartitionName(name)));
  return folders;
}

}  // namespace kvsettings
