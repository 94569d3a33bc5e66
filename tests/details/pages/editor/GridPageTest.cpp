/*
 * Tests the Grid page. The stored spacing is an integer count of units, and the page shows it in
 * the user's unit. OK stores the toggled check boxes and the typed spacing. A locked setting
 * disables only its own controls and is never saved. An out-of-range spacing raises a message box
 * that keeps the page selected.
 */
#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

class GridPageTest : public ::testing::Test {
 protected:
  // The Nets page is registered so that leaving the Grid page can be attempted.
  void SetUp() override { installation_.WriteEditorPages(Entry("Grid", "Grid") + Entry("Nets", "Nets")); }

  void ShowGrid() {
    user_.Then([](HWND modal) { ASSERT_TRUE(Select(modal, "Schematic Editor/Grid")); });
  }

  PageInstallation installation_;
  win32::ScriptedDriver user_;
};

// A stored 254000 shows as 0.100 in, so one inch is 2540000 units. Likewise 127000 is 1.27 mm at
// 100000 per mm, and 2540 is 1.0 mil. The usual decimals are 3 for in, 2 for mm and 1 for mil, yet
// 254 shows as 0.0001 in. Exponent notation is also read.
TEST_F(GridPageTest, ShowsTheStoredSpacingInTheUsersUnit) {
  struct Case {
    const char* unit;
    const char* stored;
    const char* shown;
  };
  for (Case c : {Case{"in", "254000", "0.100"}, Case{"mm", "127000", "1.27"}, Case{"mil", "2540", "1.0"},
                 Case{"in", "2.54e+06", "1.000"}, Case{"in", "254", "0.0001"}}) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("Grid", "Grid"));
    installation.Prepare({{"UNIT", c.unit}, {"GRID_HR", c.stored}});
    std::string shown;
    std::string label;
    win32::ScriptedDriver user;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/Grid"); }).Then([&](HWND modal) {
      shown = Text(modal, IDC_GRID_SPACING);
      label = Text(modal, IDC_GRID_SPACING_UNIT);
    });
    installation.Run(user);
    EXPECT_EQ(shown, c.shown) << c.stored << " in " << c.unit;
    EXPECT_EQ(label, c.unit);
  }
}

// A spacing of 0.25 in is stored as 0.25 × 2540000 = 635000, and both check boxes are stored
// flipped.
TEST_F(GridPageTest, LoadsTheSettingsAndStoresWhatTheUserChangedOnOk) {
  installation_.Prepare({{"UNIT", "in"}, {"GRIDON", "0"}, {"GRID_HR", "508000"}, {"GRID_HIGHLIGHT_MARKS", "1"}});
  ShowGrid();
  user_.Then([](HWND modal) {
    EXPECT_FALSE(Checked(modal, IDC_GRID_DISPLAY));
    EXPECT_EQ(Text(modal, IDC_GRID_SPACING), "0.200");
    EXPECT_TRUE(Checked(modal, IDC_GRID_INTERVAL_MARKS));
    win32::ui::Click(Control(modal, IDC_GRID_DISPLAY));
    win32::ui::Click(Control(modal, IDC_GRID_INTERVAL_MARKS));
    win32::ui::Type(Control(modal, IDC_GRID_SPACING), "0.25");
    Press(modal, kOk);
  });
  EXPECT_EQ(installation_.Run(user_), 1);
  EXPECT_TRUE(user_.MessageBoxes().empty());
  EXPECT_EQ(installation_.Saved("GRIDON"), Texts{"1"});
  EXPECT_EQ(installation_.Saved("GRID_HIGHLIGHT_MARKS"), Texts{"0"});
  EXPECT_EQ(installation_.Saved("GRID_HR"), Texts{"635000"});
}

TEST_F(GridPageTest, ALockedSettingDisablesOnlyItsOwnControls) {
  struct Case {
    const char* locked;
    std::vector<int> disabled;
  };
  const std::vector<int> all = {IDC_GRID_DISPLAY, IDC_GRID_SPACING, IDC_GRID_SPACING_SPIN, IDC_GRID_INTERVAL_MARKS};
  for (const Case& c : {Case{"GRIDON", {IDC_GRID_DISPLAY}}, Case{"GRID_HR", {IDC_GRID_SPACING, IDC_GRID_SPACING_SPIN}},
                        Case{"GRID_HIGHLIGHT_MARKS", {IDC_GRID_INTERVAL_MARKS}}}) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("Grid", "Grid"));
    // GRID_HR is locked at 254000 and every other case at "1". The spacing lock disables the edit
    // box and its spin together.
    installation.Prepare({{c.locked, c.locked == std::string("GRID_HR") ? "254000" : "1", true}});
    std::vector<int> disabled;
    win32::ScriptedDriver user;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/Grid"); }).Then([&](HWND modal) {
      for (int id : all) {
        if (!Enabled(modal, id)) disabled.push_back(id);
      }
      Press(modal, kOk);
    });
    installation.Run(user);
    EXPECT_EQ(disabled, c.disabled) << c.locked;
    EXPECT_FALSE(installation.Saved(c.locked)) << "a locked value is not written";
  }
}

TEST_F(GridPageTest, ASpacingOutOfRangeIsRefusedWithItsMessageAndThePageKept) {
  struct Case {
    const char* unit;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"in", "1.5", "Grid Spacing value should be between 0.001 and 1.00"},
      {"in", "0", "Grid Spacing value should be between 0.001 and 1.00"},
      {"in", "grid", "Grid Spacing value should be between 0.001 and 1.00"},
      {"in", "", "Grid Spacing value should be between 0.001 and 1.00"},
      {"in", "0.0000001", "Grid Spacing value should be between 0.001 and 1.00"},  // below one stored step
      {"mm", "10.01", "Grid Spacing value should be between 0.01 and 10.00"},
      {"mil", "0.05", "Grid Spacing value should be between 0.1 and 100.00"},
  };
  for (const Case& c : cases) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("Grid", "Grid") + Entry("Nets", "Nets"));
    installation.Prepare({{"UNIT", c.unit}});
    std::string kept;
    win32::ScriptedDriver user;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/Grid"); })
        .Then([&](HWND modal) {
          win32::ui::Type(Control(modal, IDC_GRID_SPACING), c.typed);
          EXPECT_FALSE(Select(modal, "Schematic Editor/Nets"));
          kept = SelectedEntry(modal);
          Press(modal, kOk);
        })
        .Then([](HWND modal) { Press(modal, kCancel); });
    EXPECT_EQ(installation.Run(user), 0);
    EXPECT_EQ(MessageTexts(user), (Texts{c.message, c.message})) << "leaving, then OK";
    EXPECT_EQ(user.MessageBoxes().front().type & MB_TYPEMASK, MB_OK);
    EXPECT_EQ(kept, "Grid");
    EXPECT_FALSE(installation.Saved("GRID_HR")) << c.typed;
  }
}

// A stored 254 (0.0001 in) lets the page be left and re-entered with no message. Typing that same
// text is refused once, with the inch range message.
TEST_F(GridPageTest, AStoredSpacingFinerThanAStepPassesUntilTheUserEditsIt) {
  installation_.Prepare({{"UNIT", "in"}, {"GRID_HR", "254"}});
  ShowGrid();
  user_.Then([](HWND modal) { EXPECT_TRUE(Select(modal, "Schematic Editor/Nets")); })
      .Then([](HWND modal) { EXPECT_TRUE(Select(modal, "Schematic Editor/Grid")); })
      .Then([](HWND modal) {
        win32::ui::Type(Control(modal, IDC_GRID_SPACING), "0.0001");
        EXPECT_FALSE(Select(modal, "Schematic Editor/Nets"));
        Press(modal, kCancel);
      });
  installation_.Run(user_);
  EXPECT_EQ(MessageTexts(user_), Texts{"Grid Spacing value should be between 0.001 and 1.00"});
}

}  // namespace
}  // namespace pages_test
