#pragma once
// An opened project file (the host's project utilities): its values by
// section and key, and where it lies.
#include <string>

namespace Kvn {

class IProjectFileData {
 public:
  virtual std::string GetFilePath() = 0;
  // Empty when absent.
  virtual std::string GetValue(const std::string& section, const std::string& key) = 0;

 protected:
  ~IProjectFileData() = default;
};

}  // namespace Kvn
