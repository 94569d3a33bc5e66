/*
 * Checks the editor's Units page: the units it offers, a locked unit, and when changing the unit
 * asks to save and how the choice reaches the Grid and Nets pages. The fixture registers three
 * editor pages. Each test stores settings with Prepare, queues steps on user_ and runs the
 * installation, then inspects the recorded message boxes and the stored or saved values.
 * ChooseUnitThenShowGrid queues the shared opening (choose a unit, then leave for Grid), and the
 * test appends its answer and later steps.
 */
#include <string>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

const char* const kSaveQuestion = "Do you want to save the changes you've made in this page?";

class UnitsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation_.WriteEditorPages(Entry("Units", "Metrics") + Entry("Grid", "Grid") + Entry("Nets", "Nets"));
  }

  static HWND Units(HWND modal) { return Control(modal, IDC_UNIT_LIST); }
  static Texts Items(HWND modal) {
    Texts items;
    // Asks the combo for its count on every pass and reads each item into a zeroed 64-byte buffer.
    for (WPARAM i = 0; i < static_cast<WPARAM>(SendMessageA(Units(modal), CB_GETCOUNT, 0, 0)); ++i) {
      char text[64] = {};
      SendMessageA(Units(modal), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      items.push_back(text);
    }
    return items;
  }
  // The user picks a unit on the Units page and then goes to the Grid page.
  void ChooseUnitThenShowGrid(const char* unit) {
    // The unit is captured by value because the step runs later, inside installation_.Run.
    user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Units"); })
        .Then([=](HWND modal) { EXPECT_TRUE(win32::ui::ChooseComboItem(Units(modal), unit)); })
        .Then([](HWND modal) { EXPECT_TRUE(Select(modal, "Schematic Editor/Grid")); });
  }

  PageInstallation installation_;
  win32::ScriptedDriver user_;
};

TEST_F(UnitsPageTest, ListsEveryUnitAndSelectsTheStoredOne) {
  installation_.Prepare({{"UNIT", "mm"}});
  Texts items;
  std::string selected;
  user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Units"); }).Then([&](HWND modal) {
    items = Items(modal);
    selected = win32::GetWindowTextString(Units(modal));
    EXPECT_TRUE(Enabled(modal, IDC_UNIT_LIST));
  });
  installation_.Run(user_);
  EXPECT_EQ(items, (Texts{"Inches", "Mils", "Millimeters", "Centimeters", "Micrometers"}));
  // The stored "mm" is shown by its display name.
  EXPECT_EQ(selected, "Millimeters");
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

TEST_F(UnitsPageTest, ALockedUnitCannotBeChosen) {
  installation_.Prepare({{"UNIT", "mm", true}});
  user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Units"); }).Then([](HWND modal) {
    EXPECT_FALSE(Enabled(modal, IDC_UNIT_LIST));
    // Choosing fails on the disabled combo, so leaving for Grid asks nothing and OK keeps mm.
    EXPECT_FALSE(win32::ui::ChooseComboItem(Units(modal), "Inches"));
    EXPECT_TRUE(Select(modal, "Schematic Editor/Grid"));
    Press(modal, kOk);
  });
  installation_.Run(user_);
  EXPECT_TRUE(user_.MessageBoxes().empty());
  EXPECT_EQ(installation_.Value("UNIT"), "mm");
}

TEST_F(UnitsPageTest, LeavingAnotherUnitAsksOnceAndYesStoresItForTheOtherPages) {
  installation_.Prepare({{"UNIT", "in"}, {"GRID_HR", "254000"}});
  std::string spacing;
  std::string label;
  ChooseUnitThenShowGrid("Millimeters");
  // The one question comes on leaving Units. Yes stores the unit before Grid is shown, so Grid
  // already reads mm.
  user_.AnswerMessageBox(IDYES).Then([&](HWND modal) {
    spacing = Text(modal, IDC_GRID_SPACING);
    label = Text(modal, IDC_GRID_SPACING_UNIT);
    Press(modal, kCancel);
  });
  installation_.Run(user_);

  ASSERT_EQ(user_.MessageBoxes().size(), 1u);
  const win32::MessageBoxRequest& asked = user_.MessageBoxes().front();
  EXPECT_EQ(asked.text, kSaveQuestion);
  EXPECT_EQ(asked.caption, "Metrics");
  EXPECT_EQ(asked.type & MB_TYPEMASK, MB_YESNO);
  // Read after Cancel, so mm here was stored by Yes, not by OK.
  EXPECT_EQ(installation_.Value("UNIT"), "mm");
  EXPECT_EQ(label, "mm");
  // The unchanged GRID_HR of 254000 shows as 2.54 under mm; the next test shows the same value as
  // 0.100 under in.
  EXPECT_EQ(spacing, "2.54");
}

TEST_F(UnitsPageTest, AfterNoTheOtherPagesKeepTheOldUnitUntilOkStoresTheChoice) {
  installation_.Prepare({{"UNIT", "in"}, {"GRID_HR", "254000"}});
  std::string label;
  ChooseUnitThenShowGrid("Millimeters");
  user_.AnswerMessageBox(IDNO).Then([&](HWND modal) {
    label = Text(modal, IDC_GRID_SPACING_UNIT);
    EXPECT_EQ(Text(modal, IDC_GRID_SPACING), "0.100");
    Press(modal, kOk);
  });
  // Run returns 1 for OK. After No the choice stays pending on the Units page, so Grid keeps in,
  // and OK saves mm once.
  EXPECT_EQ(installation_.Run(user_), 1);
  EXPECT_EQ(MessageTexts(user_), Texts{kSaveQuestion});
  EXPECT_EQ(label, "in");
  EXPECT_EQ(installation_.Saved("UNIT"), Texts{"mm"});
  EXPECT_EQ(installation_.Value("GRID_HR"), "254000") << "the length itself never changes with the unit";
}

TEST_F(UnitsPageTest, ChoosingTheStoredUnitAgainAsksNothing) {
  installation_.Prepare({{"UNIT", "in"}});
  // Going to Mils and back to Inches ends on the stored unit, so leaving asks nothing.
  user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Units"); })
      .Then([](HWND modal) { win32::ui::ChooseComboItem(Units(modal), "Mils"); })
      .Then([](HWND modal) { win32::ui::ChooseComboItem(Units(modal), "Inches"); })
      .Then([](HWND modal) { EXPECT_TRUE(Select(modal, "Schematic Editor/Grid")); });
  installation_.Run(user_);
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

TEST_F(UnitsPageTest, ApplyStoresTheUnitSoLeavingAsksNothing) {
  installation_.Prepare({{"UNIT", "in"}, {"ADISTANCE_HR", "508000"}});
  std::string avoidance;
  user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Units"); })
      .Then([](HWND modal) { win32::ui::ChooseComboItem(Units(modal), "Mils"); })
      .Then([](HWND modal) { Press(modal, kApply); })
      .Then([](HWND modal) { EXPECT_TRUE(Select(modal, "Schematic Editor/Nets")); })
      .Then([&](HWND modal) {
        avoidance = Text(modal, IDC_AVOIDANCE) + " " + Text(modal, IDC_AVOIDANCE_UNIT);
        Press(modal, kCancel);
      });
  // Apply already saved the unit, so leaving asks nothing and the later Cancel still ends with 1.
  EXPECT_EQ(installation_.Run(user_), 1) << "an applied dialog counts as OK";
  EXPECT_TRUE(user_.MessageBoxes().empty());
  EXPECT_EQ(installation_.Saved("UNIT"), Texts{"mil"});
  EXPECT_EQ(avoidance, "200.0 mil") << "out of the arrows' range, but shown as stored";
}

}  // namespace
}  // namespace pages_test
