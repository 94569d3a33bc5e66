/*
 * Drives the Font Mappings page of the editor settings dialog through a scripted user and checks
 * what the installation stores afterwards. The fixture registers the page, together with the Grid
 * page, and writes an installation that maps ROMANBOLD to Arial Bold and sets SCALEFACTOR to 1.0.
 * Run always selects the page first, then replays each test's steps on the modal dialog. Mappings
 * in the grid's column 2 are edited through the font dialog or removed, and reach the store only
 * when the page is applied with OK or Apply. The scale factor is checked for the text it stores
 * and for which of its controls a lock disables.
 */
#include <objectivegrid/GridUser.h>
#include <win32/commdlg.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

using objectivegrid::ui::CellText;
using objectivegrid::ui::ClickCell;

// The stored record of a row with no mapping of its own is eight "0" values.
const Texts kUnmapped(8, "0");
// The eight fields are in the order of the names in Install, so the final "1" is the BOLD field.
const Texts kArialBold = {"Arial", "Bold", "700", "0", "0", "0", "0", "1"};

HWND Grid(HWND modal) { return Control(modal, IDC_FONTS_GRID); }
// Clicks one of the page's buttons.
bool Click(HWND modal, int id) { return win32::ui::Click(Control(modal, id)); }

// The font the user picks in the common font dialog.
win32::FontDialogAnswer Picked(const char* face, LONG weight, const char* style, bool italic = false,
                               bool underline = false) {
  // Every pick uses SHIFTJIS_CHARSET, which the stored records show as "128", and a point size of
  // 120. At most LF_FACESIZE - 1 bytes of the face are copied.
  win32::FontDialogAnswer answer;
  answer.accepted = true;
  std::strncpy(answer.font.lfFaceName, face, LF_FACESIZE - 1);
  answer.font.lfWeight = weight;
  answer.font.lfItalic = italic;
  answer.font.lfUnderline = underline;
  answer.font.lfCharSet = SHIFTJIS_CHARSET;
  answer.style = style;
  answer.pointSize = 120;
  return answer;
}

class FontMappingsPageTest : public ::testing::Test {
 protected:
  // Nothing is locked here; tests that need a lock call Install again with the flags they need.
  void SetUp() override {
    installation_.WriteEditorPages(Entry("Font Mappings", "Font Mappings") + Entry("Grid", "Grid"));
    Install(false, false);
  }

  // The installation maps "Roman Bold" to Arial Bold; either may be locked.
  void Install(bool lockRomanBold, bool lockScaleFactor) {
    // Each name is paired by index with the kArialBold value at the same position. lockRomanBold
    // locks all eight fields together.
    std::vector<std::pair<std::string, std::string>> fields;
    std::set<std::string> locked;
    const char* names[] = {"FACE", "STYLE", "WEIGHT", "CHARSET", "ITALIC", "UNDERLINE", "STRIKEOUT", "BOLD"};
    for (std::size_t i = 0; i < kArialBold.size(); ++i) {
      fields.emplace_back(names[i], kArialBold[i]);
      if (lockRomanBold) locked.insert(names[i]);
    }
    installation_.WriteInstallation(Key("Korvane/SETTINGS", kvtest::Value("SCALEFACTOR", "1.0", lockScaleFactor)) +
                                    Key("Korvane/FONT_MAP/", Element("font", "ROMANBOLD", fields, locked)));
  }

  // Opens the page, takes the steps, and ends with the last one.
  int Run(const std::vector<std::function<void(HWND)>>& steps) {
    // The first step always opens Font Mappings. The value returned by installation.Run is 1 in
    // these tests when the page was applied and 0 after a plain Cancel.
    user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Font Mappings"); });
    for (const auto& step : steps) user_.Then(step);
    return installation_.Run(user_);
  }

  PageInstallation installation_;
  win32::ScriptedDriver user_;
};

// The current cell starts on Fixed (row 1), so Edit opens the dialog for it. Clicking (2,1) and
// then Remove clears Roman from the name column. Roman is then stored as kUnmapped, and the
// untouched Roman Bold row is written back unchanged.
TEST_F(FontMappingsPageTest, MappingsAreShownEditedRemovedAndStored) {
  Set(installation_.Store(), "ROMAN", {"Times", "Regular", "400", "0", "0", "0", "0", "0"});
  user_.AnswerFontDialog(Picked("Courier New", 400, "Italic", true));
  Texts names;
  Texts shown;
  EXPECT_EQ(Run({[&](HWND modal) {
                   HWND grid = Grid(modal);
                   // Row 0 is the header, "Stroke font", followed by the thirteen mapped font
                   // names.
                   for (ROWCOL row = 0; row <= 13; ++row) names.push_back(CellText(grid, row, 1));
                   shown = {CellText(grid, 0, 2), CellText(grid, 1, 2), CellText(grid, 2, 2), CellText(grid, 4, 2)};
                   ASSERT_TRUE(Click(modal, IDC_EDIT_MAPPING)) << "the current cell is the mapping of \"Fixed\"";
                   ASSERT_TRUE(ClickCell(grid, 2, 1));
                   ASSERT_TRUE(Click(modal, IDC_REMOVE_MAPPING)) << "whichever column is current";
                   EXPECT_EQ(CellText(grid, 1, 2), "Courier New Italic");
                   EXPECT_EQ(CellText(grid, 2, 2), "");
                   EXPECT_EQ(installation_.Values("FIXED"), kUnmapped) << "nothing is stored before the page is applied";
                   Press(modal, kOk);
                 }}),
            1);
  EXPECT_EQ(names, (Texts{"Stroke font", "Fixed", "Roman", "Roman Italic", "Roman Bold", "Roman Bold Italic",
                          "Sans Serif", "Script", "Sans Serif Bold", "Script Bold", "Gothic", "Old English", "Kanji",
                          "Plot"}));
  EXPECT_EQ(shown, (Texts{"Scaleable font", "", "Times", "Arial Bold"}));
  EXPECT_EQ(installation_.Values("FIXED"), (Texts{"Courier New", "Italic", "400", "128", "1", "0", "0", "0"}));
  EXPECT_EQ(installation_.Values("ROMAN"), kUnmapped) << "a removed mapping gives way to the inherited one";
  EXPECT_EQ(installation_.Values("ROMANBOLD"), kArialBold) << "an untouched row is written back as it was";

  ASSERT_EQ(user_.FontDialogs().size(), 1u);
  const win32::FontDialogRequest& asked = user_.FontDialogs().front();
  // The dialog is asked for screen fonts with effects, starting from the given LOGFONT. The height
  // of 30 and the face "0" come from Fixed's unmapped record.
  EXPECT_EQ(asked.flags, CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT);
  EXPECT_EQ(asked.font.lfHeight, 30);
  EXPECT_STREQ(asked.font.lfFaceName, "0") << "the unmapped record's face";
  EXPECT_FALSE(asked.printerContext);
}

// A weight of 600 keeps its style name and stores BOLD as 0. Exactly 700 stores BOLD as 1 and
// stores an empty style as "NONE". The underline from the pick becomes the sixth value.
TEST_F(FontMappingsPageTest, BoldIsAWeightOfExactly700) {
  struct Case {
    LONG weight;
    const char* style;
    Texts stored;
  };
  for (const Case& c : {Case{600, "Semibold", {"Gill", "Semibold", "600", "128", "0", "1", "0", "0"}},
                        Case{700, "", {"Gill", "NONE", "700", "128", "0", "1", "0", "1"}}}) {
    // A fresh driver is needed per case because Run only appends steps to user_.
    user_ = win32::ScriptedDriver();
    user_.AnswerFontDialog(Picked("Gill", c.weight, c.style, false, true));
    Run({[](HWND modal) {
      Click(modal, IDC_EDIT_MAPPING);
      Press(modal, kApply);
      Press(modal, kCancel);
    }});
    EXPECT_EQ(installation_.Values("FIXED"), c.stored) << c.weight;
  }
}

// Neither a default, unaccepted answer nor an accepted pick with an empty face changes the shown
// or stored Arial Bold. In both cases the dialog was seeded with Arial at weight 700.
TEST_F(FontMappingsPageTest, ACancelledOrFacelessPickChangesNothing) {
  win32::FontDialogAnswer faceless = Picked("", 700, "Bold");
  for (const win32::FontDialogAnswer& answer : {win32::FontDialogAnswer{}, faceless}) {
    user_ = win32::ScriptedDriver();
    user_.AnswerFontDialog(answer);
    std::string shown;
    Run({[&](HWND modal) {
      ASSERT_TRUE(ClickCell(Grid(modal), 4, 2));
      Click(modal, IDC_EDIT_MAPPING);
      shown = CellText(Grid(modal), 4, 2);
      Press(modal, kOk);
    }});
    EXPECT_EQ(shown, "Arial Bold");
    EXPECT_EQ(installation_.Values("ROMANBOLD"), kArialBold);
    ASSERT_EQ(user_.FontDialogs().size(), 1u);
    EXPECT_STREQ(user_.FontDialogs().front().font.lfFaceName, "Arial");
    EXPECT_EQ(user_.FontDialogs().front().font.lfWeight, 700);
  }
}

// Enter edits row 3 (Roman Italic) and Delete removes row 4 (Roman Bold). Escape, Up and Left do
// not close the dialog, since row 4 can still be read afterwards. Apply then stores Verdana for
// Roman Italic, while the removed Roman Bold falls back to the installation's values.
TEST_F(FontMappingsPageTest, KeysInTheGridEditAndRemoveButNeverLeaveIt) {
  user_.AnswerFontDialog(Picked("Verdana", 400, "Regular"));
  EXPECT_EQ(Run({[](HWND modal) { ASSERT_TRUE(ClickCell(Grid(modal), 3, 2)); },
                 [](HWND) { ASSERT_TRUE(win32::ui::PressKey(VK_RETURN)); },
                 [](HWND modal) {
                   EXPECT_EQ(CellText(Grid(modal), 3, 2), "Verdana");
                   ASSERT_TRUE(ClickCell(Grid(modal), 4, 2));
                 },
                 [](HWND) { ASSERT_TRUE(win32::ui::PressKey(VK_DELETE)); },
                 [](HWND) {
                   for (UINT key : {VK_ESCAPE, VK_UP, VK_LEFT}) ASSERT_TRUE(win32::ui::PressKey(key));
                 },
                 [](HWND modal) {
                   EXPECT_EQ(CellText(Grid(modal), 4, 2), "") << "the dialog is still open";
                   Press(modal, kApply);
                   Press(modal, kCancel);
                 }}),
            1);
  EXPECT_EQ(installation_.Values("ROMANITALIC"), (Texts{"Verdana", "Regular", "400", "128", "0", "0", "0", "0"}));
  EXPECT_EQ(installation_.Values("ROMANBOLD"), kArialBold) << "the inherited mapping is the installation's";
}

// With every Roman Bold field locked, selecting row 4 disables both buttons and a click on Remove
// is refused. Selecting row 5 enables the buttons again. Enter still opens the dialog on row 4 and
// changes the shown cell, but the store keeps the locked values.
TEST_F(FontMappingsPageTest, AReadOnlyRowDisablesItsButtonsAndKeepsItsMapping) {
  Install(true, false);
  user_.AnswerFontDialog(Picked("Verdana", 400, "Regular"));
  bool editAfterLockedRow = true;
  bool removeAfterLockedRow = true;
  bool clickRefused = false;
  bool enabledAfterOtherRow = false;
  Run({[&](HWND modal) {
         ASSERT_TRUE(ClickCell(Grid(modal), 4, 2));
         editAfterLockedRow = Enabled(modal, IDC_EDIT_MAPPING);
         removeAfterLockedRow = Enabled(modal, IDC_REMOVE_MAPPING);
         clickRefused = !Click(modal, IDC_REMOVE_MAPPING);
         ASSERT_TRUE(ClickCell(Grid(modal), 5, 2));
         enabledAfterOtherRow = Enabled(modal, IDC_EDIT_MAPPING) && Enabled(modal, IDC_REMOVE_MAPPING);
         ASSERT_TRUE(ClickCell(Grid(modal), 4, 2));
       },
       [](HWND) { ASSERT_TRUE(win32::ui::PressKey(VK_RETURN)); },
       [](HWND modal) {
         EXPECT_EQ(CellText(Grid(modal), 4, 2), "Verdana") << "Enter still edits the locked row";
         Press(modal, kOk);
       }});
  EXPECT_FALSE(editAfterLockedRow);
  EXPECT_FALSE(removeAfterLockedRow);
  EXPECT_TRUE(clickRefused);
  EXPECT_TRUE(enabledAfterOtherRow);
  EXPECT_EQ(installation_.Values("ROMANBOLD"), kArialBold) << "the store keeps the locked mapping";
}

// Typed text is stored as typed when it begins with a positive number, as in "1.5 wide". Zero,
// negative, non-numeric text and "inf" fall back to "1.0". Three spin steps from 1.0 store "3",
// 150 steps stop at "100", and spinning up 2 then down 5 stores "1.0".
TEST_F(FontMappingsPageTest, TheScaleFactorIsStoredAsTypedWhenItsNumberIsPositive) {
  struct Case {
    std::function<void(HWND)> edit;
    std::string stored;
  };
  auto typed = [](std::string text) {
    return [text](HWND modal) { ASSERT_TRUE(win32::ui::Type(Control(modal, IDC_SCALE_FACTOR), text)); };
  };
  auto spun = [](int steps) {
    return [steps](HWND modal) { ASSERT_TRUE(win32::ui::Spin(Control(modal, IDC_SCALE_FACTOR_SPIN), steps)); };
  };
  auto spunUpAndDown = [](HWND modal) {
    ASSERT_TRUE(win32::ui::Spin(Control(modal, IDC_SCALE_FACTOR_SPIN), 2));
    ASSERT_TRUE(win32::ui::Spin(Control(modal, IDC_SCALE_FACTOR_SPIN), -5));
  };
  const Case cases[] = {{typed("2.5"), "2.5"}, {typed("1.5 wide"), "1.5 wide"}, {typed("0"), "1.0"},
                        {typed("-3"), "1.0"},   {typed("abc"), "1.0"},           {typed("inf"), "1.0"},
                        {spun(3), "3"},         {spun(150), "100"},              {spunUpAndDown, "1.0"}};
  for (const Case& c : cases) {
    // Each case is reset to 1.0, so the shown text always starts as "1.0".
    installation_.SetValue("SCALEFACTOR", "1.0");
    std::string shown;
    user_ = win32::ScriptedDriver();
    Run({[&](HWND modal) {
      shown = Text(modal, IDC_SCALE_FACTOR);
      c.edit(modal);
      Press(modal, kOk);
    }});
    EXPECT_EQ(shown, "1.0");
    EXPECT_EQ(installation_.Value("SCALEFACTOR"), c.stored);
  }
}

// The lock leaves the edit box enabled and typing into it possible, but disables the spin. The
// stored value still stays "1.0".
TEST_F(FontMappingsPageTest, ALockedScaleFactorDisablesOnlyTheArrows) {
  Install(false, true);
  bool editEnabled = false;
  bool spinEnabled = true;
  Run({[&](HWND modal) {
    editEnabled = Enabled(modal, IDC_SCALE_FACTOR);
    spinEnabled = Enabled(modal, IDC_SCALE_FACTOR_SPIN);
    win32::ui::Type(Control(modal, IDC_SCALE_FACTOR), "4");
    Press(modal, kOk);
  }});
  EXPECT_TRUE(editEnabled);
  EXPECT_FALSE(spinEnabled);
  EXPECT_EQ(installation_.Value("SCALEFACTOR"), "1.0");
}

// The steps edit Fixed, remove Roman Bold, type a scale factor, and leave and return to the page
// before cancelling. Run returns 0 and none of those changes is stored.
TEST_F(FontMappingsPageTest, CancelKeepsEveryMappingAndTheScaleFactor) {
  user_.AnswerFontDialog(Picked("Verdana", 400, "Regular"));
  EXPECT_EQ(Run({[](HWND modal) {
              Click(modal, IDC_EDIT_MAPPING);
              ClickCell(Grid(modal), 4, 2);
              Click(modal, IDC_REMOVE_MAPPING);
              win32::ui::Type(Control(modal, IDC_SCALE_FACTOR), "3");
              Select(modal, "Schematic Editor/Grid");
              Select(modal, "Schematic Editor/Font Mappings");
              Press(modal, kCancel);
            }}),
            0);
  EXPECT_EQ(installation_.Values("FIXED"), kUnmapped);
  EXPECT_EQ(installation_.Values("ROMANBOLD"), kArialBold);
  EXPECT_EQ(installation_.Value("SCALEFACTOR"), "1.0");
}

}  // namespace
}  // namespace pages_test
