/*
 * Drives the Schematic Editor's Advanced page through a scripted user and checks its grid, which
 * has one option per row with the label on the left and the editable value on the right. Each test
 * prepares a store of settings through a PageInstallation and queues steps on a ScriptedDriver:
 * the first step selects the page and the next ones work in the grid. The test then runs the
 * dialog and reads back what was stored. Rows are addressed by the constants below, so their
 * numbers must follow the label order that the first test checks. Lengths are stored as integers
 * and shown in the current unit, as the length cases trace.
 */
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/GridUser.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

using objectivegrid::ui::CellText;
using objectivegrid::ui::ChooseCellItem;
using objectivegrid::ui::ClickCell;
using objectivegrid::ui::TypeIntoCell;

// Looks up the grid control on the open dialog by its resource id; each step calls it afresh with
// the modal handle it is given.
HWND Grid(HWND modal) { return Control(modal, IDC_ADVANCED_GRID); }
// A dynamic_cast to a reference throws std::bad_cast if the window's permanent object is not a
// CGXGridWnd, so a wrong control fails loudly.
CGXGridWnd& GridObject(HWND grid) { return dynamic_cast<CGXGridWnd&>(*CWnd::FromHandlePermanent(grid)); }

// Grid rows of some options.
constexpr ROWCOL kAutoPan = 2;
// Like kAutoPan above, each row number is the 1-based position of its label in the list the first
// test checks; for example, Box Size is the fourth label.
constexpr ROWCOL kBoxSize = 4;
constexpr ROWCOL kCrosshair = 10;
constexpr ROWCOL kDotSize = 13;
constexpr ROWCOL kLanguage = 20;
constexpr ROWCOL kArrows = 21;

// The fixture registers both the Units and Advanced pages so a test can switch unit and come back;
// user_ collects the steps that Run replays.
class AdvancedPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation_.WriteEditorPages(Entry("Units", "Metrics") + Entry("Advanced", "Advanced"));
  }

  // Shows the page, lets the user work in the grid, then presses a button.
  int RunOnPage(const std::function<void(HWND grid)>& work, int button = kOk) {
    // The two chained steps run in turn: the first selects the page, the second does the work and
    // then presses the button.
    user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Advanced"); }).Then([=](HWND modal) {
      work(Grid(modal));
      Press(modal, button);
      // Apply leaves the dialog open, so Cancel is pressed to close it; what Apply stored stays in
      // the store.
      if (button == kApply) Press(modal, kCancel);
    });
    // Returns Run's result; the rows test expects 1 after OK.
    return installation_.Run(user_);
  }

  PageInstallation installation_;
  win32::ScriptedDriver user_;
};

TEST_F(AdvancedPageTest, ShowsTheOptionsInOrderWithTheirDefaults) {
  // With inches, lengths show three decimals, as values like 0.050 below show.
  installation_.Prepare({{"UNIT", "in"}});
  const Texts labels = {"Area Select by Overlap",
                        "Auto Pan",
                        "Begin Nets in space",
                        "Box Size [in]",
                        "Bus Dot Width [in]",
                        "Create automatic backup",
                        "Copy Constraints On Copy Sheet",
                        "Copy Constraints Overwrites All Values",
                        "Copy and Paste Sheet using Conflict Resolution",
                        "Crosshair Cursor",
                        "Display Full Signal Name on Ripper",
                        "Display Object While Moving",
                        "Dot Size [in]",
                        "Corvanta Style Keybindings",
                        "Extra Errors",
                        "Flag out-of-date symbols",
                        "Flag out-of-date Reuse Blocks",
                        "Flip/Mirror objects separately",
                        "Inverted Pin Bubble Size [in]",
                        "Language",
                        "Pintype Arrows",
                        "Selection Distance [in]",
                        "Show bit numbers",
                        "Unique names on copy",
                        "Verbose Errors"};
  // Defaults in label order: check boxes show 0 or 1, lengths show numbers, and choice rows show
  // their item text.
  const Texts values = {"0", "1", "1", "0.050", "0.000", "0",    "1",       "1",    "0", "None", "0", "1", "0.050",
                        "1", "1", "1", "0",     "0",     "0.050", "Default", "None", "0.100", "0", "0", "1"};
  Texts shownLabels;
  Texts shownValues;
  RunOnPage([&](HWND grid) {
    // Rows 1 to 25 hold the options, one per label.
    for (ROWCOL row = 1; row <= 25; ++row) {
      shownLabels.push_back(CellText(grid, row, 1));
      shownValues.push_back(CellText(grid, row, 2));
    }
    CGXGridWnd& layout = GridObject(grid);
    EXPECT_EQ(layout.GetColCount(), 2u);
    // 26 rows are the 25 options plus a zero-height header row 0; likewise, a zero-width column 0
    // sits beside the two shown columns.
    EXPECT_EQ(layout.GetRowCount(), 26u);
    EXPECT_EQ(layout.GetRowHeight(0), 0);
    EXPECT_EQ(layout.GetColWidth(0), 0);
    // The label column is as wide as the longest label, 46 characters at the dialog font's
    // character width; the value column takes the rest of the client width.
    int longest = static_cast<int>(std::string("Copy and Paste Sheet using Conflict Resolution").size());
    EXPECT_EQ(layout.GetColWidth(1), longest * win32::kDialogFontCharWidth);
    RECT client;
    GetClientRect(grid, &client);
    EXPECT_EQ(layout.GetColWidth(2), client.right - longest * win32::kDialogFontCharWidth);
    // TypeIntoCell returns false when the cell refuses the edit.
    EXPECT_FALSE(TypeIntoCell(grid, 1, 1, "x")) << "labels are read-only";
  });
  EXPECT_EQ(shownLabels, labels);
  EXPECT_EQ(shownValues, values);
}

// One option of each kind: what it shows, what the user does, what is stored.
struct RowCase {
  // Added to each failure message to say which case failed.
  const char* name;
  // Settings prepared in the store before the page opens.
  std::vector<Setting> stored;
  ROWCOL row;
  // Text the value column must show before the edit.
  std::string shown;
  // The user's action on the row; it returns whether the grid accepted it.
  std::function<bool(HWND grid, ROWCOL row)> edit;
  // Key and text pairs the store must hold after OK.
  std::vector<std::pair<const char*, const char*>> saved;
};

// One case per kind of row: a check box, a length and three drop-down lists.
std::vector<RowCase> RowCases() {
  auto click = [](HWND grid, ROWCOL row) { return ClickCell(grid, row, 2); };
  // Returns an edit that picks the named item from the row's drop-down.
  auto choose = [](const char* choice) {
    return [=](HWND grid, ROWCOL row) { return ChooseCellItem(grid, row, 2, choice); };
  };
  // In the length case, 254000 shows as 2.54 mm and a typed 5 stores 500000, so 100000 stored
  // units make one millimetre; in the arrows case, two settings feed a single row.
  return {
      {"check box", {{"AUTOPAN", "0"}}, kAutoPan, "0", click, {{"AUTOPAN", "1"}}},
      {"length", {{"UNIT", "mm"}, {"BOXSIZE_HR", "254000"}}, kBoxSize, "2.54",
       [](HWND grid, ROWCOL row) { return TypeIntoCell(grid, row, 2, "5"); }, {{"BOXSIZE_HR", "500000"}}},
      {"crosshair", {{"CROSSCURSOR", "2"}}, kCrosshair, "Full Extent", choose("Small"), {{"CROSSCURSOR", "1"}}},
      {"language", {{"LANGUAGE", "JPN"}}, kLanguage, "Japanese", choose("English"), {{"LANGUAGE", "ENG"}}},
      {"arrows", {{"PINTYPE_ARROWS", "1"}, {"EURO_ARROWS", "1"}}, kArrows, "Half Size", choose("Full Size"),
       {{"PINTYPE_ARROWS", "1"}, {"EURO_ARROWS", "0"}}},
  };
}

TEST(AdvancedRowsTest, EachKindLoadsShowsAndStoresWhatTheUserChose) {
  // Each case gets its own installation and driver, so no stored value carries over between cases.
  for (const RowCase& c : RowCases()) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("Advanced", "Advanced"));
    installation.Prepare(c.stored);
    win32::ScriptedDriver user;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/Advanced"); }).Then([&](HWND modal) {
      EXPECT_EQ(CellText(Grid(modal), c.row, 2), c.shown) << c.name;
      EXPECT_TRUE(c.edit(Grid(modal), c.row)) << c.name;
      Press(modal, kOk);
    });
    // Run returns 1 after OK.
    EXPECT_EQ(installation.Run(user), 1) << c.name;
    for (const auto& [key, text] : c.saved) EXPECT_EQ(installation.Value(key), text) << c.name << " " << key;
  }
}

TEST(AdvancedRowsTest, ALockedOptionCannotBeChangedAndKeepsItsValue) {
  for (const RowCase& c : RowCases()) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("Advanced", "Advanced"));
    std::vector<Setting> locked = c.stored;
    // Locks every stored setting except UNIT, so the length case still shows millimetres while its
    // value is locked.
    for (Setting& setting : locked) setting.locked = setting.name != std::string("UNIT");
    installation.Prepare(locked);
    win32::ScriptedDriver user;
    std::string shownAfter;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/Advanced"); }).Then([&](HWND modal) {
      // The edit's result is not checked; the test only cares what the row shows afterwards.
      c.edit(Grid(modal), c.row);
      shownAfter = CellText(Grid(modal), c.row, 2);
      Press(modal, kOk);
    });
    installation.Run(user);
    EXPECT_EQ(shownAfter, c.shown) << c.name;
    // Every prepared value, including UNIT, must still be in the store after OK.
    for (const Setting& setting : c.stored) EXPECT_EQ(installation.Value(setting.name), setting.text) << c.name;
  }
}

TEST_F(AdvancedPageTest, EveryChoiceRoundTripsThroughTheStore) {
  struct Choice {
    ROWCOL row;
    const char* shown;
    std::vector<std::pair<const char*, const char*>> stored;
  };
  // Each item with the settings it writes. The Arrows row maps three items onto two settings: None
  // is 0/0, Full Size is 1/0 and Half Size is 1/1.
  const Choice choices[] = {
      {kCrosshair, "None", {{"CROSSCURSOR", "0"}}},
      {kCrosshair, "Small", {{"CROSSCURSOR", "1"}}},
      {kCrosshair, "Full Extent", {{"CROSSCURSOR", "2"}}},
      {kLanguage, "Default", {{"LANGUAGE", "Default"}}},
      {kLanguage, "English", {{"LANGUAGE", "ENG"}}},
      {kLanguage, "Japanese", {{"LANGUAGE", "JPN"}}},
      {kArrows, "None", {{"PINTYPE_ARROWS", "0"}, {"EURO_ARROWS", "0"}}},
      {kArrows, "Full Size", {{"PINTYPE_ARROWS", "1"}, {"EURO_ARROWS", "0"}}},
      {kArrows, "Half Size", {{"PINTYPE_ARROWS", "1"}, {"EURO_ARROWS", "1"}}},
  };
  for (const Choice& c : choices) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("Advanced", "Advanced"));
    // Most choices differ from these prepared values, so a stored change is visible; Full Extent,
    // English and Half Size already match them and check that choosing the current item stores it
    // unchanged.
    installation.Prepare({{"CROSSCURSOR", "2"}, {"LANGUAGE", "ENG"}, {"PINTYPE_ARROWS", "1"}, {"EURO_ARROWS", "1"}});
    std::string shownAgain;
    win32::ScriptedDriver user;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/Advanced"); })
        .Then([&](HWND modal) {
          EXPECT_TRUE(ChooseCellItem(Grid(modal), c.row, 2, c.shown));
          // Apply stores while the dialog stays open; the third step's Cancel closes it without
          // undoing the Apply.
          Press(modal, kApply);
        })
        .Then([&](HWND modal) { Press(modal, kCancel); });
    installation.Run(user);
    for (const auto& [key, text] : c.stored) EXPECT_EQ(installation.Value(key), text) << c.shown;

    // A second run on the same installation reopens the page from the store, checking that the
    // stored value maps back to the same item.
    win32::ScriptedDriver again;
    again.Then([](HWND modal) { Select(modal, "Schematic Editor/Advanced"); }).Then([&](HWND modal) {
      shownAgain = CellText(Grid(modal), c.row, 2);
    });
    installation.Run(again);
    EXPECT_EQ(shownAgain, c.shown);
  }
}

TEST_F(AdvancedPageTest, AnUnknownLanguageShowsNoChoiceAndIsKept) {
  // Neither FRA nor 7 matches an item of its list.
  installation_.Prepare({{"LANGUAGE", "FRA"}, {"CROSSCURSOR", "7"}});
  std::string language;
  std::string crosshair;
  RunOnPage([&](HWND grid) {
    language = CellText(grid, kLanguage, 2);
    crosshair = CellText(grid, kCrosshair, 2);
  });
  EXPECT_EQ(language, "");
  EXPECT_EQ(crosshair, "");
  // OK leaves values that match no item as they were, instead of storing the empty choice.
  EXPECT_EQ(installation_.Value("LANGUAGE"), "FRA");
  EXPECT_EQ(installation_.Value("CROSSCURSOR"), "7");
}

TEST_F(AdvancedPageTest, AnApplyWithoutEditsKeepsLengthsTheUnitCannotShowExactly) {
  // 127001 shows rounded to 1.27 mm, yet the untouched row must keep exactly 127001 on OK; the dot
  // size is typed, so it is stored from the typed 1.28.
  installation_.Prepare({{"UNIT", "mm"}, {"BOXSIZE_HR", "127001"}, {"DOTSIZE_HR", "127001"}});
  std::string shown;
  RunOnPage([&](HWND grid) {
    shown = CellText(grid, kBoxSize, 2);
    TypeIntoCell(grid, kDotSize, 2, "1.28");
  });
  EXPECT_EQ(shown, "1.27");
  EXPECT_EQ(installation_.Value("BOXSIZE_HR"), "127001");
  EXPECT_EQ(installation_.Value("DOTSIZE_HR"), "128000") << "a length the user typed is stored as typed";
}

TEST_F(AdvancedPageTest, LengthsFollowTheUnitAndKeepWhatTheUserTyped) {
  // The third field locks DOTSIZE_HR, which must still follow the unit change.
  installation_.Prepare({{"UNIT", "in"}, {"BOXSIZE_HR", "254000"}, {"DOTSIZE_HR", "254000", true}});
  std::string boxLabel;
  std::string boxValue;
  std::string dotValue;
  // The steps type 0.2 in into Box Size without applying, switch to Units and pick millimetres,
  // apply, then come back to the Advanced page.
  user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Advanced"); })
      .Then([](HWND modal) { EXPECT_TRUE(TypeIntoCell(Grid(modal), kBoxSize, 2, "0.2")); })
      .Then([](HWND modal) { Select(modal, "Schematic Editor/Units"); })
      .Then([](HWND modal) { win32::ui::ChooseComboItem(Control(modal, IDC_UNIT_LIST), "Millimeters"); })
      .Then([](HWND modal) { Press(modal, kApply); })
      .Then([](HWND modal) { Select(modal, "Schematic Editor/Advanced"); })
      .Then([&](HWND modal) {
        boxLabel = CellText(Grid(modal), kBoxSize, 1);
        boxValue = CellText(Grid(modal), kBoxSize, 2);
        dotValue = CellText(Grid(modal), kDotSize, 2);
        Press(modal, kOk);
      });
  installation_.Run(user_);
  EXPECT_EQ(boxLabel, "Box Size [mm]");
  // 0.2 in is 5.08 mm, which is stored as 508000 on OK.
  EXPECT_EQ(boxValue, "5.08") << "typed, not applied, and converted";
  EXPECT_EQ(dotValue, "2.54") << "a locked length is shown in the new unit too";
  EXPECT_EQ(installation_.Value("BOXSIZE_HR"), "508000");
  // The locked dot size keeps 254000, which shows as 2.54 mm.
  EXPECT_EQ(installation_.Value("DOTSIZE_HR"), "254000");
}

}  // namespace
}  // namespace pages_test
