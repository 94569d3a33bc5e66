#include "pages/editor/GridDialog.h"

#include "pages/base/CheckBoxField.h"
#include "pages/base/LengthField.h"
#include "resource.h"

namespace kvsettings {

// The page's run-time record names CDialog as its base, as it always has.
IMPLEMENT_DYNAMIC(CGridDialog, CDialog)

CGridDialog::CGridDialog(CWnd*) : CEditorPage({IDD_GRID, "Grid", "KV_SETUP_SETTINGS_SCH_ED_GRID"}) {
  AddField<CCheckBoxField>(IDC_GRID_DISPLAY, "GRIDON");
  AddField<CLengthField>(CLengthField::Controls{IDC_GRID_SPACING, IDC_GRID_SPACING_SPIN, IDC_GRID_SPACING_UNIT},
                         "GRID_HR", "Grid Spacing", CLengthField::Range::kArrowsWholeSteps);
  AddField<CCheckBoxField>(IDC_GRID_INTERVAL_MARKS, "GRID_HIGHLIGHT_MARKS");
}

}  // namespace kvsettings
