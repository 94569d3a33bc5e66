/*
 * Connects the Advanced page to its grid. The store goes to both the page and the grid, and the
 * grid is subclassed and filled when the dialog initialises. Length rows switch to the current
 * unit on each show. Every row's value is collected on apply, and rows are validated before the
 * page is left.
 */
#include "pages/editor/GeneralDialog.h"

#include <kvn/ConfigValues.h>

#include <string>

#include "pages/base/GridUpdateBatch.h"
#include "pages/editor/AdvancedOptions.h"
#include "pages/editor/GeneralRowUnitValueEdit.h"
#include "resource.h"

namespace kvsettings {

// The page's run-time record names CDialog as its base, as it always has.
IMPLEMENT_DYNAMIC(CGeneralDialog, CDialog)

CGeneralDialog::CGeneralDialog(CWnd*) : CEditorPage({IDD_ADVANCED, "Advanced", "KV_SETUP_SETTINGS_ADVANCED"}) {}

void CGeneralDialog::SetAppConfiguration(Kvn::iAppConfiguration* store) {
  CEditorPage::SetAppConfiguration(store);
  grid_.SetConfiguration(store);
}

BOOL CGeneralDialog::OnInitDialog() {
  grid_.SubclassDlgItem(IDC_ADVANCED_GRID, this);
  // The batch spans the grid's initialisation and the base initialisation.
  CGridUpdateBatch batch(grid_);
  grid_.Initialize();
  CEditorPage::OnInitDialog();
  return TRUE;
}

bool CGeneralDialog::OnPageShow() {
  // Without a store the page does nothing but still lets the user go on.
  if (!store_) return true;
  Kvn::Metrics::Unit unit = GetConfigUnit(*store_);
  CGridUpdateBatch batch(grid_);
  for (const auto& row : grid_.Rows()) {
    // Only length rows follow the unit; other row kinds are skipped.
    if (auto* length = dynamic_cast<CGeneralRowUnitValueEdit*>(row.get())) length->ChangeUnit(unit);
  }
  return true;
}

bool CGeneralDialog::OnPageApply() {
  if (!store_) return true;
  // Commits the cell being edited, so its text is the one that is read.
  grid_.TransferCurrentCell();
  for (const auto& row : grid_.Rows()) {
    std::string value;
    row->GetValue(value);
    // Each row's GetValue runs, and some rows store their value there. Only keys with a choice
    // option also go through StoreChoice with the shown value.
    if (const AdvancedOption* choice = FindChoiceOption(row->GetKey())) StoreChoice(*store_, *choice, value);
  }
  return true;
}

bool CGeneralDialog::ValidateRows() {
  grid_.TransferCurrentCell();
  for (const auto& row : grid_.Rows()) {
    if (!row->Validate()) return false;
  }
  return true;
}

}  // namespace kvsettings
