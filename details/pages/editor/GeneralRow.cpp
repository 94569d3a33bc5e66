/*
 * Gives rows their shared cell helpers, each writing through the grid at row_, so Init must set
 * row_ before calling any of them. Settings are read and stored by the row's key through the
 * grid's store.
 */
#include "pages/editor/GeneralRow.h"

#include <kvn/ConfigValues.h>

#include "pages/editor/GeneralGrid.h"

namespace kvsettings {

void CGeneralRow::PlaceLabel(const std::string& label, bool disabled) {
  grid_->ApplyStyle(row_, 1, CGXStyle().SetValue(label.c_str()));
  grid_->ApplyStyle(row_, 1, CGXStyle().SetHorizontalAlignment(DT_LEFT));
  if (disabled) grid_->ApplyStyle(row_, 1, CGXStyle().SetEnabled(FALSE));
  grid_->ApplyStyle(row_, 1, CGXStyle().SetReadOnly(TRUE));
}

CString CGeneralRow::ValueText() const { return grid_->CellText(row_, 2); }

void CGeneralRow::ShowValue(const std::string& text) { grid_->ApplyStyle(row_, 2, CGXStyle().SetValue(text.c_str())); }

void CGeneralRow::MakeValueReadOnly() { grid_->ApplyStyle(row_, 2, CGXStyle().SetReadOnly(TRUE)); }

PageSetting CGeneralRow::ReadSetting() const {
  Kvn::iAppConfiguration* store = grid_->GetConfiguration();
  // Gives a default PageSetting when there is no key or no store.
  return key_.empty() || !store ? PageSetting{} : ReadPageSetting(*store, key_);
}

void CGeneralRow::StoreSetting(const std::string& text) const {
  // With no store or no key, nothing is stored and no error is raised.
  if (Kvn::iAppConfiguration* store = grid_->GetConfiguration(); store && !key_.empty()) {
    SetConfigValue(*store, key_, text);
  }
}

void CGeneralRow::AddChoice(std::string& choices, const std::string& choice) {
  // No separator before the first choice, so adding "A" and then "B" gives "A\nB".
  if (!choices.empty()) choices += '\n';
  choices += choice;
}

}  // namespace kvsettings
