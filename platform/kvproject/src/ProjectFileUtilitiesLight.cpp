#include <kvproject/ProjectFileUtilitiesLight.h>
#include <win32/paths.h>
#include <win32/profile.h>

#include <cstdio>
#include <vector>

namespace NProjectTools {

bool CProjectFileUtilitiesLight::openProjectFile(const std::string& path) {
  path_.clear();
  std::FILE* file = std::fopen(win32::MapPath(path).c_str(), "r");
  if (!file) return false;
  std::fclose(file);
  path_ = path;
  return true;
}

std::string CProjectFileUtilitiesLight::GetValue(const std::string& section, const std::string& key) {
  if (path_.empty()) return {};
  // A value that fills the buffer was cut: read again with room to spare.
  for (DWORD size = 1024;; size *= 4) {
    std::vector<char> value(size);
    DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value.data(), size, path_.c_str());
    if (length + 1 < size) return std::string(value.data(), length);
  }
}

}  // namespace NProjectTools
