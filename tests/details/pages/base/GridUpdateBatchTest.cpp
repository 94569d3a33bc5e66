// A page fills a grid in one batch: the grid paints once, when the outermost
// batch ends.
#include <gtest/gtest.h>
#include <mfc/afxwin.h>
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/grid.h>

#include "PaintCountingGrid.h"

#include "pages/base/GridUpdateBatch.h"

namespace {

using kvtest::PaintCountingGrid;

TEST(GridUpdateBatchTest, AGridFilledInNestedBatchesPaintsOnceWhenTheOutermostEnds) {
  PaintCountingGrid grid;
  ASSERT_TRUE(grid.Open());
  {
    kvsettings::CGridUpdateBatch batch(grid);
    grid.SetRowCount(4);
    grid.SetColCount(3);
    {
      kvsettings::CGridUpdateBatch inner(grid);
      for (ROWCOL row = 1; row <= 4; ++row) grid.SetValueRange(CGXRange(row, 2), "value");
    }
    EXPECT_EQ(grid.paints, 0) << "the inner batch leaves the paint to the outer one";
    EXPECT_TRUE(grid.IsLockUpdate());
  }
  EXPECT_EQ(grid.paints, 1);
  EXPECT_FALSE(grid.IsLockUpdate());
  grid.DestroyWindow();
}

}  // namespace
