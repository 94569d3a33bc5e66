#pragma once
// The host's interface onto the open project. The host owns the object; the
// library reaches it through CProjectConfiguration::project. Further
// operations follow the first two in the host's order.
#include <kvsettings/Export.h>

#include <string>
#include <vector>

class KVSETTINGS_API IProjectData {
 public:
  // Non-empty while a project is open.
  virtual std::string GetProjectPath() = 0;
  // Fills `names` with the project's top levels, in project order.
  virtual void GetTopLevelNames(std::vector<std::string>& names) = 0;
  // Fills `names` with the project's fixed-function names, in project order.
  virtual bool GetFixedFunctions(std::vector<std::string>& names) = 0;
  // Replaces the project's fixed-function names; later readers see the new
  // list at once. False when the project did not take it.
  virtual bool SetFixedFunctions(const std::vector<std::string>& names) = 0;

 protected:
  ~IProjectData() = default;
};
