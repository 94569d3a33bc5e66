#include "pages/project/LibraryStoredPaths.h"

#include <mfc/filefind.h>
#include <win32/environment.h>

#include <cstddef>

#include "pages/project/LibraryCalls.h"

namespace kvsettings {

namespace {

constexpr DWORD kExpandedPathSize = 520;
constexpr const char* kSeparators = "\\/";

// The path's environment variables expanded; none when the result outgrows
// the buffer.
bool Expand(const std::string& path, std::string& expanded) {
  char buffer[kExpandedPathSize];
  if (ExpandEnvironmentStringsA(path.c_str(), buffer, kExpandedPathSize) > kExpandedPathSize) return false;
  expanded = buffer;
  return true;
}

}  // namespace

std::string ProjectDirectoryOf(const std::string& projectFilePath) {
  std::size_t last = projectFilePath.find_last_of(kSeparators);
  return last == std::string::npos ? std::string() : projectFilePath.substr(0, last);
}

std::string GetDirectoryPart(const std::string& path) {
  std::size_t last = path.find_last_of(kSeparators);
  return last == std::string::npos ? path : path.substr(0, last);
}

std::string MakeRelativePath(const std::string& path, const std::string& directory) {
  if (directory.empty() || path.compare(0, directory.size(), directory) != 0) return path;
  if (path.size() > directory.size() && path[directory.size()] != '\\' && path[directory.size()] != '/') return path;
  std::string relative = ".";
  relative.append(path, directory.size());
  return relative;
}

std::string ResolvePathName(const std::string& path) {
  std::string expanded;
  if (!Expand(path, expanded)) return path;
  CFileFind search;
  if (!search.FindFile(expanded.c_str())) return path;
  search.FindNextFile();  // steps onto the first match; false only says it is the last
  if (!search.IsDirectory()) return path;
  return std::string(search.GetFilePath());
}

StoredLibrary StoredFormOf(const std::string& name, const std::string& path, int type,
                           const std::string& projectDirectory) {
  std::string hard = HardNameOf(path);
  if (hard.empty()) return {name, MakeRelativePath(path, projectDirectory), ResolvePathName(path), type};
  std::string expanded;
  // A hard name whose expansion outgrows the buffer is handed over as the map gives it.
  if (!Expand(hard, expanded)) expanded = hard;
  return {name, path, expanded, type};
}

}  // namespace kvsettings
