#pragma once
// The base of the pages of one top level of the project: the page is named
// after the top level, keeps the project context, and owns the top level's
// block list (control 1192) and the navigator add-in reference taken when
// the page object is made.
#include <kvsettings/PropDialogTemplateEx.h>

#include <string>

#include "pages/project/TopLevelBlockList.h"

namespace kvsettings {

class CTopLevelBlockPage : public CPropDialogTemplateEx {
 public:
  CTopLevelBlockPage(UINT templateId, CWnd* parent, const std::string& topLevel);

  // Must come before the window is created.
  void SetProjectConfiguration(CProjectConfiguration* context) override { context_ = context; }
  bool OnPageOK() override { return OnPageApply(); }
  bool OnPageCancel() override { return true; }

  const std::string& TopLevel() const { return topLevel_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Fills the block list and selects the stored block; a database error is
  // shown and ends only this step.
  void LoadBlockList();
  // Stores the selected block and tells the navigator; nothing without a
  // selection.
  void StoreBlock();

  CProjectConfiguration* context_ = nullptr;

 private:
  std::string topLevel_;
  CComboBox blockList_;
  com::Ptr<INavigatorAddin> navigator_;
};

}  // namespace kvsettings
