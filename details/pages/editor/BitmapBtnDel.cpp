/*
 * A click removes the mapping of the current cell's grid row; without a current cell nothing
 * happens.
 */
#include "pages/editor/BitmapBtnDel.h"

#include <utility>

namespace kvsettings {

CBitmapBtnDel::CBitmapBtnDel(CFontsGrid* grid) : COwnBitmapBtn(grid, std::in_place_type<CDellButton>) {}

void CBitmapBtnDel::OnClickedButton(CGXChild*) {
  ROWCOL row = 0;
  ROWCOL col = 0;
  if (FontsGrid().GetCurrentCell(row, col)) FontsGrid().RemoveMapping(row);
}

}  // namespace kvsettings
