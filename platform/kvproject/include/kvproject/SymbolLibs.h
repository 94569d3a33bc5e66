#pragma once
// A project's symbol-library list (the host's project utilities), in search
// order. A file names its libraries in the section "SymbolLibraries" as
// "Lib1", "Lib2", ... each "name|stored path|type"; the first missing key
// ends the list. A stored path resolves through the location map when it
// starts with "$", against the file's folder when relative, and stays as
// stored otherwise.
#include <kvproject/SymbolLibrary.h>

#include <memory>
#include <string>
#include <vector>

namespace Kvn {
class IProjectFileData;
}

namespace NProjectTools {

class CSymbolLibs {
 public:
  CSymbolLibs();
  ~CSymbolLibs();
  CSymbolLibs(const CSymbolLibs&) = delete;
  CSymbolLibs& operator=(const CSymbolLibs&) = delete;

  // Valid as long as the list object.
  const std::vector<Kvn::ISymbolLibrary*>& GetLibList() const { return view_; }
  void Clear();
  // Appends one library; false (nothing added) for a name the host refuses.
  bool AddLibrary(const std::string& name, const std::string& storedPath, const std::string& resolvedPath, int type);
  // Each replaces the list by the file's; a file that cannot be read leaves
  // the list empty and answers false.
  bool Load(const std::string& iniPath);
  bool Load(Kvn::IProjectFileData& projectFile);

  // The host failing to take the library of this name (ASCII case
  // ignored), for tests; "" takes every library again.
  void RefuseLibrary(const std::string& name) { refusedName_ = name; }

 private:
  class Library;
  std::vector<std::unique_ptr<Library>> libraries_;
  std::vector<Kvn::ISymbolLibrary*> view_;
  std::string refusedName_;
};

}  // namespace NProjectTools
