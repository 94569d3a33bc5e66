// The mapping grid's drop-down colour cell, which the Objects page does not
// use: its swatches, and a chosen swatch reaching the row of its cell. Also
// the grid's schema-file read and its colour for the current cell.
#include <win32/uidriver.h>

#include <string>
#include <utility>
#include <vector>

#include "DrawnSwatches.h"
#include "MappingGridFixture.h"
#include "TestDirs.h"
#include "pages/colour/GridColorComboBox.h"

namespace {

using colour_test::Drawn;
using colour_test::DrawnBy;

// One ID serves as the combo's window ID and as the grid control that cell styles name.
constexpr WORD kComboCell = 20;

class GridColorComboBoxTest : public colour_test::MappingGridTest {
 protected:
  // A screen palette of 16 reds, 0 to 15.
  void SetUp() override {
    MappingGridTest::SetUp();
    // Screen entry i is RGB(i, 0, 0), stored through FormatColorText, so an item's swatch colour
    // shows its palette index.
    std::vector<std::string> colours;
    for (int i = 0; i < 16; ++i) colours.push_back(FormatColorText(RGB(i, 0, 0)));
    Prepare(colour_test::Key("Korvane/COLORS", kvtest::List("SCREEN", colours)));
  }

  // The cell registered with the grid (which owns it) and made the control
  // of the row's colour and text cells; items named by their position.
  kvsettings::CColorComboBox& Combo() {
    // Created once per test, on first use. The grid takes ownership when the control is
    // registered, so the fixture never deletes it.
    if (!combo_) {
      combo_ = new kvsettings::CColorComboBox(&Grid());
      Grid().RegisterControl(kComboCell, combo_);
      EXPECT_TRUE(combo_->Create("ComboBox", "",
                                 WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                                 RECT{0, 0, 80, 200}, &Grid(), kComboCell));
      // Seventeen items, one past the 16-entry palette, so item 16 has no colour.
      for (int i = 0; i < 17; ++i) combo_->AddString(std::to_string(i).c_str());
    }
    return *combo_;
  }

  kvsettings::CColorComboBox* combo_ = nullptr;
};

TEST_F(GridColorComboBoxTest, ItemsAreSixteenPixelSwatchesOfTheScreenPalette) {
  Grid();
  HWND window = Combo().m_hWnd;
  // Each item is 16 pixels high, matching the rcItem rectangles below.
  EXPECT_EQ(Combo().GetItemHeight(0), 16);
  struct Case {
    UINT item;
    UINT state;
    std::vector<Drawn> drawn;
  } cases[] = {
      {3, 0, {{"FillRect", {0, 0, 80, 16}, RGB(3, 0, 0)}}},
      {15, ODS_SELECTED, {{"FillRect", {0, 0, 80, 16}, RGB(15, 0, 0)}, {"FrameRect", {0, 0, 80, 16}, RGB(0, 0, 0)}}},
      {16, ODS_SELECTED, {}},  // past the palette
  };
  for (const Case& c : cases) {
    DRAWITEMSTRUCT draw;
    draw.CtlType = ODT_COMBOBOX;
    draw.itemID = c.item;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = c.state;
    draw.hwndItem = window;
    draw.rcItem = RECT{0, 0, 80, 16};
    draw.hDC = GetDC(window);
    Combo().DrawItem(&draw);
    ReleaseDC(window, draw.hDC);
    EXPECT_EQ(DrawnBy(window), c.drawn) << c.item;
  }
}

TEST_F(GridColorComboBoxTest, AChosenSwatchGivesItsColourToTheRowOfItsCell) {
  kvsettings::CMappingRow& group = AddIct("Group", "GROUP");
  Combo();
  // Row 1's columns 2 and 3 use the combo: column 2 is the row's colour and column 3 its text
  // colour.
  Grid().SetStyleRange(CGXRange(1, 2, 1, 3), CGXStyle().SetControl(kComboCell));
  struct Case {
    ROWCOL col;
    const char* item;
    int color;
    int textColor;
  } cases[] = {
      {3, "5", static_cast<int>(RGB(0xa6, 0xca, 0xf0)), static_cast<int>(RGB(5, 0, 0))},
      {2, "9", static_cast<int>(RGB(9, 0, 0)), static_cast<int>(RGB(5, 0, 0))},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Grid().SetCurrentCell(1, c.col));
    ASSERT_TRUE(win32::ui::ChooseComboItem(Combo().m_hWnd, c.item));
    EXPECT_EQ(group.GetColor(), c.color) << c.col;
    EXPECT_EQ(group.GetTextColor(), c.textColor) << c.col;
    // The cell shows the chosen colour as a decimal number.
    EXPECT_EQ(Cell(1, c.col), Decimal(RGB(std::stoi(c.item), 0, 0)));
  }
  // Item 16 has no palette entry, so choosing it leaves the colour at RGB(9, 0, 0).
  ASSERT_TRUE(win32::ui::ChooseComboItem(Combo().m_hWnd, "16"));
  EXPECT_EQ(group.GetColor(), static_cast<int>(RGB(9, 0, 0))) << "no palette entry, no change";

  COLORREF color = 0;
  COLORREF text = 0;
  ASSERT_TRUE(installation_.Store().GetIctObjectAttributes("GROUP", color, text));
  // The store still holds the row's defaults until the rows themselves are stored.
  EXPECT_EQ(std::make_pair(color, text), std::make_pair(RGB(0xa6, 0xca, 0xf0), RGB(0, 0, 0)))
      << "the store waits for the rows to be stored";
}

TEST_F(GridColorComboBoxTest, AColourForTheCurrentCellIsAPickInIt) {
  kvsettings::CMappingRow& group = AddIct("Group", "GROUP");
  // With no current cell the colour is dropped and the call still returns 0.
  EXPECT_EQ(Grid().OnCurrentCellColorChange(0, static_cast<LPARAM>(RGB(1, 2, 3))), 0);
  EXPECT_EQ(group.GetTextColor(), static_cast<int>(RGB(0, 0, 0))) << "no current cell";
  ASSERT_TRUE(Grid().SetCurrentCell(1, 3));
  // With cell (1, 3) current, the colour becomes the row's text colour and the cell's decimal
  // text.
  EXPECT_EQ(Grid().OnCurrentCellColorChange(7, static_cast<LPARAM>(RGB(1, 2, 3))), 0);
  EXPECT_EQ(group.GetTextColor(), static_cast<int>(RGB(1, 2, 3)));
  EXPECT_EQ(Cell(1, 3), Decimal(RGB(1, 2, 3)));
}

TEST_F(GridColorComboBoxTest, ASchemaFileReadByTheGridShowsOnlyItsMessages) {
  kvtest::TempDir temp;
  std::string stray = (temp.path() / "stray.kvc").string();
  kvtest::WriteFile(stray, "<Schema_file><schema><schematic><item name=\"LINE\" color=\"0x1\"/></schematic></schema>"
                           "<stray/></Schema_file>");
  kvsettings::CMappingRow& line = AddObject("Line", "LINE", kUsed, kUsed, kNone, kUsed);
  int before = line.GetColor();
  win32::ScriptedDriver user;
  win32::ScopedUiDriver installed(user);
  // A missing file raises no message at all.
  Grid().LoadSchemaFile((temp.path() / "none.kvc").string());
  EXPECT_TRUE(user.MessageBoxes().empty()) << "a missing file says nothing";
  // The stray element makes the parse fail, which gives exactly one message. The LINE colour 0x1
  // read before the failure is discarded.
  Grid().LoadSchemaFile(stray);
  ASSERT_EQ(user.MessageBoxes().size(), 1u);
  EXPECT_EQ(user.MessageBoxes()[0].text, "Error during XML parsing\n");
  EXPECT_EQ(line.GetColor(), before) << "what was read is dropped";
}

}  // namespace
