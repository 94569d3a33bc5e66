#pragma once
// Reads a project file: an ini file on disk, read once when it is opened
// and then looked up as the profile functions read it, so that a file
// naming thousands of entries is not read again for each.
#include <kvproject/ProjectFileData.h>

#include <memory>
#include <string>

namespace win32 {
class ProfileSnapshot;
}

namespace NProjectTools {

class CProjectFileUtilitiesLight : public Kvn::IProjectFileData {
 public:
  explicit CProjectFileUtilitiesLight(const char* /*unused: the host's options*/ = nullptr);
  ~CProjectFileUtilitiesLight();

  // False when the file cannot be read; the object then stays closed.
  bool openProjectFile(const std::string& path);
  void closeProjectFile();

  std::string GetFilePath() override { return path_; }
  // Empty while closed.
  std::string GetValue(const std::string& section, const std::string& key) override;

 private:
  std::string path_;
  std::unique_ptr<win32::ProfileSnapshot> content_;
};

}  // namespace NProjectTools
