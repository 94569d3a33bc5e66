#pragma once
// The "Grid" page: whether the editor shows its grid, the grid spacing (a
// length in the user's unit) and whether interval markings are drawn. The
// page cannot be left while the spacing is out of range.
#include "pages/editor/EditorPage.h"

#include "pages/editor/LengthField.h"

namespace kvsettings {

class CGridDialog : public CEditorPage {
  DECLARE_DYNAMIC(CGridDialog)
 public:
  explicit CGridDialog(CWnd* parent);

  BOOL OnInitDialog() override;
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

  CButton display_;
  CLengthField spacing_;
  CButton intervalMarks_;
  // Whether the user has changed the spacing since the page last showed it.
  bool edited_ = false;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
