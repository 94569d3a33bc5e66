#pragma once
// The sample host's open project: a project file and two top levels.
#include <kvsettings/ProjectData.h>

#include <string>
#include <vector>

class SampleProject : public IProjectData {
 public:
  explicit SampleProject(std::string projectPath) : projectPath_(std::move(projectPath)) {}

  std::string GetProjectPath() override { return projectPath_; }
  void GetTopLevelNames(std::vector<std::string>& names) override { names = {"TOP", "CPU_CORE"}; }

 private:
  std::string projectPath_;
};
