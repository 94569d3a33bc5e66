/*
 * Splits the "WDIR" variable into directories and, for a project, puts the project's folder in
 * second place. The folder is found by asking the disk, through the mapped path, whether the
 * project path is a directory.
 */
#include <kvnutils/WdirUtils.h>

#include <win32/paths.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Kvn::WdirUtils {

namespace {

std::string ProjectFolder(const std::string& projectPath) {
  std::error_code error;
  // An existing directory is kept as given; otherwise the last path component is dropped, and a
  // bare name gives no folder.
  if (std::filesystem::is_directory(win32::MapPath(projectPath), error)) return projectPath;
  auto separator = projectPath.find_last_of("\\/");
  return separator == std::string::npos ? std::string() : projectPath.substr(0, separator);
}

}  // namespace

bool GetWDIRs(std::vector<std::string>& directories) {
  directories.clear();
  const char* list = std::getenv("WDIR");
  if (!list) return false;
  std::string_view rest(list);
  while (!rest.empty()) {
    auto end = rest.find(';');
    auto entry = rest.substr(0, end);
    if (!entry.empty()) directories.emplace_back(entry);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return !directories.empty();
}

bool GetWDIRs(const std::string& projectPath, std::vector<std::string>& directories) {
  if (!GetWDIRs(directories)) return false;
  std::string folder = ProjectFolder(projectPath);
  if (!folder.empty() && std::find(directories.begin(), directories.end(), folder) == directories.end()) {
    // The list is non-empty here, so position one always exists; a duplicate is found by exact
    // text only.
    directories.insert(directories.begin() + 1, folder);
  }
  return true;
}

}  // namespace Kvn::WdirUtils
