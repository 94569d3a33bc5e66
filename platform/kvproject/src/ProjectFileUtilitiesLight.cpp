#include <kvproject/ProjectFileUtilitiesLight.h>
#include <win32/paths.h>
#include <win32/profile.h>

#include <cstdio>
#include <utility>

namespace NProjectTools {

CProjectFileUtilitiesLight::CProjectFileUtilitiesLight(const char*) {}
CProjectFileUtilitiesLight::~CProjectFileUtilitiesLight() = default;

bool CProjectFileUtilitiesLight::openProjectFile(const std::string& path) {
  closeProjectFile();
  // The profile functions read a missing file as an empty one; a project
  // file that is not there does not open.
  std::FILE* file = std::fopen(win32::MapPath(path).c_str(), "r");
  if (!file) return false;
  std::fclose(file);
  auto content = std::make_unique<win32::ProfileSnapshot>(path);
  if (!content->WasRead()) return false;
  path_ = path;
  content_ = std::move(content);
  return true;
}

void CProjectFileUtilitiesLight::closeProjectFile() {
  path_.clear();
  content_.reset();
}

std::string CProjectFileUtilitiesLight::GetValue(const std::string& section, const std::string& key) {
  if (!content_) return {};
  return content_->Value(section, key).value_or(std::string());
}

}  // namespace NProjectTools
