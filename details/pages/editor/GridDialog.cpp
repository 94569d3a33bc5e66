#include "pages/editor/GridDialog.h"

#include <kvn/ConfigValues.h>

#include "pages/editor/PageControls.h"
#include "resource.h"

namespace kvsettings {

// The page's run-time record names CDialog as its base, as it always has.
IMPLEMENT_DYNAMIC(CGridDialog, CDialog)

BEGIN_MESSAGE_MAP(CGridDialog, CEditorPage)
  ON_EN_CHANGE(IDC_GRID_SPACING, OnSpacingChanged)
END_MESSAGE_MAP()

CGridDialog::CGridDialog(CWnd* parent) : CEditorPage(IDD_GRID, parent) {
  SetPageName("Grid");
  m_helpTopic = "KV_SETUP_SETTINGS_SCH_ED_GRID";
  m_helpBook = "korvane_ref";
}

void CGridDialog::DoDataExchange(CDataExchange* dx) {
  CEditorPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID_DISPLAY, display_);
  spacing_.Bind(dx, IDC_GRID_SPACING, IDC_GRID_SPACING_SPIN, IDC_GRID_SPACING_UNIT);
  DDX_Control(dx, IDC_GRID_INTERVAL_MARKS, intervalMarks_);
}

BOOL CGridDialog::OnInitDialog() {
  CEditorPage::OnInitDialog();
  if (!store_) return TRUE;
  spacing_.ApplyUnit(GetConfigUnit(*store_));
  spacing_.Load(*store_, "GRID_HR");
  LoadCheckBox(*store_, "GRIDON", display_);
  LoadCheckBox(*store_, "GRID_HIGHLIGHT_MARKS", intervalMarks_);
  edited_ = false;
  return TRUE;
}

bool CGridDialog::OnPageApply() {
  if (!ValidateSpacing()) return false;
  if (!store_) return true;
  StoreCheckBox(*store_, "GRIDON", display_);
  StoreCheckBox(*store_, "GRID_HIGHLIGHT_MARKS", intervalMarks_);
  spacing_.Store(*store_, "GRID_HR");
  return true;
}

bool CGridDialog::OnPageShow() {
  if (store_ && spacing_.FollowUnit(GetConfigUnit(*store_))) edited_ = false;
  return true;
}

bool CGridDialog::QueryLeavePage() { return ValidateSpacing(); }

bool CGridDialog::ValidatePage() { return ValidateSpacing(); }

bool CGridDialog::ValidateSpacing() {
  double value = spacing_.Value();
  double minimum = 0.0;
  double maximum = 0.0;
  spacing_.GetRange(minimum, maximum);
  // Empty or non-numeric text, or a value below one stored step, fails.
  if (spacing_.Get() == 0) value = 0.0;
  // A stored spacing finer than the unit's step passes until the user edits it.
  if (!edited_ && value > 0.0 && value < minimum) minimum = value;
  if (value >= minimum && value <= maximum) return true;
  CString message;
  message.Format("Grid Spacing value should be between %.*f and %.2f", spacing_.Precision(), minimum, maximum);
  ShowPageMessage(message);
  return false;
}

}  // namespace kvsettings
