/*
 * Tests for the New Objects page, which holds the text origin list and the text size of new
 * objects. Each test seeds TEXTORIGIN, TEXTSIZE_HR and UNIT, queues a scripted user who selects
 * the page, and checks the controls and what Run stored. The text size is shown in the unit named
 * by UNIT and stored in storage units, where 100000 units make one millimetre. A unit change
 * applied on the Units page only changes the display, not the stored length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

class NewObjectPageTest : public ::testing::Test {
 protected:
  // The Units page is in the list so that a test can change the unit during one dialog session.
  void SetUp() override { installation_.WriteEditorPages(Entry("Units", "Metrics") + Entry("New Objects", "New Object")); }

  // ASSERT_TRUE inside the lambda only ends that step. Later queued steps still run against
  // whatever page is shown.
  void ShowPage() {
    user_.Then([](HWND modal) { ASSERT_TRUE(Select(modal, "Schematic Editor/New Objects")); });
  }

  PageInstallation installation_;
  win32::ScriptedDriver user_;
};

TEST_F(NewObjectPageTest, ListsTheOriginsInTheirOrderAndSelectsTheStoredOne) {
  // TEXTORIGIN is the item's index in the list: 5 is "Middle center", and choosing "Upper right"
  // stores 7.
  installation_.Prepare({{"TEXTORIGIN", "5"}});
  ShowPage();
  user_.Then([](HWND modal) {
    EXPECT_EQ(ComboItems(modal, IDC_TEXT_ORIGIN),
              (Texts{"None", "Upper left", "Middle left", "Lower left", "Upper center", "Middle center", "Lower center",
                     "Upper right", "Middle right", "Lower right"}));
    EXPECT_EQ(ComboSelection(modal, IDC_TEXT_ORIGIN), "Middle center");
    EXPECT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_TEXT_ORIGIN), "Upper right"));
    Press(modal, kOk);
  });
  EXPECT_EQ(installation_.Run(user_), 1);
  EXPECT_EQ(installation_.Saved("TEXTORIGIN"), Texts{"7"});
}

// An origin the list does not know selects nothing; the page keeps it rather
// than storing "no selection" (-1) over it.
TEST_F(NewObjectPageTest, AnUnknownStoredOriginSelectsNothingAndIsKept) {
  // 12 is past the end of the ten items, and -1 is below the start. Neither selects an item, and
  // Apply followed by OK writes neither over the stored value.
  for (const char* stored : {"12", "-1"}) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("New Objects", "New Object"));
    installation.Prepare({{"TEXTORIGIN", stored}});
    std::string selected = "?";
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      ASSERT_TRUE(Select(modal, "Schematic Editor/New Objects"));
      selected = ComboSelection(modal, IDC_TEXT_ORIGIN);
      Press(modal, kApply);
      Press(modal, kOk);
    });
    EXPECT_EQ(installation.Run(user), 1);
    EXPECT_EQ(selected, "") << stored;
    EXPECT_EQ(installation.Value("TEXTORIGIN"), stored);
  }
}

TEST_F(NewObjectPageTest, ShowsTheTextSizeInTheUsersUnitAndStoresWhatIsTyped) {
  struct Case {
    const char* unit;
    const char* stored;
    const char* shown;
    const char* typed;
    const char* saved;
  };
  // Inches show three decimals and millimetres two. 0.125 in is 317500 units, 3 mm is 300000
  // units, and 2.5 in is 6350000 units. The stored "2.54e+06" is read as 2540000, one inch.
  const Case cases[] = {
      {"in", "254000", "0.100", "0.125", "317500"},
      {"mm", "254000", "2.54", "3", "300000"},
      // Above the arrows' range (1000 steps) and still accepted.
      {"in", "2.54e+06", "1.000", "2.5", "6350000"},
      // No number at all counts as 0.
      {"mm", "100000", "1.00", "text", "0"},
  };
  for (const Case& c : cases) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("New Objects", "New Object"));
    installation.Prepare({{"UNIT", c.unit}, {"TEXTSIZE_HR", c.stored}});
    std::string shown;
    std::string label;
    win32::ScriptedDriver user;
    // The user must type the size before pressing OK, because the edit's text is read when the
    // page stores its values.
    user.Then([&](HWND modal) {
      ASSERT_TRUE(Select(modal, "Schematic Editor/New Objects"));
      shown = Text(modal, IDC_TEXT_SIZE);
      label = Text(modal, IDC_TEXT_SIZE_UNIT);
      win32::ui::Type(Control(modal, IDC_TEXT_SIZE), c.typed);
      Press(modal, kOk);
    });
    EXPECT_EQ(installation.Run(user), 1) << "the page accepts any size";
    // No message box appears, because the page has no size limit to refuse.
    EXPECT_TRUE(user.MessageBoxes().empty());
    EXPECT_EQ(shown, c.shown) << c.stored << " in " << c.unit;
    EXPECT_EQ(label, c.unit);
    EXPECT_EQ(installation.Saved("TEXTSIZE_HR"), Texts{c.saved}) << c.typed;
  }
}

TEST_F(NewObjectPageTest, TheArrowsStepByTheUnitsSmallestDigit) {
  // In millimetres the smallest shown digit is 0.01 mm, which is 1000 units. Two arrow steps take
  // 100000 (1.00 mm) to 102000 (1.02 mm).
  installation_.Prepare({{"UNIT", "mm"}, {"TEXTSIZE_HR", "100000"}});
  ShowPage();
  std::string shown;
  user_.Then([&](HWND modal) {
    ASSERT_TRUE(win32::ui::Spin(Control(modal, IDC_TEXT_SIZE_SPIN), 2));
    shown = Text(modal, IDC_TEXT_SIZE);
    Press(modal, kOk);
  });
  installation_.Run(user_);
  EXPECT_EQ(shown, "1.02");
  EXPECT_EQ(installation_.Saved("TEXTSIZE_HR"), Texts{"102000"});
}

TEST_F(NewObjectPageTest, AUnitChosenOnTheUnitsPageShowsTheSameSizeInTheNewUnit) {
  // Shown in inches, 254000 units read "0.100". After Millimeters is applied on the Units page,
  // the same length reads "2.54" and the label changes to mm.
  installation_.Prepare({{"UNIT", "in"}, {"TEXTSIZE_HR", "254000"}});
  std::string before;
  std::string after;
  std::string label;
  ShowPage();
  user_.Then([&](HWND modal) {
         before = Text(modal, IDC_TEXT_SIZE);
         ASSERT_TRUE(Select(modal, "Schematic Editor/Units"));
       })
      .Then([](HWND modal) {
        ASSERT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_UNIT_LIST), "Millimeters"));
        Press(modal, kApply);
        ASSERT_TRUE(Select(modal, "Schematic Editor/New Objects"));
      })
      .Then([&](HWND modal) {
        after = Text(modal, IDC_TEXT_SIZE);
        label = Text(modal, IDC_TEXT_SIZE_UNIT);
        Press(modal, kOk);
      });
  EXPECT_EQ(installation_.Run(user_), 1);
  EXPECT_EQ(before, "0.100");
  EXPECT_EQ(after, "2.54");
  EXPECT_EQ(label, "mm");
  EXPECT_EQ(installation_.Value("TEXTSIZE_HR"), "254000") << "the stored length is unchanged";
}

TEST_F(NewObjectPageTest, ALockedSettingDisablesItsControlsAndKeepsItsValue) {
  struct Case {
    const char* locked;
    const char* value;
    std::vector<int> disabled;
  };
  const std::vector<int> all = {IDC_TEXT_ORIGIN, IDC_TEXT_SIZE, IDC_TEXT_SIZE_SPIN};
  // Locking TEXTORIGIN disables only the list. Locking TEXTSIZE_HR disables the edit and its
  // arrows together.
  for (const Case& c : {Case{"TEXTORIGIN", "4", {IDC_TEXT_ORIGIN}},
                        Case{"TEXTSIZE_HR", "508000", {IDC_TEXT_SIZE, IDC_TEXT_SIZE_SPIN}}}) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("New Objects", "New Object"));
    installation.Prepare({{c.locked, c.value, true}});
    std::vector<int> disabled;
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      ASSERT_TRUE(Select(modal, "Schematic Editor/New Objects"));
      for (int id : all) {
        if (!Enabled(modal, id)) disabled.push_back(id);
      }
      Press(modal, kOk);
    });
    installation.Run(user);
    EXPECT_EQ(disabled, c.disabled) << c.locked;
    EXPECT_EQ(installation.Value(c.locked), c.value);
    // Saved reports no write for the locked setting, even though OK stores the page's other
    // values.
    EXPECT_FALSE(installation.Saved(c.locked)) << "a locked value is not written";
  }
}

}  // namespace
}  // namespace pages_test
