/*
 * Shows a stored "1"/"0" option as a check-box cell. Init places the control, then shows the
 * stored text and lock. GetValue stores the cell text unchanged, and SetText re-reads the store
 * rather than using its argument.
 */
#include "pages/editor/GeneralCheckBox.h"

#include "pages/editor/GeneralGrid.h"

namespace kvsettings {

int CGeneralCheckBox::Init(int row) {
  row_ = row;
  PlaceLabel(label_);
  grid_->ApplyStyle(row_, 2, CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX));
  ShowStored();
  return row + 1;
}

void CGeneralCheckBox::ShowStored() {
  if (key_.empty()) return;
  PageSetting setting = ReadSetting();
  ShowValue(setting.text);
  if (setting.readOnly) MakeValueReadOnly();
}

void CGeneralCheckBox::GetValue(std::string&) { StoreSetting(static_cast<LPCSTR>(ValueText())); }

void CGeneralCheckBox::SetText(const std::string&) { ShowStored(); }

}  // namespace kvsettings
