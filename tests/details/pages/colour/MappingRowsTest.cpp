// Object, text and layer rows: what they show from the store's values and
// locks, and what they store back.
#include <win32/sysmetrics.h>
#include <win32/uidriver.h>

#include <string>
#include <vector>

#include "MappingGridFixture.h"

namespace {

using colour_test::Layer;
using colour_test::MappingGridTest;
using colour_test::Object;

using MappingRowsTest = MappingGridTest;

TEST_F(MappingRowsTest, AnObjectRowShowsItsStoredStylesAndStoresThemBackUnchanged) {
  // COLOR 0x00ff00 is shown as RGB(0,255,0), which is 65280. FILL_STYLE 3 shows as "Diagup2",
  // LINE_STYLE 2 as "Center", and LINE_THICKNESS 4 as "4". Store writes six values: colour at
  // index 2, then fill, line style and width at indexes 3 to 5. An untouched row therefore writes
  // back what it read.
  Prepare(Object("LINE", {{"COLOR", "0x00ff00"}, {"FILL_STYLE", "3"}, {"LINE_STYLE", "2"}, {"LINE_THICKNESS", "4"}}));
  kvsettings::CMappingRow& row = AddObject("Line", "LINE", kUsed, kUsed, kNone, kUsed);
  EXPECT_EQ(Cell(1, 1), "Line");
  EXPECT_EQ(Cell(1, 2), "65280");
  EXPECT_EQ(Style(1, 2).GetControl(), kvsettings::kColorCellControl);
  EXPECT_EQ(Cell(1, 4), "Diagup2");
  // Find returns where "Grey04" starts. Equal to the length less its six letters, it is the last
  // entry.
  EXPECT_EQ(Style(1, 4).GetChoiceList().Find("Grey04"), Style(1, 4).GetChoiceList().GetLength() - 6)
      << "sixteen names, no newline at the end";
  EXPECT_EQ(Cell(1, 5), "Center");
  EXPECT_EQ(Cell(1, 7), "4");
  EXPECT_EQ(Style(1, 7).GetControl(), kvsettings::kWidthCellControl);
  for (ROWCOL col : {3, 6}) EXPECT_TRUE(Style(1, col).GetReadOnly()) << col;

  row.Store();
  std::vector<std::string> stored = Stored("LINE");
  ASSERT_EQ(stored.size(), 6u);
  EXPECT_EQ(ParseColorText(stored[2]), RGB(0, 255, 0));
  EXPECT_EQ(std::vector<std::string>(stored.begin() + 3, stored.end()), (std::vector<std::string>{"3", "2", "4"}));
}

TEST_F(MappingRowsTest, RowsLoadTheRegisteredDefaultsAndStoreTheUsersChoices) {
  // With no Prepare, the BUS row shows the registered defaults. Choices made through the simulated
  // UI are stored as list positions: Grey08 becomes 4 and Dot becomes 5. The width is stored as
  // typed, as "7". Index 0 of the stored list is "1".
  kvsettings::CMappingRow& row = AddObject("Bus", "BUS", kUsed, kUsed, kNone, kUsed);
  EXPECT_EQ(Cell(1, 2), Decimal(RGB(255, 255, 0)));
  EXPECT_EQ(Cell(1, 4), "Solid");
  EXPECT_EQ(Cell(1, 5), "Solid");
  EXPECT_EQ(Cell(1, 7), "10");

  HWND grid = Grid().m_hWnd;
  EXPECT_TRUE(objectivegrid::ui::ChooseCellItem(grid, 1, 4, "Grey08"));
  EXPECT_TRUE(objectivegrid::ui::ChooseCellItem(grid, 1, 5, "Dot"));
  EXPECT_TRUE(objectivegrid::ui::TypeIntoCell(grid, 1, 7, "7"));
  // Commits the "7" still in the cell editor, so ValidateRows and StoreRows see it.
  EXPECT_TRUE(Grid().TransferCurrentCell());
  row.SetColor(static_cast<int>(RGB(1, 2, 3)));
  ASSERT_TRUE(Grid().ValidateRows());
  Grid().StoreRows();
  std::vector<std::string> stored = Stored("BUS");
  ASSERT_EQ(stored.size(), 6u);
  EXPECT_EQ(stored[0], "1");
  EXPECT_EQ(ParseColorText(stored[2]), RGB(1, 2, 3));
  EXPECT_EQ(std::vector<std::string>(stored.begin() + 3, stored.end()), (std::vector<std::string>{"4", "5", "7"}));
}

TEST_F(MappingRowsTest, AFontRowWritesItsFontAsFillAndLineStyle) {
  Prepare(Object("ATTRIBUTE", {{"FILL_STYLE", "5"}}));
  // A row with only the font column shows FILL_STYLE 5 as "Sans Serif". It writes that font index
  // into both the fill slot and the line-style slot, indexes 3 and 4.
  AddObject("Property", "ATTRIBUTE", kNone, kNone, kUsed, kNone).Store();
  EXPECT_EQ(Cell(1, 6), "Sans Serif");
  for (ROWCOL col : {4, 5, 7}) EXPECT_TRUE(Style(1, col).GetReadOnly()) << col;
  std::vector<std::string> stored = Stored("ATTRIBUTE");
  ASSERT_EQ(stored.size(), 6u);
  EXPECT_EQ(stored[3], "5");
  EXPECT_EQ(stored[4], "5");
}

// A text row has no Line Style column: the stored value 4 stays as it was
// (it once became "0" whatever was stored).
TEST_F(MappingRowsTest, ATextRowShowsItsColourUnderTextAndKeepsValueFour) {
  // The text row shows COLOR under Text and leaves Colour blank and read-only. Its text colour
  // equals its colour. FILL_STYLE 3 shows as the font "Roman Bold", and choosing "Gothic" stores 9
  // at index 3.
  Prepare(Object("LABEL", {{"COLOR", "0x0000ff"}, {"FILL_STYLE", "3"}, {"LINE_STYLE", "7"}}));
  kvsettings::CMappingRow& row = AddText("Name", "LABEL");
  EXPECT_EQ(Cell(1, 3), Decimal(RGB(0, 0, 255)));
  EXPECT_EQ(Style(1, 3).GetControl(), kvsettings::kColorCellControl);
  EXPECT_EQ(Cell(1, 2), "");
  EXPECT_TRUE(Style(1, 2).GetReadOnly());
  EXPECT_EQ(Cell(1, 6), "Roman Bold");
  EXPECT_EQ(row.GetTextColor(), row.GetColor());

  EXPECT_TRUE(objectivegrid::ui::ChooseCellItem(Grid().m_hWnd, 1, 6, "Gothic"));
  Grid().StoreRows();
  std::vector<std::string> stored = Stored("LABEL");
  ASSERT_EQ(stored.size(), 6u);
  EXPECT_EQ(ParseColorText(stored[2]), RGB(0, 0, 255));
  EXPECT_EQ(stored[3], "9");
  EXPECT_EQ(stored[4], "7");
}

TEST_F(MappingRowsTest, StyleIndexesTheTableLacksShowNothingAndAreStoredBack) {
  // Two elements joined under one key put BOX and ARC in the same section. Fill 20 lies past the
  // style table and -5 below it. Both show blank cells, but StoreRows writes the original numbers
  // back.
  Prepare(colour_test::Key("Korvane/OBJECTS/", colour_test::Element("object", "BOX", {{"FILL_STYLE", "20"}}) +
                                                   colour_test::Element("object", "ARC", {{"FILL_STYLE", "-5"}})));
  AddObject("Box", "BOX", kUsed, kUsed, kNone, kNone);
  AddObject("Arc", "ARC", kUsed, kUsed, kNone, kNone);
  Grid().StoreRows();
  EXPECT_EQ(Cell(1, 4), "");
  EXPECT_EQ(Cell(2, 4), "");
  EXPECT_EQ(Stored("BOX")[3], "20");
  EXPECT_EQ(Stored("ARC")[3], "-5");
}

TEST_F(MappingRowsTest, LockedValuesGiveReadOnlyCells) {
  // The locked colour becomes a read-only cell with no value and no picker control, painted in the
  // colour itself. The locked fill and width stay readable but read-only, and the fill is painted
  // button-face. Choosing an item in the locked fill cell fails.
  Prepare(Object("NET", {{"COLOR", "0x00ff00"}, {"FILL_STYLE", "1"}, {"LINE_THICKNESS", "3"}},
                 {"COLOR", "FILL_STYLE", "LINE_THICKNESS"}));
  AddObject("Net", "NET", kUsed, kUsed, kNone, kUsed);
  CGXStyle colour = Style(1, 2);
  EXPECT_TRUE(colour.GetReadOnly());
  EXPECT_EQ(colour.GetInterior(), RGB(0, 255, 0));
  EXPECT_EQ(std::string(colour.GetValue()), "");
  EXPECT_NE(colour.GetControl(), kvsettings::kColorCellControl);
  EXPECT_TRUE(Style(1, 4).GetReadOnly());
  EXPECT_EQ(Cell(1, 4), "Solid");
  EXPECT_EQ(Style(1, 4).GetInterior(), GetSysColor(COLOR_BTNFACE));
  EXPECT_TRUE(Style(1, 7).GetReadOnly());
  EXPECT_EQ(Cell(1, 7), "3");
  EXPECT_FALSE(Style(1, 5).GetReadOnly()) << "the line style is not locked";
  EXPECT_FALSE(objectivegrid::ui::ChooseCellItem(Grid().m_hWnd, 1, 4, "Hollow"));
}

TEST_F(MappingRowsTest, ALayerRowShowsColourFillAndLineStyle) {
  Prepare(Layer("HIGHLIGHT_LAYER", {{"COLOR", "0xff00ff"}, {"FILL_STYLE", "1"}, {"LINE_STYLE", "0"}}));
  kvsettings::CMappingRow& highlight = AddLayer("Highlight", "HIGHLIGHT_LAYER", kUsed, kUsed);
  kvsettings::CMappingRow& grid = AddLayer("Grid", "GRID_LAYER", kNone, kNone);
  EXPECT_EQ(Cell(1, 2), Decimal(RGB(255, 0, 255)));
  EXPECT_EQ(Cell(1, 4), "Solid");
  EXPECT_EQ(Cell(1, 5), "Solid");
  for (ROWCOL col : {3, 6, 7}) EXPECT_TRUE(Style(1, col).GetReadOnly()) << col;
  for (ROWCOL col : {3, 4, 5, 6, 7}) EXPECT_TRUE(Style(2, col).GetReadOnly()) << col;
  EXPECT_EQ(highlight.GetName(), "Highlight_LAYER");

  EXPECT_TRUE(objectivegrid::ui::ChooseCellItem(Grid().m_hWnd, 1, 5, "Dash"));
  grid.SetColor(static_cast<int>(RGB(0x12, 0x34, 0x56)));
  Grid().StoreRows();
  EXPECT_EQ(Stored("HIGHLIGHT_LAYER")[2], "1");
  EXPECT_EQ(ParseColorText(Stored("GRID_LAYER")[0]), RGB(0x12, 0x34, 0x56));
}

// A width the cell holds as no plain number is refused like one out of
// range (it used to pass and be dropped by Store).
TEST_F(MappingRowsTest, WidthsOutsideOneToTenOrNotANumberFailValidation) {
  // 1 and 10 are the bounds and pass, 0 and 11 lie just outside, and "" and "3a" are not plain
  // numbers. Each failing case shows exactly one message.
  struct Case {
    const char* width;
    bool valid;
  } cases[] = {{"1", true}, {"10", true}, {"0", false}, {"11", false}, {"", false}, {"3a", false}};
  kvsettings::CMappingRow& row = AddObject("Line", "LINE", kUsed, kUsed, kNone, kUsed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // A new driver for each case, so the message count covers only that case's Validate.
    win32::ScriptedDriver user;
    win32::ScopedUiDriver installed(user);
    // Writes the cell directly rather than through its editor, so only Validate judges the value.
    Grid().SetValueRange(CGXRange(1, 7), c.width);
    EXPECT_EQ(row.Validate(), c.valid);
    ASSERT_EQ(user.MessageBoxes().size(), c.valid ? 0u : 1u);
    if (!c.valid) {
      EXPECT_EQ(user.MessageBoxes()[0].text, "Please enter a value between 1 and 10");
    }
  }
}

TEST_F(MappingRowsTest, ValidatingTheGridAsksEveryRow) {
  // BUS, LINE and NET get width 11, and BOX has no width column. ValidateRows returns false and
  // still asks every row, which gives three messages rather than stopping at the first.
  for (const char* key : {"BUS", "LINE", "NET"}) AddObject(key, key, kUsed, kUsed, kNone, kUsed);
  AddObject("Box", "BOX", kUsed, kUsed, kNone, kNone);
  for (ROWCOL row = 1; row <= 3; ++row) Grid().SetValueRange(CGXRange(row, 7), "11");
  win32::ScriptedDriver user;
  win32::ScopedUiDriver installed(user);
  EXPECT_FALSE(Grid().ValidateRows());
  EXPECT_EQ(user.MessageBoxes().size(), 3u);
}

TEST_F(MappingRowsTest, TheWidthCellRefusesWhatIsNoRunOfDigits) {
  // The editor refuses "1a" on transfer and shows one message. TransferCurrentCell(FALSE) still
  // succeeds afterwards. Then "10" transfers without a second message and lands in the cell.
  AddObject("Line", "LINE", kUsed, kUsed, kNone, kUsed);
  HWND grid = Grid().m_hWnd;
  win32::ScriptedDriver user;
  win32::ScopedUiDriver installed(user);
  EXPECT_TRUE(objectivegrid::ui::TypeIntoCell(grid, 1, 7, "1a"));
  EXPECT_FALSE(Grid().TransferCurrentCell());
  EXPECT_EQ(user.MessageBoxes().size(), 1u);
  EXPECT_TRUE(Grid().TransferCurrentCell(FALSE));
  EXPECT_TRUE(objectivegrid::ui::TypeIntoCell(grid, 1, 7, "10"));
  EXPECT_TRUE(Grid().TransferCurrentCell());
  EXPECT_EQ(Cell(1, 7), "10");
  EXPECT_EQ(user.MessageBoxes().size(), 1u);
}

}  // namespace
