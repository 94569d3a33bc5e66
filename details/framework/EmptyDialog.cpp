/*
 * Binds the group-entry page to its empty dialog template and names it "Empty".
 */
#include "framework/EmptyDialog.h"

#include "resource.h"

namespace kvsettings {

IMPLEMENT_DYNAMIC(CEmptyDialog, CPropDialogTemplateEx)

CEmptyDialog::CEmptyDialog(CWnd* parent) : CPropDialogTemplateEx(IDD_EMPTY_PAGE, parent) { SetPageName("Empty"); }

}  // namespace kvsettings
