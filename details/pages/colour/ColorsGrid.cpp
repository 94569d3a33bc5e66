/*
 * Lays out an 8-by-4 read-only grid for the 16 palette entries and keeps both colour sets in
 * entries_. ShowEntry paints one entry from the chosen set. Clicks and Enter on a colour cell
 * reach PickColor, which asks the page which set is shown, opens the colour dialog, stores the
 * result in that set and repaints the page's preview. PreTranslateMessage passes through only the
 * navigation keys.
 */
#include "pages/colour/ColorsGrid.h"

#include <mfc/colordialog.h>
#include <win32/sysmetrics.h>

#include <string>

#include "pages/base/GridUpdateBatch.h"
#include "pages/colour/ColorDialog.h"

namespace kvsettings {

namespace {

constexpr ROWCOL kRows = 8;
constexpr ROWCOL kColumns = 4;
constexpr int kEntries = 16;

// Entry e sits in row e % 8 (grid row + 1), its "ID" cell in column 1 or 3.
constexpr ROWCOL GridRowOf(int entry) { return static_cast<ROWCOL>(entry % 8) + 1; }
// Entries 0..7 use column 1, and entries 8..15 use column 3; the colour cell is the column to its
// right.
constexpr ROWCOL IdColumnOf(int entry) { return entry < 8 ? 1 : 3; }

}  // namespace

IMPLEMENT_DYNAMIC(CColorsGrid, CGXGridWnd)

void CColorsGrid::OnInitialUpdate() {
  CGXGridWnd::OnInitialUpdate();
  SetRowCount(kRows);
  SetColCount(kColumns);
  // Cells show, they take no typing; the grid itself still writes them.
  GetParam()->SetLockReadOnly(FALSE);
  ChangeStandardStyle(CGXStyle()
                          .SetInterior(GetSysColor(COLOR_BTNFACE))
                          .SetHorizontalAlignment(DT_CENTER)
                          .SetVerticalAlignment(DT_VCENTER)
                          .SetReadOnly(TRUE));
  SetRowHeight(0, kRows, Height_LPtoDP(1500));
  RECT window;
  GetWindowRect(&window);
  const int width = static_cast<int>(window.right - window.left);
  const int character = Width_LPtoDP(1000);
  const int colours = width - 8 * character - 5;
  // Column 0 gets no width. Four characters go to each ID column, and the remaining width is split
  // between the colour columns, any odd pixel going to column 4: 101 gives 50 and 51.
  SetColWidth(0, 0, 0);
  SetColWidth(1, 1, 4 * character);
  SetColWidth(3, 3, 4 * character);
  SetColWidth(2, 2, colours / 2);
  SetColWidth(4, 4, colours - colours / 2);
  const char* headers[] = {"ID", "Color", "ID", "Color"};
  for (ROWCOL col = 1; col <= kColumns; ++col) SetValueRange(CGXRange(0, col), headers[col - 1]);
}

void CColorsGrid::ShowEntry(int entry, bool screen) {
  const Entry& colors = entries_[static_cast<std::size_t>(entry)];
  SetValueRange(CGXRange(GridRowOf(entry), IdColumnOf(entry)), std::to_string(entry).c_str());
  // The top byte of the COLORREF is masked off before it becomes the cell's interior.
  SetStyleRange(CGXRange(GridRowOf(entry), IdColumnOf(entry) + 1),
                CGXStyle().SetInterior((screen ? colors.screen : colors.printer) & 0xFFFFFF));
}

void CColorsGrid::SetScreenColor(int entry, COLORREF color) {
  entries_[static_cast<std::size_t>(entry)].screen = color;
  ShowEntry(entry, true);
}

void CColorsGrid::SetPrinterColor(int entry, COLORREF color) {
  entries_[static_cast<std::size_t>(entry)].printer = color;
  ShowEntry(entry, false);
}

void CColorsGrid::ShowColorSet(int screen) {
  CGridUpdateBatch batch(*this);
  for (int entry = 0; entry < kEntries; ++entry) ShowEntry(entry, screen != 0);
}

bool CColorsGrid::IsColorCell(ROWCOL row, ROWCOL col) const { return row > 0 && row <= kRows && (col == 2 || col == 4); }

void CColorsGrid::PickColor(ROWCOL row, ROWCOL column) {
  ::CColorDialog dialog(0, 0, nullptr);
  // The set is taken as the page shows it when the dialog opens.
  bool screen = page_.IsScreenShown();
  // Cancelling leaves both sets unchanged and does not repaint.
  if (dialog.DoModal() != IDOK) return;
  // row is 0-based here. For example, a click on grid row 3, column 4 arrives as row 2, which
  // gives entry 10, shown back in row 3 with ID column 3.
  int entry = static_cast<int>(row) + (column == 4 ? 8 : 0);
  if (screen)
    SetScreenColor(entry, dialog.GetColor());
  else
    SetPrinterColor(entry, dialog.GetColor());
  page_.RepaintPreview();
}

BOOL CColorsGrid::OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT, POINT) {
  // Clicks outside colour cells still return TRUE.
  if (IsColorCell(row, col)) PickColor(row - 1, col);
  return TRUE;
}

BOOL CColorsGrid::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return CGXGridWnd::PreTranslateMessage(msg);
  ROWCOL row = 0;
  ROWCOL col = 0;
  bool hasCurrent = GetCurrentCell(row, col) != FALSE;
  switch (msg->wParam) {
    case VK_RETURN:
      if (hasCurrent && IsColorCell(row, col)) PickColor(row - 1, col);
      // Enter is consumed even when the current cell is not a colour cell.
      return TRUE;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_ESCAPE:
      return CGXGridWnd::PreTranslateMessage(msg);
    default:
      // The cells cannot be typed into.
      return hasCurrent ? TRUE : CGXGridWnd::PreTranslateMessage(msg);
  }
}

}  // namespace kvsettings
