#include "pages/editor/GlobalNetsDialog.h"

#include "pages/base/GridUpdateBatch.h"
#include "resource.h"

namespace kvsettings {

// The page's run-time record names CDialog as its base, as it always has.
IMPLEMENT_DYNAMIC(CGlobalNetsDialog, CDialog)

CGlobalNetsDialog::CGlobalNetsDialog(CWnd* parent) : CPropDialogTemplate(IDD_GLOBAL_NETS, parent) {
  SetPageName("Global Nets");
}

BOOL CGlobalNetsDialog::OnInitDialog() {
  grid_.SubclassDlgItem(IDC_GLOBAL_NETS_GRID, this);
  CGridUpdateBatch batch(grid_);
  grid_.Initialize();
  CPropDialogTemplate::OnInitDialog();
  return TRUE;
}

}  // namespace kvsettings
