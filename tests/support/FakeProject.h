#pragma once
// An open project as the host hands it in: its path, its top levels and its
// fixed functions, which read back what was stored. A refusing project
// keeps its fixed functions and answers false, as a host's failed write does.
#include <kvsettings/ProjectData.h>

#include <string>
#include <utility>
#include <vector>

namespace kvtest {

class FakeProject : public IProjectData {
 public:
  explicit FakeProject(std::string path, std::vector<std::string> topLevels = {})
      : path_(std::move(path)), topLevels_(std::move(topLevels)) {}

  std::string GetProjectPath() override { return path_; }
  void GetTopLevelNames(std::vector<std::string>& names) override {
    names.insert(names.end(), topLevels_.begin(), topLevels_.end());
  }
  bool GetFixedFunctions(std::vector<std::string>& names) override {
    names = fixedFunctions;
    return true;
  }
  bool SetFixedFunctions(const std::vector<std::string>& names) override {
    ++writes;
    if (refuseWrites) return false;
    fixedFunctions = names;
    return true;
  }

  std::vector<std::string> fixedFunctions;
  bool refuseWrites = false;
  int writes = 0;

 private:
  std::string path_;
  std::vector<std::string> topLevels_;
};

}  // namespace kvtest
