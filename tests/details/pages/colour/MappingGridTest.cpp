// The mapping grid: its layout, its rows by number and key, and a colour
// pick passed by its notifier to a row.
#include <win32/sysmetrics.h>

#include <string>
#include <utility>
#include <vector>

#include "MappingGridFixture.h"
#include "pages/colour/MappingGridColorChangeNotifier.h"

namespace {

using colour_test::MappingGridTest;

// The seven widths add up to the 560-pixel client width less one vertical scroll bar. Column 0 is
// hidden at width 0, and the label column is sixteen times a logical 1000 converted to device
// units. Row 0 holds the headers.
TEST_F(MappingGridTest, TheLayoutFillsTheClientWidthWithSevenColumns) {
  kvsettings::CMappingGrid& grid = Grid();
  EXPECT_EQ(grid.GetColCount(), 7u);
  EXPECT_EQ(grid.GetColWidth(0), 0);
  int total = 0;
  for (ROWCOL col = 1; col <= 7; ++col) total += grid.GetColWidth(col);
  EXPECT_EQ(total, 560 - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(grid.GetColWidth(1), 16 * grid.Width_LPtoDP(1000));
  const char* headers[] = {"Object", "Color", "Text", "Fill Style", "Line Style", "Font", "Width"};
  for (ROWCOL col = 1; col <= 7; ++col) EXPECT_EQ(Cell(0, col), headers[col - 1]);
  EXPECT_EQ(grid.GetStandardStyle().GetInterior(), GetSysColor(COLOR_BTNFACE));
}

// Twenty colours are configured, but only the first sixteen reach the static palette. RGB(i, 0, 0)
// lets entry i be checked by its red value. Calling Grid() alone is enough to load the palette.
TEST_F(MappingGridTest, TheScreenPaletteFillsTheSixteenEntriesItHas) {
  std::vector<std::string> colours;
  for (int i = 0; i < 20; ++i) colours.push_back(FormatColorText(RGB(i, 0, 0)));
  Prepare(colour_test::Key("Korvane/COLORS", kvtest::List("SCREEN", colours)));
  Grid();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(kvsettings::CMappingGrid::ScreenPalette()[i], RGB(i, 0, 0)) << i;
}

// Rows are numbered from 1 in the order they were added, whatever their kind. Index 0, an index
// past the count, and an unknown key all give null. Row height is 1.5 times the converted logical
// 1000, truncated to an int.
TEST_F(MappingGridTest, RowsAreNumberedInTheOrderAdded) {
  AddObject("Line", "LINE", kUsed, kUsed, kNone, kUsed);
  AddLayer("Annotation", "ANNOTATION_LAYER", kNone, kNone);
  AddText("Name", "LABEL");
  kvsettings::CMappingGrid& grid = Grid();
  EXPECT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetRowByIndex(2)->GetLabel(), "Annotation");
  EXPECT_EQ(grid.GetRowByKey("LABEL"), grid.GetRowByIndex(3));
  EXPECT_EQ(grid.GetRowByIndex(0), nullptr);
  EXPECT_EQ(grid.GetRowByIndex(4), nullptr);
  EXPECT_EQ(grid.GetRowByKey("BOX"), nullptr);
  EXPECT_EQ(grid.GetRowHeight(3), static_cast<int>(grid.Height_LPtoDP(1000) * 1.5));
}

// A pick in column 3 goes to the row's text colour and a pick in column 2 to its colour, and each
// updates its cell at once. The store still holds the registered pair, with text 0, until
// StoreRows writes the rows.
TEST_F(MappingGridTest, TheNotifierGivesAPickToTheRowsColourOrTextColour) {
  kvsettings::CMappingRow& group = AddIct("Group", "GROUP");
  kvsettings::CMappingGrid::CMappingGridColorChangeNotifier notifier(&Grid());
  kvsettings::IColorChangeObserver& observer = notifier;
  observer.OnColorChange(1, 3, RGB(255, 0, 0));
  EXPECT_EQ(group.GetTextColor(), static_cast<int>(RGB(255, 0, 0)));
  EXPECT_EQ(group.GetColor(), static_cast<int>(RGB(0xa6, 0xca, 0xf0)));
  EXPECT_EQ(Cell(1, 3), Decimal(RGB(255, 0, 0)));
  observer.OnColorChange(1, 2, RGB(0, 0, 255));
  EXPECT_EQ(Cell(1, 2), Decimal(RGB(0, 0, 255)));

  COLORREF color = 0;
  COLORREF text = 0;
  ASSERT_TRUE(installation_.Store().GetIctObjectAttributes("GROUP", color, text));
  EXPECT_EQ(text, RGB(0, 0, 0)) << "the store waits for the rows to be stored";
  Grid().StoreRows();
  ASSERT_TRUE(installation_.Store().GetIctObjectAttributes("GROUP", color, text));
  EXPECT_EQ(std::make_pair(color, text), std::make_pair(RGB(0, 0, 255), RGB(255, 0, 0)));
}

TEST_F(MappingGridTest, SchemeColoursFillOnlyTheColumnsARowHas) {
  kvsettings::CMappingRow& line = AddObject("Line", "LINE", kUsed, kUsed, kNone, kUsed);
  kvsettings::CMappingRow& label = AddText("Name", "LABEL");
  // FillCells takes the colour text first and the text-colour text second. The line row has no
  // Text column, so its text colour stays -1 and cell (1,3) stays blank. The text row shows its
  // second argument, 0x80b0e0, under Text and leaves Colour blank.
  line.FillCells("0x80b0e0", "0x010203");
  label.FillCells("0x010203", "0x80b0e0");
  EXPECT_EQ(line.GetColor(), static_cast<int>(RGB(0x80, 0xb0, 0xe0)));
  EXPECT_EQ(line.GetTextColor(), -1);
  EXPECT_EQ(Cell(1, 3), "");
  EXPECT_EQ(Cell(2, 3), Decimal(RGB(0x80, 0xb0, 0xe0)));
  EXPECT_EQ(Cell(2, 2), "");
}

}  // namespace
