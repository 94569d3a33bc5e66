// The grid's update lock: while it is locked, changes draw nothing; the one
// who locked it draws once with Redraw.
#include <gtest/gtest.h>
#include <mfc/afxwin.h>
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/grid.h>

#include "PaintCountingGrid.h"

namespace {

using kvtest::PaintCountingGrid;

TEST(GridUpdateTest, ChangesWhileTheUpdateIsLockedDrawNothingAndRedrawDrawsOnce) {
  PaintCountingGrid grid;
  ASSERT_TRUE(grid.Open());
  grid.SetRowCount(3);
  // The paint counter shows one paint so far, from SetRowCount.
  EXPECT_EQ(grid.paints, 1) << "a change paints at once unless told otherwise";

  // LockUpdate returns the previous lock state: FALSE when locking from unlocked, TRUE when
  // unlocking.
  EXPECT_FALSE(grid.LockUpdate(TRUE));
  EXPECT_TRUE(grid.IsLockUpdate());
  grid.SetColCount(2);
  for (ROWCOL row = 1; row <= 3; ++row) grid.SetValueRange(CGXRange(row, 1), "cell");
  grid.ChangeStandardStyle(CGXStyle().SetInterior(RGB(1, 2, 3)));
  EXPECT_EQ(grid.paints, 1);
  EXPECT_TRUE(grid.LockUpdate(FALSE));
  // GX_UPDATENOW paints at once. The plain Redraw below only marks the window, and
  // PaintInvalidWindows is what paints it.
  grid.Redraw(GX_UPDATENOW);
  EXPECT_EQ(grid.paints, 2);
  EXPECT_EQ(grid.GetValueRowCol(3, 1), "cell") << "locked changes are kept";

  grid.Redraw();
  EXPECT_EQ(grid.paints, 2) << "the plain redraw only invalidates";
  win32::PaintInvalidWindows();
  EXPECT_EQ(grid.paints, 3);
  grid.DestroyWindow();
}

}  // namespace
