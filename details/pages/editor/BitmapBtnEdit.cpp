/*
 * A click edits the mapping at the grid's current row and column; without a current cell nothing
 * happens.
 */
#include "pages/editor/BitmapBtnEdit.h"

#include <utility>

namespace kvsettings {

CBitmapBtnEdit::CBitmapBtnEdit(CFontsGrid* grid) : COwnBitmapBtn(grid, std::in_place_type<CEditButton>) {}

void CBitmapBtnEdit::OnClickedButton(CGXChild*) {
  ROWCOL row = 0;
  ROWCOL col = 0;
  if (FontsGrid().GetCurrentCell(row, col)) FontsGrid().EditMapping(row, col);
}

}  // namespace kvsettings
