#pragma once
// The sample host's open project: a project file, two top levels and its
// fixed functions, kept while the host runs.
#include <kvsettings/ProjectData.h>

#include <string>
#include <vector>

class SampleProject : public IProjectData {
 public:
  explicit SampleProject(std::string projectPath) : projectPath_(std::move(projectPath)) {}

  std::string GetProjectPath() override { return projectPath_; }
  void GetTopLevelNames(std::vector<std::string>& names) override { names = {"TOP", "CPU_CORE"}; }
  bool GetFixedFunctions(std::vector<std::string>& names) override {
    names = fixedFunctions_;
    return true;
  }
  bool SetFixedFunctions(const std::vector<std::string>& names) override {
    fixedFunctions_ = names;
    return true;
  }

 private:
  std::string projectPath_;
  std::vector<std::string> fixedFunctions_ = {"GND", "VCC"};
};
