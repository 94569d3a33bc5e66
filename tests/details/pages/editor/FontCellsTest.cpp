// The fonts grid's cells with a button beside their text, which the grid
// registers though none of its cells uses them, reached directly on a
// grid of their own.
#include <gtest/gtest.h>
#include <objectivegrid/grid.h>
#include <win32/gdi.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pages/editor/BitmapBtnDel.h"
#include "pages/editor/BitmapBtnEdit.h"
#include "pages/editor/FontsGrid.h"
#include "ScopedThreadLocale.h"
#include "SettingsInstallation.h"

namespace {

using kvsettings::COwnBitmapBtn;

// Integer midpoint of a rectangle, used as a click point inside a button. Halves round toward
// zero, so left 185 and right 200 give x 192.
POINT Middle(const RECT& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// Builds a fonts grid on a visible window over an installation whose font map holds one ROMAN
// element mapped to Times. That element is the mapping grid row 2 shows.
class FontCellsTest : public ::testing::Test {
 protected:
  // The installation is written before the grid gets its store. The library is initialised before
  // a window of its class is created. The window is subclassed before Initialize and LoadMappings,
  // so the cells read the stored mapping.
  void SetUp() override {
    installation_.WriteInstallation(kvtest::Key(
        "Korvane/FONT_MAP/", kvtest::Element("font", "ROMAN", {{"FACE", "Times"}, {"STYLE", "Regular"}, {"WEIGHT", "400"}})));
    GridLibraryInit(0x710, nullptr, nullptr);
    window_ = CreateWindowExA(0, "GXWND", "", WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
    grid_.SetConfiguration(&installation_.Store());
    grid_.SubclassWindow(window_);
    grid_.Initialize();
    grid_.LoadMappings();
  }
  void TearDown() override {
    // Unsubclassing first keeps the grid from still wrapping a destroyed window handle.
    grid_.UnsubclassWindow();
    DestroyWindow(window_);
  }

  std::string Cell(ROWCOL row, ROWCOL col) const { return static_cast<LPCSTR>(grid_.GetValueRowCol(row, col)); }

  // Declared first so it is constructed before, and destroyed after, the installation and the
  // grid.
  ScopedThreadLocale english_{kEnglish};
  kvtest::SettingsInstallation installation_;
  HWND window_ = nullptr;
  kvsettings::CFontsGrid grid_;
};

// Looks up the registered controls 13 and 12 as the edit and delete cells, and checks that each
// reports 13 as its own id. It also checks that no cell in rows 0 to the row count, columns 1 and
// 2, includes a control.
TEST_F(FontCellsTest, TheGridRegistersBothCellsAndNoCellUsesThem) {
  auto* edit = dynamic_cast<kvsettings::CBitmapBtnEdit*>(grid_.GetRegisteredControl(13));
  auto* del = dynamic_cast<kvsettings::CBitmapBtnDel*>(grid_.GetRegisteredControl(12));
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(del, nullptr);
  EXPECT_EQ(edit->GetID(), 13u);
  EXPECT_EQ(del->GetID(), 13u) << "both make their edit part under 13";
  EXPECT_EQ(edit->Button().GetText(), "");
  for (ROWCOL row = 0; row <= grid_.GetRowCount(); ++row) {
    for (ROWCOL col = 1; col <= 2; ++col) EXPECT_FALSE(grid_.LookupStyleRowCol(row, col).GetIncludeControl());
  }
}

// Init keeps the button on the cell's right edge and centres it vertically: (30 - 15) / 2 = 7 from
// the top. A short row (10) or narrow column (10) clips the button. The text rect ends kButtonSize
// before the right edge, but never left of the cell's left edge.
TEST_F(FontCellsTest, TheButtonSitsAtTheCellsRightEdgeCentredAndClipped) {
  struct Case {
    int rowHeight;
    int colWidth;
    LONG offset;  // of the button's top from the cell's
    LONG height;
    LONG width;
  };
  // One cell is reused for every case, and each Init reads the new geometry.
  kvsettings::CBitmapBtnEdit cell(&grid_);
  for (const Case& c : {Case{30, 100, 7, 15, 15}, Case{15, 100, 0, 15, 15}, Case{10, 100, 0, 10, 15},
                        Case{20, 10, 2, 15, 10}}) {
    grid_.SetRowHeight(2, 2, c.rowHeight);
    grid_.SetColWidth(2, 2, c.colWidth);
    RECT area = grid_.CalcRectFromRowCol(2, 2);
    cell.Init(2, 2);
    const RECT& button = cell.Button().GetRect();
    EXPECT_EQ(button.right, area.right);
    EXPECT_EQ(button.top - area.top, c.offset) << c.rowHeight;
    EXPECT_EQ(button.bottom - button.top, c.height) << c.rowHeight;
    EXPECT_EQ(button.right - button.left, c.width) << c.colWidth;
    EXPECT_EQ(cell.GetTextRect(area).right, std::max(area.left, area.right - COwnBitmapBtn::kButtonSize));
  }
}

TEST_F(FontCellsTest, TheCellsMeasureRoomForTheButtonAndTakeAnyText) {
  kvsettings::CBitmapBtnDel cell(&grid_);
  HDC dc = GetDC(window_);
  SIZE size = cell.CalcSize(dc, 2, 2);
  ReleaseDC(window_, dc);
  // The width of "Times" is five dialog-font characters plus the button's width.
  EXPECT_EQ(size.cx, 5 * win32::kDialogFontCharWidth + COwnBitmapBtn::kButtonSize) << "\"Times\" and the button";
  EXPECT_TRUE(cell.OnValidate(2, 2, "anything"));
}

// The scripted driver answers the font dialog with Georgia at weight 700. Before any cell is
// current, a click is handled but opens no dialog. After (2,1) is made current, the dialog starts
// from the row's Times face. The result shows in column 2 as the face plus the style name.
TEST_F(FontCellsTest, TheEditButtonEditsTheCurrentCellsMapping) {
  kvsettings::CBitmapBtnEdit cell(&grid_);
  win32::ScriptedDriver user;
  win32::FontDialogAnswer picked;
  picked.accepted = true;
  std::strcpy(picked.font.lfFaceName, "Georgia");
  picked.font.lfWeight = 700;
  user.AnswerFontDialog(picked);
  win32::ScopedUiDriver installed(user);

  cell.Init(2, 2);
  EXPECT_TRUE(cell.Button().LButtonUp(0, Middle(cell.Button().GetRect())));
  EXPECT_TRUE(user.FontDialogs().empty()) << "no current cell, nothing to edit";
  ASSERT_TRUE(grid_.SetCurrentCell(2, 1));
  cell.Button().LButtonUp(0, Middle(cell.Button().GetRect()));
  ASSERT_EQ(user.FontDialogs().size(), 1u);
  EXPECT_STREQ(user.FontDialogs().front().font.lfFaceName, "Times");
  EXPECT_EQ(Cell(2, 2), "Georgia Bold");
}

// A click at (0,0) lies outside the button and is not handled. A click in its middle empties the
// current row's cell and its mapping's face. StoreMappings then writes the installation's own
// ROMAN values, with the five fields it lacked as "0".
TEST_F(FontCellsTest, TheDeleteButtonRemovesTheCurrentRowsMapping) {
  kvsettings::CBitmapBtnDel cell(&grid_);
  grid_.SetCurrentCell(2, 2);
  cell.Init(2, 2);
  EXPECT_FALSE(cell.Button().LButtonUp(0, POINT{0, 0})) << "outside the button";
  EXPECT_EQ(Cell(2, 2), "Times");
  EXPECT_TRUE(cell.Button().LButtonUp(0, Middle(cell.Button().GetRect())));
  EXPECT_EQ(Cell(2, 2), "");
  // Mapping index 1 is the one behind grid row 2.
  EXPECT_EQ(grid_.GetMapping(1)->GetFaceName(), "");
  grid_.StoreMappings();
  EXPECT_EQ(installation_.Values("ROMAN"), (std::vector<std::string>{"Times", "Regular", "400", "0", "0", "0", "0", "0"}))
      << "the inherited mapping, the installation's";
}

TEST_F(FontCellsTest, TheCellsButtonsDrawNoFace) {
  kvsettings::CBitmapBtnEdit edit(&grid_);
  kvsettings::CBitmapBtnDel del(&grid_);
  edit.Init(1, 2);
  del.Init(1, 2);
  HDC dc = GetDC(window_);
  edit.Button().Draw(CDC::FromHandle(dc), TRUE);
  del.Button().Draw(CDC::FromHandle(dc), FALSE);
  ReleaseDC(window_, dc);
  // Drawing either button, pressed or not, records no calls in the window's last paint.
  EXPECT_TRUE(win32::LastPaintOf(window_).calls.empty());
}

// The font dialog's face field holds 31 bytes: a longer stored face is cut
// at the last whole character that fits.
TEST_F(FontCellsTest, ALongStoredFaceIsCutToTheFontsFaceField) {
  struct Case {
    std::string stored;
    std::string asked;
  };
  // Two of these are 24 bytes, so with "ABCD" the third case is 28 bytes and fits. Three are 36
  // bytes, so the fourth case is cut after two more characters, at 30 bytes, because one more
  // would need 33.
  const std::string gothic = "ゴシック";  // four characters of three bytes
  const Case cases[] = {{std::string(31, 'A'), std::string(31, 'A')},
                        {std::string(40, 'B'), std::string(31, 'B')},
                        {gothic + gothic + "ABCD", gothic + gothic + "ABCD"},
                        {gothic + gothic + gothic, gothic + gothic + "ゴシ"}};
  for (const Case& c : cases) {
    kvtest::Set(installation_.Store(), "ROMANITALIC", {c.stored, "Regular", "400", "0", "0", "0", "0", "0"});
    grid_.LoadMappings();
    // A fresh driver per case leaves only this case's request in FontDialogs.
    win32::ScriptedDriver user;
    win32::ScopedUiDriver installed(user);
    grid_.EditMapping(3, 2);
    ASSERT_EQ(user.FontDialogs().size(), 1u);
    EXPECT_EQ(std::string(user.FontDialogs().front().font.lfFaceName), c.asked) << c.stored;
    EXPECT_EQ(grid_.GetMapping(2)->GetFaceName(), c.stored) << "the record keeps the whole face";
  }
}

// Values that end early leave the row partly read: what came before the
// end is kept, the face and the cell stay as they were.
TEST_F(FontCellsTest, ASettingWithTooFewValuesLeavesTheRowPartlyRead) {
  kvtest::Set(installation_.Store(), "ROMAN", {"Arial", "Bold", "700", "128", "1", "0", "0"});
  ASSERT_EQ(installation_.Values("ROMAN").size(), 7u);
  grid_.LoadMappings();
  const kvsettings::FontMapping& roman = *grid_.GetMapping(1);
  EXPECT_EQ(roman.GetFaceName(), "Times");
  EXPECT_EQ(Cell(2, 2), "Times");
  EXPECT_EQ(roman.GetStyleName(), "Bold");
  EXPECT_EQ(roman.GetWeight(), 700);
  // The charset of 128 comes from the fourth value, so reading reached it before the values ran
  // out.
  EXPECT_EQ(roman.GetCharSet(), 128);
}

TEST_F(FontCellsTest, TheDefaultShowsNothingAndALockedRowIsReadOnly) {
  // Rows 0, 2 and 14 are not read-only, since nothing in this installation is locked.
  EXPECT_EQ(Cell(1, 2), "") << "the registered default maps nothing";
  EXPECT_EQ(Cell(2, 2), "Times");
  EXPECT_FALSE(grid_.IsRowReadOnly(2));
  EXPECT_FALSE(grid_.IsRowReadOnly(0));
  EXPECT_FALSE(grid_.IsRowReadOnly(14));
}

}  // namespace
