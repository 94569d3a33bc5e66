#pragma once
// The host's project context: its interfaces onto the open project and two
// flags that pages raise. The host fills the record and keeps it alive while
// the dialog runs; the library only reads the pointers. Member order follows
// the host's declaration.
#include <kvsettings/Export.h>

#include <string>

class IProjectData;
class IBorderSymbolsStore;
class ISpecialComponentsStore;
class IBusContentsStore;
class ISymbolAttributeReader;
class ISymbolSource;
class IPropertyDefinitions;
namespace NProjectTools {
class CSymbolLibs;
}

namespace kvsettings {

class ITopLevelDialogProvider;

class KVSETTINGS_API CProjectConfiguration {
 public:
  IProjectData* project = nullptr;  // a non-empty project path means a project is open
  IBorderSymbolsStore* borderSymbols = nullptr;
  ISpecialComponentsStore* specialComponents = nullptr;
  IBusContentsStore* busContents = nullptr;
  ISymbolAttributeReader* symbolReader = nullptr;
  NProjectTools::CSymbolLibs* symbolLibraries = nullptr;
  ISymbolSource* symbolSource = nullptr;
  ITopLevelDialogProvider* topLevelProvider = nullptr;  // null: the library's own
  IPropertyDefinitions* propertyDefinitions = nullptr;
  bool partitionListsChanged = false;   // a top-level page changed a partition or search-path list
  bool symbolLibrariesChanged = false;  // the symbol libraries page stored a changed list
  std::string projectFilePath;          // its directory locates project-relative paths
};

}  // namespace kvsettings
