#pragma once
// Reads a project file: an ini file on disk, read through the profile
// functions while it is open.
#include <kvproject/ProjectFileData.h>

namespace NProjectTools {

class CProjectFileUtilitiesLight : public Kvn::IProjectFileData {
 public:
  explicit CProjectFileUtilitiesLight(const char* /*unused: the host's options*/ = nullptr) {}

  // False when the file cannot be read; the object then stays closed.
  bool openProjectFile(const std::string& path);
  void closeProjectFile() { path_.clear(); }

  std::string GetFilePath() override { return path_; }
  // Empty while closed.
  std::string GetValue(const std::string& section, const std::string& key) override;

 private:
  std::string path_;
};

}  // namespace NProjectTools
