/*
 * A drop-down row. SetText collects choices, and Init places a disabled label and the list with
 * the preset selection and lock. GetValue returns the shown text without storing it.
 */
#include "pages/editor/GeneralRowCheckBox.h"

#include "pages/editor/GeneralGrid.h"

namespace kvsettings {

void CGeneralRowCheckBox::SetText(const std::string& choice) { AddChoice(choices_, choice); }

int CGeneralRowCheckBox::Init(int row) { return PlaceChoices(row, label_, readOnly_); }

// Subclasses pass their own label and lock. The selection must already be set, and one style
// carries control, list, lock and value together.
int CGeneralRowCheckBox::PlaceChoices(int row, const std::string& label, bool readOnly) {
  row_ = row;
  PlaceLabel(label, true);
  grid_->ApplyStyle(row_, 2,
                    CGXStyle()
                        .SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST)
                        .SetChoiceList(choices_.c_str())
                        .SetReadOnly(readOnly)
                        .SetValue(selection_.c_str()));
  return row + 1;
}

void CGeneralRowCheckBox::GetValue(std::string& value) { value = static_cast<LPCSTR>(ValueText()); }

}  // namespace kvsettings
