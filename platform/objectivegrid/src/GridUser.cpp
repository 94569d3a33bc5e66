/*
 * Drives an Objective Grid window as a user would: each operation finds the grid object on the
 * handle, checks that the cell lies within the grid and has a non-empty rectangle, then acts
 * through mouse or character messages or the grid's own UserChoose. A covered cell stands for the
 * top-left cell of its covering range.
 */
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/GridUser.h>
#include <win32/uidriver.h>

#include <utility>

namespace objectivegrid::ui {

namespace {

// Null when no MFC object is permanently attached to the handle, or when that object is not a grid
// window.
CGXGridWnd* GridOf(HWND grid) { return dynamic_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(grid)); }

// A cell joined into a covering one is that cell.
std::pair<ROWCOL, ROWCOL> ShownCell(const CGXGridWnd& grid, ROWCOL row, ROWCOL col) {
  CGXRange covering;
  if (grid.GetCoveredCellsRowCol(row, col, covering)) return {covering.top, covering.left};
  return {row, col};
}

// The middle of a shown cell the user can reach, which takes the focus.
bool PointAtCell(HWND grid, ROWCOL row, ROWCOL col, POINT& middle) {
  CGXGridWnd* wnd = GridOf(grid);
  if (!wnd || !win32::ui::CanReach(grid) || row > wnd->GetRowCount() || col > wnd->GetColCount()) return false;
  RECT cell = wnd->CalcRectFromRowCol(row, col);
  if (cell.right <= cell.left || cell.bottom <= cell.top) return false;
  ::SetFocus(grid);
  middle = POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  return true;
}

}  // namespace

bool ClickCell(HWND grid, ROWCOL row, ROWCOL col) {
  POINT middle;
  if (!PointAtCell(grid, row, col, middle)) return false;
  CGXGridWnd* wnd = GridOf(grid);
  LPARAM at = MAKELPARAM(static_cast<WORD>(middle.x), static_cast<WORD>(middle.y));
  SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(grid, WM_LBUTTONUP, 0, at);
  ROWCOL currentRow = 0;
  ROWCOL currentCol = 0;
  // The click succeeded only if the shown cell became current: clicking (5, 3) inside a range
  // covering rows 4 to 6 from column 2 must leave (4, 2) current.
  return wnd->GetCurrentCell(currentRow, currentCol) &&
         std::make_pair(currentRow, currentCol) == ShownCell(*wnd, row, col);
}

bool RightClickCell(HWND grid, ROWCOL row, ROWCOL col) {
  POINT middle;
  return PointAtCell(grid, row, col, middle) && win32::ui::RightClick(grid, middle);
}

bool TypeIntoCell(HWND grid, ROWCOL row, ROWCOL col, const std::string& text) {
  if (!ClickCell(grid, row, col)) return false;
  for (char typed : text) {
    // Characters go one at a time, cast through unsigned char so bytes above 127 are not
    // sign-extended into wParam; a zero answer stops the typing.
    if (!SendMessageA(grid, WM_CHAR, static_cast<unsigned char>(typed), 0)) return false;
  }
  return true;
}

bool ChooseCellItem(HWND grid, ROWCOL row, ROWCOL col, const std::string& choice) {
  if (!ClickCell(grid, row, col)) return false;
  auto [shownRow, shownCol] = ShownCell(*GridOf(grid), row, col);
  return GridOf(grid)->UserChoose(shownRow, shownCol, choice);
}

std::string CellText(HWND grid, ROWCOL row, ROWCOL col) {
  CGXGridWnd* wnd = GridOf(grid);
  return wnd ? std::string(wnd->GetShownText(row, col)) : std::string();
}

}  // namespace objectivegrid::ui
