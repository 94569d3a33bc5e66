#pragma once
// The paths the Symbol Libraries page hands the host for one library: the
// path to store (as typed, or relative to the project directory when it lies
// inside it) and the resolved path (the location map's hard name, or the
// folder the file system finds).
#include <string>

namespace kvsettings {

// A library as the host's list takes it.
struct StoredLibrary {
  std::string name;
  std::string storedPath;
  std::string resolvedPath;
  int type = 0;
  bool operator==(const StoredLibrary&) const = default;
};

// The text before the last separator of a file path; "" when there is none.
std::string ProjectDirectoryOf(const std::string& projectFilePath);
// The text before the last separator; the whole text when there is none.
std::string GetDirectoryPart(const std::string& path);

// "." and the rest of `path` when it is `directory` (compared as written) or
// lies under it; otherwise `path` unchanged, as for an empty directory.
std::string MakeRelativePath(const std::string& path, const std::string& directory);
// The directory the file system finds for the path with its environment
// variables expanded, as the search reports it; otherwise the path as given.
std::string ResolvePathName(const std::string& path);

// The form of a typed path for the host; the location map must have been
// prepared for `projectDirectory` (InitLocationMap) under the library lock.
StoredLibrary StoredFormOf(const std::string& name, const std::string& path, int type,
                           const std::string& projectDirectory);

}  // namespace kvsettings
