/*
 * A page that shows and stores only the block of one top level, through CTopLevelBlockPage.
 */
#include "pages/project/NetlistTopLevelDialog.h"

#include "resource.h"

namespace kvsettings {

IMPLEMENT_DYNAMIC(CNetlistTopLevelDialog, CDialog)

CNetlistTopLevelDialog::CNetlistTopLevelDialog(CWnd* parent, const std::string& topLevel)
    : CTopLevelBlockPage(IDD_NETLIST_TOP_LEVEL, parent, topLevel) {}

BOOL CNetlistTopLevelDialog::OnInitDialog() {
  // The base set-up runs before the block list is filled.
  CTopLevelBlockPage::OnInitDialog();
  LoadBlockList();
  return TRUE;
}

bool CNetlistTopLevelDialog::OnPageApply() {
  // Apply always succeeds; the block is stored without a check.
  StoreBlock();
  return true;
}

}  // namespace kvsettings
