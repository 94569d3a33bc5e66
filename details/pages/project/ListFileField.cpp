/*
 * Defines the Netlist Project page's three list files and the field that edits one of them. Each
 * ListFile bundles its edit and browse control ids, its project key, its file dialog texts, the
 * messages for an unreachable folder, and the reload function of its store. CListFileField stores
 * the value through CProjectFileField and then reloads the store. Its Check resolves the typed
 * path and tests that the file's folder can be entered.
 */
#include "pages/project/ListFileField.h"

#include <kvsettings/BorderSymbolsStore.h>
#include <kvsettings/BusContentsStore.h>
#include <kvsettings/ComponentKindsStore.h>

#include "pages/project/ProjectError.h"
#include "pages/project/ProjectFileChecks.h"
#include "resource.h"

namespace kvsettings {

const ListFile kSpecialComponentsFile{
    IDC_SPECIAL_COMPONENTS_FILE,
    IDC_BROWSE_SPECIAL_COMPONENTS,
    "PinComponents",
    FileDialogTexts{"Special Components", "Special Components File (*.ini)|*.ini|All Files (*.*)|*.*||", "*.pin"},
    FileMessages{"Invalid Special Components file.", "Invalid Special Components file location."},
    [](CProjectConfiguration& context) {
      // The store may be absent, in which case nothing is reloaded.
      if (context.specialComponents) context.specialComponents->Load(context.project->GetSpecialComponentsFile(true));
    }};

const ListFile kBorderSymbolsFile{
    IDC_BORDER_SYMBOLS_FILE,
    IDC_BROWSE_BORDER_SYMBOLS,
    "BorderSymbols",
    FileDialogTexts{"Border Symbols", "Border Symbols File (*.ini)|*.ini|All Files (*.*)|*.*||", "*.ini"},
    FileMessages{"Invalid Borders Symbol file.", "Invalid Borders Symbol file location."},
    [](CProjectConfiguration& context) {
      if (context.borderSymbols) context.borderSymbols->Load(context.project->GetBorderSymbolsFile(true));
    }};

const ListFile kBusContentsFile{
    IDC_BUS_CONTENTS_FILE,
    IDC_BROWSE_BUS_CONTENTS,
    "Bus_Contents",
    FileDialogTexts{"Bus Contents", "Bus Contents File (*.ini)|*.ini|All Files (*.*)|*.*||", "*.ini"},
    FileMessages{"Invalid Bus Contents file.", "Invalid Bus Contents file location."},
    [](CProjectConfiguration& context) {
      if (context.busContents) context.busContents->Load(context.project->GetBusContentsFile(true));
    }};

CListFileField::CListFileField(const ListFile& file)
    : CProjectFileField(file.editId, file.browseId, file.key, file.dialog), file_(file) {}

// The store reads the file the project names, so it reloads after the value.
void CListFileField::StoreValue(CProjectConfiguration& context, const std::string& text) {
  CProjectFileField::StoreValue(context, text);
  file_.reload(context);
}

bool CListFileField::Check(CProjectConfiguration& context, Occasion occasion) {
  std::string path = Text();
  // An empty path passes without any check.
  if (path.empty()) return true;
  // A text whose expansion outgrows the buffer becomes empty here, and then fails the check below
  // because it holds no backslash.
  ResolveProjectPath(path, context);
  if (CheckFileLocation(context.project->GetProjectPath(), path)) return true;
  // Apply and leaving the page show different messages from the same ListFile.
  ShowProjectError(Page(), occasion == Occasion::Apply ? file_.messages.onApply : file_.messages.onLeave);
  return false;
}

}  // namespace kvsettings
