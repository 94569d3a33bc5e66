#pragma once
// The "Grid" page: whether the editor shows its grid, the grid spacing (a
// length in the user's unit) and whether interval markings are drawn. The
// page cannot be left while the spacing is out of range.
#include <kvsettings/PropDialogTemplateEx.h>

#include "LengthField.h"

namespace kvsettings {

class CGridDialog : public CPropDialogTemplateEx {
  DECLARE_DYNAMIC(CGridDialog)
 public:
  explicit CGridDialog(CWnd* parent);

  void SetAppConfiguration(Kvn::iAppConfiguration* store) override { store_ = store; }
  BOOL OnInitDialog() override;
  bool OnPageOK() override;
  bool OnPageApply() override;
  // Shows the spacing in the user's unit again after it changed.
  bool OnPageShow() override;
  bool QueryLeavePage() override;
  bool ValidatePage() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  bool ValidateSpacing();
  void OnSpacingChanged() { edited_ = true; }

  Kvn::iAppConfiguration* store_ = nullptr;
  CButton display_;
  CLengthField spacing_;
  CButton intervalMarks_;
  // Whether the user has changed the spacing since the page last showed it.
  bool edited_ = false;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
