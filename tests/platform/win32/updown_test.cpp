/*
 * Tests the up-down control through win32::ui::Spin and its messages: stepping, clamping and
 * wrapping, the UDN_DELTAPOS notice to the parent, text in an auto-buddy edit, and the 16-bit
 * forms of range and position. The fixture's parent records each UDN_DELTAPOS in gSeen and returns
 * whatever gAnswer says, so a test sets gAnswer before a press to veto or rescale it. MakeSpin
 * creates the edit first so UDS_AUTOBUDDY picks it up, and leaves the edit's handle in edit_.
 */
#include <gtest/gtest.h>
#include <win32/windows.h>

#include <functional>
#include <vector>

#include "TestWindowClass.h"

namespace {

// One notice as the parent saw it: the position before the press and the requested step. Defaulted
// equality lets a whole sequence be compared at once.
struct DeltaSeen {
  int position;
  int delta;
  bool operator==(const DeltaSeen&) const = default;
};

std::vector<DeltaSeen> gSeen;
// What the parent does with a UDN_DELTAPOS: its answer, and it may change the step.
std::function<LRESULT(NMUPDOWN&)> gAnswer;

// With no gAnswer the result is 0 and the step goes through; a nonzero answer vetoes it. gAnswer
// may also edit iDelta in place, and the spin then moves by the edited step.
LRESULT SpinParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) {
    auto* change = reinterpret_cast<NMUPDOWN*>(lParam);
    if (change->hdr.code == UDN_DELTAPOS) {
      gSeen.push_back({change->iPos, change->iDelta});
      return gAnswer ? gAnswer(*change) : 0;
    }
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class UpDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvtest::RegisterTestWindowClass("SpinParent", SpinParentProc));
    parent_ = CreateWindowExA(0, "SpinParent", "", WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    // Both globals are reset after the parent exists, so nothing logged by an earlier test leaks
    // into the checks.
    gSeen.clear();
    gAnswer = nullptr;
  }
  void TearDown() override { DestroyWindow(parent_); }

  HWND Make(const char* className, int id, DWORD style) {
    return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 50, 14, parent_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  }
  // An edit with a spin button made right after it, as a dialog template lays them out.
  HWND MakeSpin(DWORD style, int lower, int upper, int position) {
    edit_ = Make("Edit", 10, 0);
    HWND spin = Make("msctls_updown32", 11, UDS_AUTOBUDDY | style);
    // The lower bound goes in wParam and the upper in lParam; passing lower above upper gives the
    // inverted range used below.
    SendMessageA(spin, UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
    SendMessageA(spin, UDM_SETPOS32, 0, position);
    return spin;
  }
  static int Position(HWND spin) { return static_cast<int>(SendMessageA(spin, UDM_GETPOS32, 0, 0)); }

  HWND parent_ = nullptr;
  HWND edit_ = nullptr;
};

}  // namespace

TEST_F(UpDownTest, ArrowsStepThePositionAndClampOrWrapAtTheEnds) {
  struct Case {
    DWORD style;
    int lower, upper, start, steps;
    int expected;
  };
  // In the inverted case the range runs from 10 down to 0, so two presses up move 5 to 3.
  const Case cases[] = {
      {0, 0, 10, 5, 2, 7},           // up
      {0, 0, 10, 5, -3, 2},          // down
      {0, 0, 10, 9, 3, 10},          // stops at the upper end
      {0, 0, 10, 1, -3, 0},          // and at the lower end
      {UDS_WRAP, 0, 10, 10, 1, 0},   // wraps past the upper end
      {UDS_WRAP, 0, 10, 0, -1, 10},  // and past the lower end
      {0, 10, 0, 5, 2, 3},           // an inverted range: up lowers the position
  };
  for (const Case& c : cases) {
    HWND spin = MakeSpin(c.style, c.lower, c.upper, c.start);
    EXPECT_TRUE(win32::ui::Spin(spin, c.steps));
    EXPECT_EQ(Position(spin), c.expected)
        << "from " << c.start << " by " << c.steps << " in " << c.lower << ".." << c.upper;
    DestroyWindow(spin);
    DestroyWindow(edit_);
  }
}

TEST_F(UpDownTest, EachPressAsksTheParentWhichMayVetoOrChangeTheStep) {
  HWND spin = MakeSpin(0, 0, 100, 50);
  win32::ui::Spin(spin, 1);
  win32::ui::Spin(spin, -1);
  // iPos is the position before each press: 50 up by 1 gives 51, which is the iPos of the press
  // down.
  EXPECT_EQ(gSeen, (std::vector<DeltaSeen>{{50, 1}, {51, -1}}));

  gAnswer = [](NMUPDOWN&) { return 1; };
  win32::ui::Spin(spin, 3);
  EXPECT_EQ(Position(spin), 50) << "vetoed";

  // The parent scales the step by ten, so one press from 50 lands on 60.
  gAnswer = [](NMUPDOWN& change) {
    change.iDelta *= 10;
    return 0;
  };
  win32::ui::Spin(spin, 1);
  EXPECT_EQ(Position(spin), 60);

  gSeen.clear();
  SendMessageA(spin, UDM_SETPOS32, 0, 20);
  EXPECT_TRUE(gSeen.empty()) << "a program's change is not announced";
}

TEST_F(UpDownTest, ThePositionShowsInTheBuddyOnlyWithSetBuddyInt) {
  HWND quiet = MakeSpin(0, 0, 5000, 0);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(quiet, UDM_GETBUDDY, 0, 0)), edit_) << "the control made before it";
  win32::ui::Spin(quiet, 1);
  EXPECT_EQ(win32::GetWindowTextString(edit_), "");

  // Each MakeSpin overwrites edit_ with a new edit, so edit_ is always the newest spin's buddy.
  // Here 1233 plus one press shows as 1,234, with a thousands separator.
  HWND shown = MakeSpin(UDS_SETBUDDYINT, 0, 5000, 1233);
  win32::ui::Spin(shown, 1);
  EXPECT_EQ(win32::GetWindowTextString(edit_), "1,234");

  HWND plain = MakeSpin(UDS_SETBUDDYINT | UDS_NOTHOUSANDS, 0, 5000, 1234);
  // Setting the position in MakeSpin already wrote the text, before any press.
  EXPECT_EQ(win32::GetWindowTextString(edit_), "1234");
  win32::ui::Type(edit_, "4321");
  EXPECT_EQ(Position(plain), 4321) << "the position is read back from the buddy";
  // With unreadable buddy text, UDM_GETPOS32 sets the BOOL at lParam and UDM_GETPOS reports the
  // error in its high word.
  BOOL error = FALSE;
  win32::ui::Type(edit_, "lots");
  SendMessageA(plain, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error));
  EXPECT_TRUE(error);
  EXPECT_NE(HIWORD(static_cast<DWORD_PTR>(SendMessageA(plain, UDM_GETPOS, 0, 0))), 0);
}

TEST_F(UpDownTest, SixteenBitMessagesAndPositionsOutsideTheRange) {
  HWND spin = Make("msctls_updown32", 12, 0);
  // UDM_SETRANGE packs the upper bound in the low word and the lower in the high word, 16 bits
  // each; UDM_GETRANGE32 gives back -20 sign-extended.
  SendMessageA(spin, UDM_SETRANGE, 0, static_cast<LPARAM>(MAKELONG(static_cast<WORD>(300), static_cast<WORD>(-20))));
  int lower = 0;
  int upper = 0;
  SendMessageA(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
  EXPECT_EQ(lower, -20);
  EXPECT_EQ(upper, 300);
  SendMessageA(spin, UDM_SETPOS, 0, static_cast<LPARAM>(MAKELONG(static_cast<WORD>(-5), 0)));
  // The low word holds the 16-bit position, so the cast to short recovers -5.
  EXPECT_EQ(static_cast<short>(LOWORD(static_cast<DWORD_PTR>(SendMessageA(spin, UDM_GETPOS, 0, 0)))), -5);
  SendMessageA(spin, UDM_SETPOS32, 0, 1000);
  EXPECT_EQ(Position(spin), 300) << "a position outside the range is brought inside";
  EXPECT_EQ(SendMessageA(spin, UDM_GETBUDDY, 0, 0), 0) << "no buddy without UDS_AUTOBUDDY";
}

TEST_F(UpDownTest, AUserCannotPressADisabledOrHiddenSpin) {
  HWND spin = MakeSpin(0, 0, 10, 5);
  EnableWindow(spin, FALSE);
  EXPECT_FALSE(win32::ui::Spin(spin, 1));
  EnableWindow(spin, TRUE);
  ShowWindow(spin, SW_HIDE);
  EXPECT_FALSE(win32::ui::Spin(spin, 1));
  EXPECT_FALSE(win32::ui::Spin(edit_, 1)) << "an edit has no arrows";
  // None of the refused presses moved the position or reached the parent.
  EXPECT_EQ(Position(spin), 5);
  EXPECT_TRUE(gSeen.empty());
}
