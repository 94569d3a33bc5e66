/*
 * Tests for the Nets page of the Schematic Editor settings. Each test writes a scratch
 * installation whose page list holds the Nets page, seeds the settings with Prepare, and queues a
 * scripted user who first selects the page and then reads or changes its controls. After Run
 * returns, the test checks what the installation stored: Saved gives the value written, and Value
 * gives the value held afterwards. Stored lengths are in storage units. The page shows them in the
 * unit named by UNIT: 254000 units are 0.100 in, or 2.54 mm.
 */
#include <cstddef>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

// The radio ids in each group are listed in the order of the stored numbers, so the index that
// CheckedOf finds is the value the setting holds. For example, ROUTE "1" checks
// IDC_ROUTE_ORTHOGONAL.
const std::vector<int> kRoutes = {IDC_ROUTE_STRAIGHT, IDC_ROUTE_ORTHOGONAL, IDC_ROUTE_AVOIDANCE};
const std::vector<int> kAttributes = {IDC_ATTR_SPLIT_TOP_LEFT, IDC_ATTR_SPLIT_BOTTOM_RIGHT, IDC_ATTR_SPLIT_BOTH,
                                      IDC_ATTR_SPLIT_NONE};
const std::vector<int> kLabels = {IDC_LABEL_SPLIT_JOINT, IDC_LABEL_SPLIT_TOP_LEFT, IDC_LABEL_SPLIT_BOTTOM_RIGHT,
                                  IDC_LABEL_SPLIT_NONE};

// The index of the checked radio of a group, -1 for none.
int CheckedOf(HWND modal, const std::vector<int>& group) {
  // Scans in group order and returns the first checked button.
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (Checked(modal, group[i])) return static_cast<int>(i);
  }
  return -1;
}

// The fixture's page list also holds the Grid page, so a test can try to leave the Nets page.
class NetsPageTest : public ::testing::Test {
 protected:
  void SetUp() override { installation_.WriteEditorPages(Entry("Grid", "Grid") + Entry("Nets", "Nets")); }

  PageInstallation installation_;
  win32::ScriptedDriver user_;
};

TEST_F(NetsPageTest, LoadsTheSettingsAndStoresWhatTheUserChangedOnOk) {
  // 127000 units show as "0.050" in inches, so 2540000 units make one inch. Typing "0.1" must
  // therefore store 254000.
  installation_.Prepare({{"UNIT", "in"},
                         {"SNAPTOPIN", "0"},
                         {"ADISTANCE_HR", "127000"},
                         {"ROUTE", "1"},
                         {"ATTR_ON_SPLIT", "2"},
                         {"LABEL_ON_SPLIT", "0"}});
  user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Nets"); }).Then([](HWND modal) {
    EXPECT_FALSE(Checked(modal, IDC_SNAP_TO_PIN));
    EXPECT_EQ(Text(modal, IDC_AVOIDANCE), "0.050");
    EXPECT_EQ(Text(modal, IDC_AVOIDANCE_UNIT), "in");
    EXPECT_EQ(CheckedOf(modal, kRoutes), 1);
    EXPECT_EQ(CheckedOf(modal, kAttributes), 2);
    EXPECT_EQ(CheckedOf(modal, kLabels), 0);
    EXPECT_FALSE(IsWindowVisible(Control(modal, IDC_ATTR_SPLIT_BOTH))) << "the split groups stay hidden";
    win32::ui::Click(Control(modal, IDC_SNAP_TO_PIN));
    win32::ui::Click(Control(modal, IDC_ROUTE_AVOIDANCE));
    win32::ui::Type(Control(modal, IDC_AVOIDANCE), "0.1");
    Press(modal, kOk);
  });
  EXPECT_EQ(installation_.Run(user_), 1);
  EXPECT_EQ(installation_.Saved("SNAPTOPIN"), Texts{"1"});
  EXPECT_EQ(installation_.Saved("ADISTANCE_HR"), Texts{"254000"});
  EXPECT_EQ(installation_.Saved("ROUTE"), Texts{"2"});
  // These two groups are hidden and left untouched, so the test only checks that their values stay
  // as prepared.
  EXPECT_EQ(installation_.Value("ATTR_ON_SPLIT"), "2");
  EXPECT_EQ(installation_.Value("LABEL_ON_SPLIT"), "0");
}

// ROUTE 7 and ATTR_ON_SPLIT 9 are past the end of their groups, and LABEL_ON_SPLIT -1 is below the
// start. Each falls back: routes go to the first button, and both split groups go to their last
// button. That fallback index is what is stored.
TEST_F(NetsPageTest, AChoiceOutsideItsGroupShowsTheFallbackAndIsStoredAsIt) {
  installation_.Prepare({{"ROUTE", "7"}, {"ATTR_ON_SPLIT", "9"}, {"LABEL_ON_SPLIT", "-1"}});
  user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Nets"); }).Then([](HWND modal) {
    EXPECT_EQ(CheckedOf(modal, kRoutes), 0) << "Straight";
    EXPECT_EQ(CheckedOf(modal, kAttributes), 3);
    EXPECT_EQ(CheckedOf(modal, kLabels), 3);
    Press(modal, kOk);
  });
  installation_.Run(user_);
  EXPECT_EQ(installation_.Saved("ROUTE"), Texts{"0"});
  EXPECT_EQ(installation_.Saved("ATTR_ON_SPLIT"), Texts{"3"});
  EXPECT_EQ(installation_.Saved("LABEL_ON_SPLIT"), Texts{"3"});
}

// Each pass uses its own installation, so Apply followed by Cancel and a plain OK start from the
// same defaults. Their stored values are then compared.
TEST_F(NetsPageTest, ApplyAndOkStoreTheSame) {
  std::vector<Texts> stored;
  for (int button : {kApply, kOk}) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("Nets", "Nets"));
    installation.Prepare({{"UNIT", "mm"}});
    win32::ScriptedDriver user;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/Nets"); }).Then([&](HWND modal) {
      win32::ui::Click(Control(modal, IDC_ROUTE_ORTHOGONAL));
      win32::ui::Spin(Control(modal, IDC_AVOIDANCE_SPIN), 2);
      Press(modal, button);
      if (button == kApply) Press(modal, kCancel);
    });
    EXPECT_EQ(installation.Run(user), 1);
    Texts values;
    for (const char* name : {"SNAPTOPIN", "ADISTANCE_HR", "ROUTE", "ATTR_ON_SPLIT", "LABEL_ON_SPLIT"}) {
      values.push_back(installation.Value(name));
    }
    stored.push_back(values);
  }
  EXPECT_EQ(stored[0], stored[1]);
  // The distance starts at 508000 units, which is 5.08 mm. Two spin steps of 0.01 mm, at 1000
  // units each, give 510000.
  EXPECT_EQ(stored[1], (Texts{"1", "510000", "1", "0", "0"})) << "5.08 mm and two steps of 0.01 mm";
}

TEST_F(NetsPageTest, ALockedSettingDisablesItsControls) {
  struct Case {
    const char* locked;
    std::vector<int> disabled;
  };
  // Only the first button of each split group is checked for being disabled.
  const std::vector<int> all = {IDC_SNAP_TO_PIN,         IDC_AVOIDANCE,        IDC_AVOIDANCE_SPIN,
                                IDC_ROUTE_STRAIGHT,      IDC_ROUTE_ORTHOGONAL, IDC_ROUTE_AVOIDANCE,
                                IDC_ATTR_SPLIT_TOP_LEFT, IDC_LABEL_SPLIT_JOINT};
  const Case cases[] = {
      {"SNAPTOPIN", {IDC_SNAP_TO_PIN}},
      {"ADISTANCE_HR", {IDC_AVOIDANCE, IDC_AVOIDANCE_SPIN}},
      {"ROUTE", {IDC_ROUTE_STRAIGHT, IDC_ROUTE_ORTHOGONAL, IDC_ROUTE_AVOIDANCE}},
      {"ATTR_ON_SPLIT", {IDC_ATTR_SPLIT_TOP_LEFT}},
      {"LABEL_ON_SPLIT", {IDC_LABEL_SPLIT_JOINT}},
  };
  for (const Case& c : cases) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("Nets", "Nets"));
    // Each case locks exactly one setting. ADISTANCE_HR gets a length of 254000, and every other
    // setting gets "1".
    installation.Prepare({{c.locked, c.locked == std::string("ADISTANCE_HR") ? "254000" : "1", true}});
    std::vector<int> disabled;
    win32::ScriptedDriver user;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/Nets"); }).Then([&](HWND modal) {
      for (int id : all) {
        if (!Enabled(modal, id)) disabled.push_back(id);
      }
    });
    installation.Run(user);
    EXPECT_EQ(disabled, c.disabled) << c.locked;
  }
}

// A stored distance of 0 sits below every unit's lower limit. The page refuses to be left even
// though the user never edited the distance.
TEST_F(NetsPageTest, ADistanceOutOfRangeIsRefusedEvenUntouched) {
  // The limits show with two decimals whatever the unit's precision.
  struct Case {
    const char* unit;
    const char* message;
  };
  for (Case c : {Case{"in", "Avoidance value should be between 0.00 and 1.00"},
                 Case{"mm", "Avoidance value should be between 0.01 and 10.00"},
                 Case{"mil", "Avoidance value should be between 0.10 and 100.00"}}) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("Grid", "Grid") + Entry("Nets", "Nets"));
    installation.Prepare({{"UNIT", c.unit}, {"ADISTANCE_HR", "0"}});
    std::string kept;
    win32::ScriptedDriver user;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/Nets"); }).Then([&](HWND modal) {
      // Select reports failure when the page refuses to be left. SelectedEntry then still names
      // Nets.
      EXPECT_FALSE(Select(modal, "Schematic Editor/Grid"));
      kept = SelectedEntry(modal);
      Press(modal, kCancel);
    });
    installation.Run(user);
    EXPECT_EQ(MessageTexts(user), Texts{c.message});
    EXPECT_EQ(kept, "Nets");
  }
}

}  // namespace
}  // namespace pages_test
