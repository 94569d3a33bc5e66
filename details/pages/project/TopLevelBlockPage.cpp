/*
 * Gives the shared part of a top-level page. The constructor names the page and looks for the
 * navigator add-in once. LoadBlockList fills the block combo from the database and selects the
 * stored block, and StoreBlock writes the selection back and notifies the add-in. Both block steps
 * do nothing until a project context is set.
 */
#include "pages/project/TopLevelBlockPage.h"

#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>
#include <qadex/QadexPI.h>

#include "resource.h"

namespace kvsettings {

CTopLevelBlockPage::CTopLevelBlockPage(UINT templateId, CWnd* parent, const std::string& topLevel)
    : CPropDialogTemplateEx(templateId, parent), topLevel_(topLevel) {
  SetPageName(topLevel.c_str());
  AttachNavigatorAddin(navigator_);
}

void CTopLevelBlockPage::DoDataExchange(CDataExchange* dx) {
  CPropDialogTemplateEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_TOP_LEVEL_BLOCK, blockList_);
}

void CTopLevelBlockPage::LoadBlockList() {
  if (!context_) return;
  try {
    FillBlockList(blockList_, *context_);
    SelectTopLevelBlock(blockList_, *context_, topLevel_);
  } catch (const Qadex::Result& error) {
    CString message;
    message.Format("Qadex error: %s!", error.GetDescription());
    AfxMessageBox(message, MB_ICONEXCLAMATION | MB_OK);
  }
}

void CTopLevelBlockPage::StoreBlock() {
  // Before the window exists the combo has no handle, so it counts as unselected instead of being
  // queried.
  const int selected = blockList_.m_hWnd ? blockList_.GetCurSel() : CB_ERR;
  if (!context_ || selected < 0) return;
  CString block;
  blockList_.GetLBText(selected, block);
  context_->project->SetTopLevelBlock(static_cast<const char*>(block), topLevel_);
  if (navigator_) NotifySettingsApplied(*navigator_);
}

}  // namespace kvsettings
