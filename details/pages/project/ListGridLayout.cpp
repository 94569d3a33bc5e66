/*
 * Helpers that give the project pages' list grids one look and one sizing. They set up the scroll
 * bars and columns, apply the standard style with the header titles, and derive row height and
 * column width from the grid's logical-to-device scaling.
 */
#include "pages/project/ListGridLayout.h"

#include <win32/sysmetrics.h>

namespace kvsettings {

namespace {
// Shown when needed, row by row.
constexpr int kVerticalBarMode = gxnAutomatic | gxnEnhanced;
constexpr int kLine = 1000;
}  // namespace

void SetUpListGrid(CGXGridWnd& grid, ROWCOL columns) {
  grid.SetScrollBarMode(SB_VERT, kVerticalBarMode);
  grid.SetScrollBarMode(SB_HORZ, 0);
  // A width of zero for column 0 hides the row headers.
  grid.SetColWidth(0, 0, 0);
  grid.SetColCount(columns);
}

void ApplyListStyle(CGXGridWnd& grid, std::initializer_list<const char*> titles) {
  grid.ChangeStandardStyle(CGXStyle()
                               .SetInterior(GetSysColor(COLOR_WINDOW))
                               .SetHorizontalAlignment(DT_LEFT)
                               .SetVerticalAlignment(DT_VCENTER)
                               .SetTextColor(RGB(0, 0, 0)));
  ROWCOL column = 1;
  // Titles fill row 0 from column 1 onward, in the order given.
  for (const char* title : titles) grid.SetValueRange(CGXRange(0, column++), title);
}

// If kLine maps to 16 device units, rows come out 24 high.
int ListRowHeight(const CGXGridWnd& grid) { return static_cast<int>(1.5 * grid.Height_LPtoDP(kLine)); }

int ListColumnWidth(const CGXGridWnd& grid, int characters) { return characters * grid.Width_LPtoDP(kLine); }

int ListGridWidth(const CGXGridWnd& grid) {
  RECT window;
  ::GetWindowRect(grid.m_hWnd, &window);
  return static_cast<int>(window.right - window.left);
}

}  // namespace kvsettings
