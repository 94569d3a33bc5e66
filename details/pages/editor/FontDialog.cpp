/*
 * Sets up the Font Mappings page's two fields, the fonts grid and the scale factor, and hands the
 * grid the store before its rows are built. The Edit and Remove buttons act only when the current
 * cell lies in a font row.
 */
#include "pages/editor/FontDialog.h"

#include <objectivegrid/grid.h>

#include "pages/base/GridUpdateBatch.h"
#include "pages/editor/FontMappingsField.h"
#include "pages/base/PositiveNumberField.h"
#include "resource.h"

namespace kvsettings {

namespace {
// Upper bound passed to the scale factor's spin control.
constexpr int kScaleFactorSpinMaximum = 100;
}  // namespace

// The page's run-time record names CDialog as its base, as every page's does.
IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

BEGIN_MESSAGE_MAP(CFontDialog, CEditorPage)
  ON_WM_NCACTIVATE()
  ON_BN_CLICKED(IDC_EDIT_MAPPING, OnEditMapping)
  ON_BN_CLICKED(IDC_REMOVE_MAPPING, OnRemoveMapping)
END_MESSAGE_MAP()

CFontDialog::CFontDialog(CWnd*)
    : CEditorPage({IDD_FONT_MAPPINGS, "Font Mappings", "KV_SETUP_SETTINGS_DISPLAY_FONT_MAP"}) {
  AddField<CFontMappingsField>(grid_);
  AddField<CPositiveNumberField>(CPositiveNumberField::Controls{IDC_SCALE_FACTOR, IDC_SCALE_FACTOR_SPIN}, "SCALEFACTOR",
                                 kScaleFactorSpinMaximum);
}

void CFontDialog::SetAppConfiguration(Kvn::iAppConfiguration* store) {
  CEditorPage::SetAppConfiguration(store);
  // The grid's rows read their settings from this store, so it has to be set before OnInitDialog
  // builds them.
  grid_.SetConfiguration(store);
}

void CFontDialog::DoDataExchange(CDataExchange* dx) {
  CEditorPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_REMOVE_MAPPING, removeButton_);
  DDX_Control(dx, IDC_EDIT_MAPPING, editButton_);
}

BOOL CFontDialog::OnInitDialog() {
  // Subclassed first, so Initialize works on the dialog's own grid window.
  grid_.SubclassDlgItem(IDC_FONTS_GRID, this);
  // The batch lives until the return, so everything below runs inside it.
  CGridUpdateBatch batch(grid_);
  grid_.Initialize();
  grid_.SetOwnerPage(this);
  CEditorPage::OnInitDialog();
  // The mapped font of "Fixed".
  grid_.SetCurrentCell(1, 2);
  return TRUE;
}

BOOL CFontDialog::OnNcActivate(BOOL active) {
  // When the grid asks for this activation message to be discarded, the page reports it as handled
  // and does not pass it on.
  if (GXDiscardNcActivate()) return TRUE;
  return CEditorPage::OnNcActivate(active);
}

bool CFontDialog::CurrentFontRow(ROWCOL& row, ROWCOL& col) const {
  // Both must hold, so a current cell outside a font row does nothing.
  return grid_.GetCurrentCell(row, col) && grid_.IsFontRow(row);
}

void CFontDialog::OnEditMapping() {
  ROWCOL row = 0;
  ROWCOL col = 0;
  if (CurrentFontRow(row, col)) grid_.EditMapping(row, col);
}

void CFontDialog::OnRemoveMapping() {
  ROWCOL row = 0;
  ROWCOL col = 0;
  if (CurrentFontRow(row, col)) grid_.RemoveMapping(row);
}

void CFontDialog::EnableButtons(BOOL enable) {
  removeButton_.EnableWindow(enable);
  editButton_.EnableWindow(enable);
}

}  // namespace kvsettings
