#pragma once
// One symbol library of a project's list (the host's project utilities).
#include <string>

namespace Kvn {

class ISymbolLibrary {
 public:
  enum Type { ProjectLibrary = 0, Writeable = 1, ReadOnly = 2, Megafile = 3 };

  virtual std::string GetResolvedPath() = 0;
  // As stored: possibly with "$" locations, or relative.
  virtual std::string GetStoredPath() = 0;
  virtual std::string GetName() = 0;
  virtual int GetType() = 0;

 protected:
  ~ISymbolLibrary() = default;
};

}  // namespace Kvn
