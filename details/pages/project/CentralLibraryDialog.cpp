#include "pages/project/CentralLibraryDialog.h"

#include <kvsettings/BorderSymbolsStore.h>
#include <kvsettings/BusContentsStore.h>
#include <kvsettings/ComponentKindsStore.h>

#include "pages/project/CentralLibraryField.h"
#include "pages/project/ListFileField.h"
#include "pages/project/ServerNameField.h"
#include "resource.h"

namespace kvsettings {

IMPLEMENT_DYNAMIC(CCentralLibraryDialog, CDialog)

CCentralLibraryDialog::CCentralLibraryDialog(CWnd*)
    : CProjectPage({IDD_CENTRAL_LIBRARY, "Design"}, Leaving::Asks) {
  AddField<CListFileField>(
      IDC_SPECIAL_COMPONENTS_FILE, IDC_BROWSE_SPECIAL_COMPONENTS, "PinComponents",
      FileDialogTexts{"Special Components", "Special Components File (*.ini)|*.ini|All Files (*.*)|*.*||", "*.pin"},
      FileMessages{"Invalid Special Components file.", "Invalid Special Components file location."},
      [](CProjectConfiguration& context) {
        if (context.specialComponents) context.specialComponents->Load(context.project->GetSpecialComponentsFile(true));
      });
  AddField<CListFileField>(
      IDC_BORDER_SYMBOLS_FILE, IDC_BROWSE_BORDER_SYMBOLS, "BorderSymbols",
      FileDialogTexts{"Border Symbols", "Border Symbols File (*.ini)|*.ini|All Files (*.*)|*.*||", "*.ini"},
      FileMessages{"Invalid Borders Symbol file.", "Invalid Borders Symbol file location."},
      [](CProjectConfiguration& context) {
        if (context.borderSymbols) context.borderSymbols->Load(context.project->GetBorderSymbolsFile(true));
      });
  AddField<CListFileField>(
      IDC_BUS_CONTENTS_FILE, IDC_BROWSE_BUS_CONTENTS, "Bus_Contents",
      FileDialogTexts{"Bus Contents", "Bus Contents File (*.ini)|*.ini|All Files (*.*)|*.*||", "*.ini"},
      FileMessages{"Invalid Bus Contents file.", "Invalid Bus Contents file location."},
      [](CProjectConfiguration& context) {
        if (context.busContents) context.busContents->Load(context.project->GetBusContentsFile(true));
      });
  AddField<CCentralLibraryField>(IDC_CENTRAL_LIBRARY_FILE, IDC_BROWSE_CENTRAL_LIBRARY);
  AddField<CServerNameField>(IDC_USE_REMOTE_SERVER, IDC_SERVER_NAME);
}

}  // namespace kvsettings
