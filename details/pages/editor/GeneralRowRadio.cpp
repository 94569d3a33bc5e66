/*
 * Radio row: for a start row r, the label goes in r, and r + 1 and r + 2 of column 1 are joined
 * into one cell holding the buttons. Init therefore returns r + 3.
 */
#include "pages/editor/GeneralRowRadio.h"

#include "pages/editor/GeneralGrid.h"

namespace kvsettings {

void CGeneralRowRadio::SetText(const std::string& choice) { AddChoice(choices_, choice); }

int CGeneralRowRadio::Init(int row) {
  row_ = row;
  PlaceLabel(label_, true);
  grid_->SetCoveredCellsRowCol(static_cast<ROWCOL>(row + 1), 1, static_cast<ROWCOL>(row + 2), 1);
  grid_->ApplyStyle(row + 1, 1,
                    CGXStyle()
                        .SetControl(GX_IDS_CTRL_RADIOBTN)
                        .SetChoiceList(choices_.c_str())
                        .SetReadOnly(readOnly_)
                        .SetValue(std::to_string(selection_).c_str()));
  // For example, a start row of 5 puts the label in 5 and the buttons in 6 and 7, and the next row
  // is 8.
  return row + 3;
}

// Reads the covering cell, which holds the chosen index as text.
void CGeneralRowRadio::GetValue(std::string& value) { value = static_cast<LPCSTR>(grid_->CellText(row_ + 1, 1)); }

}  // namespace kvsettings
