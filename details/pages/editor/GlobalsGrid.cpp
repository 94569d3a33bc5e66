/*
 * Lays out the grid once it is first shown: column 0 collapsed to zero width, two columns sharing
 * the window's width, one row height throughout and the two headings.
 */
#include "pages/editor/GlobalsGrid.h"

#include "pages/editor/PageGridStyle.h"

namespace kvsettings {

namespace {
constexpr ROWCOL kRows = 11;
}  // namespace

IMPLEMENT_DYNAMIC(CGlobalsGrid, CGXGridWnd)

void CGlobalsGrid::OnInitialUpdate() {
  CGXGridWnd::OnInitialUpdate();
  SetScrollBarMode(SB_HORZ, gxnAutomatic);
  SetScrollBarMode(SB_VERT, gxnAutomatic);
  SetColWidth(0, 0, 0);
  SetRowCount(kRows);
  SetColCount(2);
  ChangeStandardStyle(PageGridStyle());
  SetRowHeight(0, kRows, static_cast<int>(1.5 * Height_LPtoDP(1000)));
  RECT window;
  GetWindowRect(&window);
  int half = static_cast<int>(window.right - window.left) / 2;
  SetColWidth(1, 1, half);
  // The second column takes the remainder, so a width of 301 splits 150 and 151.
  SetColWidth(2, 2, static_cast<int>(window.right - window.left) - half);
  SetValueRange(CGXRange(0, 1), "Global Net");
  SetValueRange(CGXRange(0, 2), "Alias");
}

}  // namespace kvsettings
