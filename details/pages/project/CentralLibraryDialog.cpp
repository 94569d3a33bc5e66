/*
 * Builds the Central Library page from five fields: three list-file fields, the central library
 * and the remote server.
 */
#include "pages/project/CentralLibraryDialog.h"

#include "pages/project/CentralLibraryField.h"
#include "pages/project/ListFileField.h"
#include "pages/project/ServerNameField.h"
#include "resource.h"

namespace kvsettings {

IMPLEMENT_DYNAMIC(CCentralLibraryDialog, CDialog)

CCentralLibraryDialog::CCentralLibraryDialog(CWnd*) : CProjectPage({IDD_CENTRAL_LIBRARY, "Design"}, Leaving::Asks) {
  CProjectField& special = AddField<CListFileField>(kSpecialComponentsFile);
  CProjectField& borders = AddField<CListFileField>(kBorderSymbolsFile);
  CProjectField& buses = AddField<CListFileField>(kBusContentsFile);
  CProjectField& library = AddField<CCentralLibraryField>(IDC_CENTRAL_LIBRARY_FILE, IDC_BROWSE_CENTRAL_LIBRARY);
  CProjectField& server = AddField<CServerNameField>(IDC_USE_REMOTE_SERVER, IDC_SERVER_NAME);
  // Storing follows this order, not the order of adding: list files first, then the server, and
  // the central library last.
  StoreInOrder({&special, &borders, &buses, &server, &library});
}

}  // namespace kvsettings
