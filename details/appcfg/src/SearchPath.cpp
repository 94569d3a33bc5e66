#include "AppConfigurationImpl.h"

#include <kvnutils/WdirUtils.h>

#include <cstdlib>
#include <string>

namespace Kvn {

namespace {

// Path texts compared the way the file system of the installation would:
// either separator, any case. The paths themselves keep their case.
std::string ComparablePath(std::string path) {
  for (char& c : path) {
    if (c == '\\') c = '/';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return path;
}

}  // namespace

bool AppConfigurationImpl::ResolveSearchPath(const std::string& projectPath) {
  if (projectPath == lastProjectPath && !userDir.empty() && !wdirs.empty()) return true;
  lastProjectPath = projectPath;
  // Cleared first, so that a failed resolution is never taken for a good one
  // by a later call with the same project path.
  userDir.clear();

  const char* home = std::getenv("QMB_HOME");
  const std::string root = ComparablePath(home ? home : "");
  bool listed = projectPath.empty() ? WdirUtils::GetWDIRs(wdirs) : WdirUtils::GetWDIRs(projectPath, wdirs);
  if (root.empty() || !listed || wdirs.size() < 2) return false;
  if (ComparablePath(wdirs.back()).find(root) == std::string::npos) return false;
  userDir = wdirs.front();
  return true;
}

}  // namespace Kvn
