/*
 * Tests grid styles on a grid that has no window. A cell's looked-up style merges its own settings
 * over the standard style, and the modify modes decide how one style changes another. Further
 * tests cover the read-only lock, range and covered-cell lookups, and the fallback control. A last
 * test covers splitting a choice list on line feeds.
 */
#include <gtest/gtest.h>
#include <objectivegrid/GXControl.h>
#include <objectivegrid/GXGridWnd.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A grid without a window: its cells and styles alone.
class CellsGrid : public CGXGridWnd {
 public:
  // Three rows and two columns. Column 0 also takes values, as the whole-row test reads cell (2,
  // 0).
  CellsGrid() {
    SetRowCount(3);
    SetColCount(2);
  }
};

TEST(GridStyleTest, ACellShowsItsOwnStyleOverTheStandardStyle) {
  CellsGrid grid;
  grid.ChangeStandardStyle(CGXStyle().SetInterior(RGB(1, 2, 3)).SetHorizontalAlignment(DT_CENTER));
  grid.SetStyleRange(CGXRange(1, 2), CGXStyle().SetValue("x").SetHorizontalAlignment(DT_RIGHT));
  CGXStyle cell = grid.LookupStyleRowCol(1, 2);
  EXPECT_EQ(std::string(cell.GetValue()), "x");
  EXPECT_EQ(cell.GetHorizontalAlignment(), DT_RIGHT);
  EXPECT_EQ(cell.GetInterior(), RGB(1, 2, 3));
  // Cell (2, 2) has no style of its own, so its alignment comes from the standard style.
  EXPECT_EQ(grid.LookupStyleRowCol(2, 2).GetHorizontalAlignment(), DT_CENTER);
  EXPECT_EQ(std::string(grid.GetValueRowCol(2, 2)), "");
}

TEST(GridStyleTest, ModifyModesOverrideFillCopyOrExclude) {
  struct Case {
    GXModifyType mode;
    const char* value;
    WORD control;
    bool readOnly;
  };
  // gxOverride replaces the attributes the new style sets and keeps the rest. gxApplyNew fills in
  // only what the old style lacks, so "old" stays. gxCopy takes the new style whole, dropping the
  // control and read-only flag. gxExclude removes what the new style sets, clearing the value but
  // keeping the control and read-only flag.
  const Case cases[] = {
      {gxOverride, "new", GX_IDS_CTRL_CHECKBOX, true},
      {gxApplyNew, "old", GX_IDS_CTRL_CHECKBOX, true},
      {gxCopy, "new", 0, false},
      {gxExclude, "", GX_IDS_CTRL_CHECKBOX, true},
  };
  for (const Case& c : cases) {
    CGXStyle style;
    style.SetValue("old").SetControl(GX_IDS_CTRL_CHECKBOX).SetReadOnly(TRUE).SetUserAttribute(GX_IDS_UA_INPUTMASK, "#");
    style.ChangeStyle(CGXStyle().SetValue("new").SetUserAttribute(GX_IDS_UA_INPUTMASK, "##"), c.mode);
    EXPECT_EQ(std::string(style.GetValue()), c.value) << c.mode;
    EXPECT_EQ(style.GetControl(), c.control) << c.mode;
    EXPECT_EQ(style.GetReadOnly() != FALSE, c.readOnly) << c.mode;
  }
}

TEST(GridStyleTest, AValueIsText) {
  CGXStyle style;
  // Setting a value after SetValueType resets the type to 0.
  style.SetValueType(1).SetValue("12");
  EXPECT_EQ(style.GetValueType(), 0);
}

TEST(GridStyleTest, TheReadOnlyLockKeepsReadOnlyCellsFromTheProgramToo) {
  CellsGrid grid;
  grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetValue("label").SetReadOnly(TRUE));
  EXPECT_FALSE(grid.SetValueRange(CGXRange(1, 1), "changed"));
  EXPECT_EQ(std::string(grid.GetValueRowCol(1, 1)), "label");

  // Lifting the lock lets the program write to the read-only cell. After the lock is restored, the
  // written value and the read-only flag both stay.
  grid.GetParam()->SetLockReadOnly(FALSE);
  EXPECT_TRUE(grid.SetValueRange(CGXRange(1, 1), "changed"));
  grid.GetParam()->SetLockReadOnly(TRUE);
  EXPECT_EQ(std::string(grid.GetValueRowCol(1, 1)), "changed");
  EXPECT_TRUE(grid.LookupStyleRowCol(1, 1).GetReadOnly());
}

TEST(GridStyleTest, WholeRowsReachAsFarAsTheColumnCount) {
  CellsGrid grid;
  // SetRows covers every column from 0 up to the column count, which is 2 here.
  grid.SetStyleRange(CGXRange().SetRows(2, 3), CGXStyle().SetValue("r"));
  EXPECT_EQ(std::string(grid.GetValueRowCol(2, 0)), "r");
  EXPECT_EQ(std::string(grid.GetValueRowCol(3, 2)), "r");
  EXPECT_EQ(std::string(grid.GetValueRowCol(1, 2)), "");
}

TEST(GridStyleTest, ACoveredCellShowsTheCoveringCell) {
  CellsGrid grid;
  // Joins rows 2 to 3 in column 1. The value stored on top-left cell (2, 1) is what (3, 1) shows,
  // and the covering range starts at row 2.
  grid.SetCoveredCellsRowCol(2, 1, 3, 1);
  grid.SetValueRange(CGXRange(2, 1), "joined");
  EXPECT_EQ(std::string(grid.GetValueRowCol(3, 1)), "joined");
  CGXRange covering;
  EXPECT_TRUE(grid.GetCoveredCellsRowCol(3, 1, covering));
  EXPECT_EQ(covering.top, 2u);
  EXPECT_FALSE(grid.GetCoveredCellsRowCol(3, 2, covering));
}

TEST(GridStyleTest, ACellWithoutAControlGetsTheDefaultOne) {
  CellsGrid grid;
  grid.SetStyleRange(CGXRange(1, 2), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX));
  EXPECT_EQ(grid.GetControl(1, 2)->GetID(), GX_IDS_CTRL_CHECKBOX);
  EXPECT_EQ(grid.GetControl(1, 1)->GetID(), GX_IDS_CTRL_EDIT);
  grid.SetStyleRange(CGXRange(2, 2), CGXStyle().SetControl(77));
  // An id that was never registered falls back to the edit control.
  EXPECT_EQ(grid.GetControl(2, 2)->GetID(), GX_IDS_CTRL_EDIT) << "an id nobody registered";
}

}  // namespace

// Line feeds separate the choices of a list: one at the end is followed by
// an empty last choice, as an empty choice anywhere else is kept.
TEST(GridStyleTest, LineFeedsSeparateTheChoicesOfAList) {
  using Choices = std::vector<std::string>;
  // Each pair maps a list string to its choices. "" gives no choice, and "\n" gives two empty
  // ones.
  const std::pair<const char*, Choices> cases[] = {
      {"", {}},
      {"A", {"A"}},
      {"A\nB", {"A", "B"}},
      {"A\nB\n", {"A", "B", ""}},
      {"<Empty>\np\n", {"<Empty>", "p", ""}},
      {"A\n\nB", {"A", "", "B"}},
      {"\n", {"", ""}},
  };
  for (const auto& [list, choices] : cases) EXPECT_EQ(GXSplitChoices(list), choices) << '"' << list << '"';
}
