/*
 * Lays out a cell with a button of kButtonSize at its right edge. Init places the button
 * vertically centred and clipped to the cell, GetTextRect narrows the text to leave room for it,
 * and CalcSize widens and heightens the cell's size to fit it.
 */
#include "pages/editor/OwnBitmapBtn.h"

#include <algorithm>

namespace kvsettings {

void COwnBitmapBtn::Init(ROWCOL row, ROWCOL col) {
  CGXEditControl::Init(row, col);
  RECT cell = Grid()->CalcRectFromRowCol(row, col);
  RECT button;
  button.left = std::max<LONG>(cell.left, cell.right - kButtonSize);
  // For a cell spanning 0..100 across and 0..20 down, the button spans 85..100 and 2..17. A cell
  // narrower or lower than kButtonSize gets a button cut to the cell.
  button.top = cell.top + std::max<LONG>(0, (cell.bottom - cell.top - kButtonSize) / 2);
  button.right = cell.right;
  button.bottom = std::min<LONG>(cell.bottom, button.top + kButtonSize);
  button_->SetRect(button);
}

RECT COwnBitmapBtn::GetTextRect(const RECT& cell) const {
  RECT text = cell;
  text.right = std::max<LONG>(cell.left, cell.right - kButtonSize);
  return text;
}

SIZE COwnBitmapBtn::CalcSize(HDC dc, ROWCOL row, ROWCOL col) const {
  SIZE size = CGXEditControl::CalcSize(dc, row, col);
  size.cx += kButtonSize;
  size.cy = std::max<LONG>(size.cy, kButtonSize);
  return size;
}

}  // namespace kvsettings
