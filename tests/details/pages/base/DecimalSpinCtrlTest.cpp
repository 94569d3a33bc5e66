/*
 * Tests CDecimalSpinCtrl, an up-down control that maps a decimal minimum, maximum and step onto
 * integer spin positions and writes the value into its buddy edit. The first two tests use it on
 * the Grid and Nets pages of a scratch installation, with a scripted user. The fixture tests
 * create it alone under a popup window and check range counting, text formatting, position
 * clamping, rounding at the limits and parsing.
 */
#include <kvn/ConfigValues.h>

#include <memory>
#include <string>

#include "PageFixture.h"
#include "pages/base/DecimalSpinCtrl.h"
#include "resource.h"

namespace pages_test {
namespace {

// The arrows of the length fields, pressed by the user on the Grid page
// (whose spin wraps) and the Nets page (whose spin stops at the ends).
TEST(DecimalSpinOnPages, ArrowsStepTheShownValue) {
  struct Case {
    const char* page;
    const char* unit;
    const char* stored;  // in the storage resolution
    const char* typed;   // nothing typed when null
    int steps;
    const char* shown;
  };
  // Stored lengths use one resolution for every unit. For example, 254000 shows as 0.100 in, so
  // one step of 0.001 gives 0.101. 127000 shows as 1.27 mm, and two steps of 0.01 down give 1.25.
  const Case cases[] = {
      {"Grid", "in", "254000", nullptr, 1, "0.101"},   // one step of the unit's last digit
      {"Grid", "mm", "127000", nullptr, -2, "1.25"},   // decimals follow the unit
      {"Grid", "mil", "254000", "5", 1, "5.1"},        // the typed value is honoured
      {"Grid", "in", "254000", "1", 1, "0.001"},       // wraps past the maximum
      {"Grid", "in", "254000", "0.001", -1, "1.000"},  // and past the minimum
      {"Grid", "in", "254", nullptr, 0, "0.0001"},     // finer than a step: more decimals
      {"Grid", "in", "254", nullptr, 1, "0.001"},      // one step up shows the unit's decimals
      {"Nets", "in", "254000", "1", 1, "1.000"},       // stops at the maximum
      {"Nets", "in", "254000", "0.001", -3, "0.001"},  // and at the minimum
      {"Nets", "in", "254000", "7", 1, "1.000"},       // a value beyond comes back inside
  };
  // Each case builds a fresh installation, so no store or dialog state carries over between cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.unit + " " + c.stored + " steps " + std::to_string(c.steps));
    // Grid edits the grid spacing held in GRID_HR, and Nets edits the avoidance distance held in
    // ADISTANCE_HR. The edit and spin ids must match the page chosen.
    const bool grid = std::string(c.page) == "Grid";
    const int edit = grid ? IDC_GRID_SPACING : IDC_AVOIDANCE;
    const int spin = grid ? IDC_GRID_SPACING_SPIN : IDC_AVOIDANCE_SPIN;
    PageInstallation installation;
    installation.Prepare({{"UNIT", c.unit}, {grid ? "GRID_HR" : "ADISTANCE_HR", c.stored}});
    installation.WriteEditorPages(Entry("Grid", "Grid") + Entry("Nets", "Nets"));
    std::string shown;
    win32::ScriptedDriver user;
    // The first step selects the page and the second acts on it. Pressing Cancel means no case
    // saves anything.
    user.Then([&](HWND modal) { ASSERT_TRUE(Select(modal, std::string("Schematic Editor/") + c.page)); })
        .Then([&](HWND modal) {
          if (c.typed) win32::ui::Type(Control(modal, edit), c.typed);
          EXPECT_TRUE(win32::ui::Spin(Control(modal, spin), c.steps));
          shown = Text(modal, edit);
          Press(modal, kCancel);
        });
    installation.Run(user);
    EXPECT_EQ(shown, c.shown);
  }
}

TEST(DecimalSpinOnPages, TheArrowsCoverAThousandStepsOfTheUnit) {
  PageInstallation installation;
  installation.Prepare({{"UNIT", "in"}});
  installation.WriteEditorPages(Entry("Grid", "Grid"));
  int lower = -1;
  int upper = -1;
  win32::ScriptedDriver user;
  // The range is read in a later step because the page's controls exist only after it has been
  // selected.
  user.Then([](HWND modal) { Select(modal, "Schematic Editor/Grid"); }).Then([&](HWND modal) {
    SendMessageA(Control(modal, IDC_GRID_SPACING_SPIN), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                 reinterpret_cast<LPARAM>(&upper));
  });
  installation.Run(user);
  EXPECT_EQ(lower, 0);
  // (1 - 0.001) / 0.001 = 999 positions above zero.
  EXPECT_EQ(upper, 999) << "0.001 .. 1 in steps of 0.001";
}

// The control on its own, in a window of the test.
class DecimalSpinCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override { parent_.CreateEx(0, "Static", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0); }

  // UDS_AUTOBUDDY takes the window just before the spin in z-order as its buddy, so the edit must
  // be created first.
  void MakeWithBuddy(DWORD style = 0) {
    buddy_.Create("Edit", "", WS_VISIBLE, RECT{0, 0, 60, 14}, &parent_, 10);
    Make(UDS_AUTOBUDDY | style);
  }
  void Make(DWORD style) { spin_.Create("msctls_updown32", "", WS_VISIBLE | style, RECT{60, 0, 70, 14}, &parent_, 11); }
  int Position() const { return static_cast<int>(SendMessageA(spin_.m_hWnd, UDM_GETPOS32, 0, 0)); }
  int Upper() const {
    int lower = 0;
    int upper = 0;
    spin_.GetRange32(lower, upper);
    return upper;
  }
  std::string Shown() const { return win32::GetWindowTextString(buddy_.m_hWnd); }

  CWnd parent_;
  CEdit buddy_;
  CDecimalSpinCtrl spin_;
};

// The upper position is (maximum - minimum) / step, capped at 32767. For example, 100000 steps of
// 1 is capped.
TEST_F(DecimalSpinCtrlTest, TheSpinRangeCountsStepsUpToWhatSixteenBitsHold) {
  MakeWithBuddy();
  spin_.SetRangeAndDelta(0.001, 1.0, 0.001);
  EXPECT_EQ(Upper(), 999);
  spin_.SetRangeAndDelta(0, 100000, 1);
  EXPECT_EQ(Upper(), 32767);
  spin_.SetRangeAndDelta(0, 50, 0);
  // The range stays 32767 from the previous call, while the stored maximum and step still change.
  EXPECT_EQ(Upper(), 32767) << "a zero step leaves the spin range";
  double minimum = 0;
  double maximum = 0;
  double step = 1;
  spin_.GetRangeAndDelta(minimum, maximum, step);
  EXPECT_EQ(maximum, 50);
  EXPECT_EQ(step, 0) << "but keeps the numbers";
}

TEST_F(DecimalSpinCtrlTest, ARangeSetBeforeTheWindowExistsTakesEffectWithIt) {
  spin_.SetRangeAndDelta(0, 10, 0.5);
  MakeWithBuddy();
  // 10 / 0.5 = 20 positions, applied when the window is created.
  EXPECT_EQ(Upper(), 20);
}

TEST_F(DecimalSpinCtrlTest, ValuesShowWithTheDecimalsOrMoreButNeverAsZeros) {
  struct Case {
    int decimals;
    double value;
    const char* shown;
  };
  MakeWithBuddy();
  spin_.SetRangeAndDelta(0, 10, 0.01);
  // A value that would round to zero at the given decimals gets more decimals, so 0.001 shows in
  // full. An exact zero keeps "0.00", -1 gives the shortest text, and 0 decimals rounds 7.25 to
  // "7".
  for (Case c : {Case{2, 0.001, "0.001"}, Case{2, 0, "0.00"}, Case{-1, 2.5, "2.5"}, Case{3, 0.0004, "0.0004"},
                 Case{0, 7.25, "7"}}) {
    spin_.SetDecimals(c.decimals);
    spin_.SetValue(c.value);
    EXPECT_EQ(Shown(), c.shown) << c.value << " with " << c.decimals << " decimals";
    EXPECT_EQ(spin_.GetDecimals(), c.decimals);
  }
}

TEST_F(DecimalSpinCtrlTest, ThePositionMirrorsTheValueWithinTheRange) {
  MakeWithBuddy();
  spin_.SetRangeAndDelta(0, 10, 1);
  // The position is the value counted in steps from the minimum, rounded: 2.6 gives 3. Values
  // outside the range clamp to 10 or 0.
  spin_.SetValue(2.6);
  EXPECT_EQ(Position(), 3);
  spin_.SetValue(42);
  EXPECT_EQ(Position(), 10);
  spin_.SetValue(-1);
  EXPECT_EQ(Position(), 0);
  // When the minimum equals the maximum, the position is not updated, but the text still shows the
  // value.
  spin_.SetRangeAndDelta(5, 5, 1);
  spin_.SetValue(8);
  EXPECT_EQ(Position(), 0) << "an empty range leaves the position";
  EXPECT_EQ(Shown(), "8");
}

TEST_F(DecimalSpinCtrlTest, StepsThatAddUpToALimitWithRoundingReachIt) {
  MakeWithBuddy(UDS_WRAP);
  spin_.SetRangeAndDelta(0, 0.3, 0.1);
  spin_.SetDecimals(1);
  spin_.SetValue(0.2);
  // In binary floating point the sum lands just above 0.3. It is still treated as reaching the
  // maximum, so the control shows 0.3 instead of wrapping to 0.0.
  win32::ui::Spin(spin_.m_hWnd, 1);  // 0.2 + 0.1 is a hair above 0.3
  EXPECT_EQ(Shown(), "0.3") << "not wrapped";
  win32::ui::Spin(spin_.m_hWnd, 1);
  EXPECT_EQ(Shown(), "0.0") << "a full step past wraps";
}

TEST_F(DecimalSpinCtrlTest, WithoutABuddyThereIsNoValueButAPosition) {
  Make(0);
  spin_.SetRangeAndDelta(0, 10, 1);
  spin_.SetValue(4);
  // The value is read from the buddy's text, so without a buddy it is 0, though the position still
  // follows the value.
  EXPECT_EQ(spin_.GetValue(), 0.0);
  EXPECT_EQ(Position(), 4);
}

TEST_F(DecimalSpinCtrlTest, TextThatIsNoNumberCountsAsZero) {
  MakeWithBuddy();
  // Hex, infinity, NaN and empty text all give 0. Only a leading decimal number counts.
  for (const char* text : {"abc", "0x10", "inf", "nan", ""}) {
    buddy_.SetWindowText(text);
    EXPECT_EQ(spin_.GetValue(), 0.0) << text;
  }
  buddy_.SetWindowText("2.5mm");
  EXPECT_EQ(spin_.GetValue(), 2.5) << "leading numeric text counts";
}

TEST_F(DecimalSpinCtrlTest, DisablingTakesTheFieldAndTheArrows) {
  MakeWithBuddy();
  // Disable greys out the buddy edit as well as the arrows.
  spin_.Disable();
  EXPECT_FALSE(buddy_.IsWindowEnabled());
  EXPECT_FALSE(spin_.IsWindowEnabled());
}

}  // namespace
}  // namespace pages_test
