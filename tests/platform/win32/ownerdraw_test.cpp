/*
 * Checks owner-drawn list boxes, combo boxes and buttons against an owner window. Its procedure
 * answers measure requests with gOwner.itemHeight, orders compare requests by item data and fills
 * each draw rectangle black, and it records every request and WM_COMMAND code in gOwner. SetUp
 * resets gOwner after creating the owner, and each control is made as a child with id 30. Messages
 * posted to controls act only when Pump drains the queue. The last tests check fixed system
 * colours and metrics and the scripted answers to the colour dialog.
 */
#include <gtest/gtest.h>
#include <win32/windows.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "TestWindowClass.h"

namespace {

// What an owner saw: every measure, compare and draw request, and commands.
struct Owner {
  // Each measure request is answered with this height; tests change it before adding an item.
  UINT itemHeight = 21;
  std::vector<MEASUREITEMSTRUCT> measured;
  std::vector<COMPAREITEMSTRUCT> compared;
  std::vector<DRAWITEMSTRUCT> drawn;
  std::vector<WORD> commands;
  // Orders items by their data, lowest first.
  static int Order(const COMPAREITEMSTRUCT& c) {
    // Answers -1, 0 or 1; for example, data 30 against 10 gives 1.
    return c.itemData1 < c.itemData2 ? -1 : c.itemData1 > c.itemData2 ? 1 : 0;
  }
};
Owner gOwner;

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // The answer is set before the copy is kept, so the recorded struct holds it.
      measure->itemHeight = gOwner.itemHeight;
      gOwner.measured.push_back(*measure);
      return TRUE;
    }
    case WM_COMPAREITEM: {
      auto* compare = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam);
      gOwner.compared.push_back(*compare);
      return Owner::Order(*compare);
    }
    case WM_DRAWITEM: {
      auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      gOwner.drawn.push_back(*draw);
      // The fill puts one GDI call in the control's paint record for each item drawn.
      FillRect(draw->hDC, &draw->rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      return TRUE;
    }
    case WM_COMMAND:
      gOwner.commands.push_back(HIWORD(wParam));
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

class OwnerDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvtest::RegisterTestWindowClass("DrawOwner", OwnerProc));
    owner_ = CreateWindowExA(0, "DrawOwner", "", WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
    // Each test starts with empty records and the default height of 21.
    gOwner = Owner{};
  }
  void TearDown() override { DestroyWindow(owner_); }

  HWND Make(LPCSTR windowClass, DWORD style, int height = 130) {
    return CreateWindowExA(0, windowClass, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 80, height, owner_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(30)), nullptr, nullptr);
  }
  // The lParam is the value added, which is the item data when the control keeps no strings.
  static void Add(HWND list, UINT message, LPARAM data) { SendMessageA(list, message, 0, data); }
  static void Repaint(HWND hwnd) {
    // Invalidating with erase and then updating paints at once, so the draw requests exist when
    // this returns.
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
  }
  // Delivers what was posted, as a modal loop does.
  static void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }

  HWND owner_ = nullptr;
};

}  // namespace

TEST_F(OwnerDrawTest, AFixedListAsksItsHeightOnceAndDrawsEveryItemWithItsData) {
  HWND list = Make("ListBox", LBS_OWNERDRAWFIXED | LBS_NOTIFY);
  // A fixed-height list asks once, when it is created.
  ASSERT_EQ(gOwner.measured.size(), 1u);
  EXPECT_EQ(gOwner.measured[0].CtlType, ODT_LISTBOX);
  EXPECT_EQ(gOwner.measured[0].CtlID, 30u);
  for (LPARAM color : {0x0000FF, 0x00FF00, 0xFF0000}) Add(list, LB_ADDSTRING, color);
  EXPECT_EQ(SendMessageA(list, LB_GETITEMDATA, 1, 0), 0x00FF00) << "no strings: the value is the item's data";
  EXPECT_EQ(SendMessageA(list, LB_GETTEXTLEN, 1, 0), 0);
  SendMessageA(list, LB_SETCURSEL, 2, 0);
  gOwner.drawn.clear();

  Repaint(list);
  ASSERT_EQ(gOwner.drawn.size(), 3u);
  const DRAWITEMSTRUCT& last = gOwner.drawn[2];
  EXPECT_EQ(last.itemAction, ODA_DRAWENTIRE);
  EXPECT_EQ(last.itemState, ODS_SELECTED);
  EXPECT_EQ(last.itemData, 0xFF0000u);
  EXPECT_EQ(last.hwndItem, list);
  // Item 2 starts at 2 × 21 = 42 and ends at 63, across the full 80-pixel width.
  EXPECT_EQ((std::vector<LONG>{last.rcItem.left, last.rcItem.top, last.rcItem.right, last.rcItem.bottom}),
            (std::vector<LONG>{0, 42, 80, 63}));
  EXPECT_EQ(gOwner.drawn[0].itemState, 0u);
  EXPECT_EQ(win32::LastPaintOf(list).calls.size(), 3u) << "the owner drew on the list box's own paint DC";
  // Adding items asked no further heights.
  EXPECT_EQ(gOwner.measured.size(), 1u);
}

TEST_F(OwnerDrawTest, AUsersChoiceRedrawsTheTwoItemsWhoseSelectionChangedThenTellsTheOwner) {
  HWND list = Make("ListBox", LBS_OWNERDRAWFIXED | LBS_NOTIFY);
  for (LPARAM color : {1, 2, 3}) Add(list, LB_ADDSTRING, color);
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  gOwner.drawn.clear();

  ASSERT_TRUE(win32::ui::ChooseListItem(list, 2));
  // The focus came to the list first and drew the focus on item 0.
  std::vector<std::pair<UINT, UINT>> selects;
  for (const DRAWITEMSTRUCT& draw : gOwner.drawn)
    if (draw.itemAction == ODA_SELECT) selects.emplace_back(draw.itemID, draw.itemState);
  // Item 0 is redrawn as deselected (state 0), and item 2 as selected with the focus.
  EXPECT_EQ(selects, (std::vector<std::pair<UINT, UINT>>{{0, 0}, {2, ODS_SELECTED | ODS_FOCUS}}));
  EXPECT_EQ(gOwner.commands, std::vector<WORD>{LBN_SELCHANGE});
  // Item 3 does not exist, so the choice fails.
  EXPECT_FALSE(win32::ui::ChooseListItem(list, 3));
}

TEST_F(OwnerDrawTest, ASortedListWithoutStringsAsksItsOwnerForTheOrder) {
  HWND list = Make("ListBox", LBS_OWNERDRAWFIXED | LBS_SORT);
  // The items are added as 30, 10, 20, and the owner's answers put them in order.
  for (LPARAM value : {30, 10, 20}) Add(list, LB_ADDSTRING, value);
  EXPECT_FALSE(gOwner.compared.empty());
  EXPECT_EQ(gOwner.compared.front().hwndItem, list);
  std::vector<LRESULT> order;
  for (WPARAM i = 0; i < 3; ++i) order.push_back(SendMessageA(list, LB_GETITEMDATA, i, 0));
  EXPECT_EQ(order, (std::vector<LRESULT>{10, 20, 30}));
}

TEST_F(OwnerDrawTest, AVariableListMeasuresEachItem) {
  HWND list = Make("ListBox", LBS_OWNERDRAWVARIABLE);
  // A variable-height list asks nothing at creation.
  EXPECT_TRUE(gOwner.measured.empty());
  gOwner.itemHeight = 12;
  Add(list, LB_ADDSTRING, 7);
  gOwner.itemHeight = 30;
  Add(list, LB_ADDSTRING, 8);
  ASSERT_EQ(gOwner.measured.size(), 2u);
  EXPECT_EQ(gOwner.measured[1].itemData, 8u);
  RECT second;
  SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
  // The second item starts below the first one's 12 pixels and ends 30 pixels lower, at 42.
  EXPECT_EQ(second.top, 12);
  EXPECT_EQ(second.bottom, 42);
}

TEST_F(OwnerDrawTest, AnOwnerDrawnComboBoxDrawsItsSelectedItemInItsEditPart) {
  HWND combo = Make("ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 20);
  // The combo box reports the 21 pixels its owner gave.
  EXPECT_EQ(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0), 21);
  Add(combo, CB_ADDSTRING, 0x808080);
  Add(combo, CB_ADDSTRING, 0x00FFFF);
  SendMessageA(combo, CB_SETCURSEL, 1, 0);
  gOwner.drawn.clear();
  Repaint(combo);
  // Only the selected item, drawn in the edit part, is requested.
  ASSERT_EQ(gOwner.drawn.size(), 1u);
  EXPECT_EQ(gOwner.drawn[0].CtlType, ODT_COMBOBOX);
  EXPECT_EQ(gOwner.drawn[0].itemID, 1u);
  EXPECT_EQ(gOwner.drawn[0].itemData, 0x00FFFFu);
  EXPECT_TRUE(gOwner.drawn[0].itemState & ODS_COMBOBOXEDIT);
}

TEST_F(OwnerDrawTest, AnOwnerDrawnButtonIsDrawnWholeWhenPaintedAndItsFocusWhenTheFocusMoves) {
  HWND button = Make("Button", BS_OWNERDRAW, 40);
  Repaint(button);
  ASSERT_EQ(gOwner.drawn.size(), 1u);
  EXPECT_EQ(gOwner.drawn[0].CtlType, ODT_BUTTON);
  EXPECT_EQ(gOwner.drawn[0].itemAction, ODA_DRAWENTIRE);
  EXPECT_EQ(gOwner.drawn[0].rcItem.right, 80);
  SetFocus(button);
  SetFocus(nullptr);
  // Gaining and losing the focus each give one ODA_FOCUS request; the second one has state 0.
  ASSERT_EQ(gOwner.drawn.size(), 3u);
  EXPECT_EQ(gOwner.drawn[1].itemAction, ODA_FOCUS);
  EXPECT_EQ(gOwner.drawn[1].itemState, ODS_FOCUS);
  EXPECT_EQ(gOwner.drawn[2].itemState, 0u);
  HWND plain = Make("Button", BS_PUSHBUTTON, 40);
  Repaint(plain);
  SetFocus(plain);
  EXPECT_EQ(gOwner.drawn.size(), 3u) << "other buttons draw themselves";
}

namespace {
// Posts a click to the button given at its first WM_USER and notes what it
// had seen when the handler returned.
HWND gPoster = nullptr;
// Starts at 99, so a handler that never ran cannot pass as 0.
std::size_t gCommandsWhenHandled = 99;
LRESULT PosterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) {
    auto button = reinterpret_cast<HWND>(lParam);
    PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    PostMessageA(button, WM_LBUTTONUP, MK_LBUTTON, MAKELPARAM(5, 6));
    // Counted after posting but before any pump, so it shows that posting alone sends no click.
    gCommandsWhenHandled = gOwner.commands.size();
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}
}  // namespace

TEST_F(OwnerDrawTest, PostedMouseMessagesClickAButtonOnlyWhenTheQueueIsPumped) {
  ASSERT_TRUE(kvtest::RegisterTestWindowClass("Poster", PosterProc));
  gPoster = CreateWindowExA(0, "Poster", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HWND button = Make("Button", BS_OWNERDRAW, 40);
  ShowWindow(button, SW_HIDE);  // a hidden button takes the mouse messages it is sent too
  SendMessageA(gPoster, WM_USER, 0, reinterpret_cast<LPARAM>(button));
  EXPECT_EQ(gCommandsWhenHandled, 0u);
  EXPECT_TRUE(gOwner.commands.empty());
  Pump();
  EXPECT_EQ(gOwner.commands, std::vector<WORD>{BN_CLICKED});

  // A release outside the button is no click.
  SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
  // The button is released at x = 500, outside the button, so no BN_CLICKED is added.
  SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(500, 6));
  EXPECT_EQ(gOwner.commands.size(), 1u);
  DestroyWindow(gPoster);
}

TEST(SystemColoursAndMetrics, HaveTheFixedValuesOfAStandardDisplay) {
  struct Case {
    int index;
    COLORREF color;
  } cases[] = {{COLOR_BTNFACE, RGB(212, 208, 200)}, {COLOR_WINDOW, RGB(255, 255, 255)}, {COLOR_WINDOWTEXT, 0},
               {COLOR_BTNTEXT, 0}, {3, 0}};
  // Index 3 has no fixed colour here and answers 0.
  for (const Case& c : cases) EXPECT_EQ(GetSysColor(c.index), c.color) << c.index;
  EXPECT_EQ(COLOR_3DFACE, COLOR_BTNFACE);
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
  // An unknown metric index answers 0.
  EXPECT_EQ(GetSystemMetrics(99), 0);

  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  ASSERT_NE(face, nullptr);
  // Each call answers the same brush.
  EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
  EXPECT_EQ(win32::DescribeGdiObject(face)->color, RGB(212, 208, 200));
  EXPECT_FALSE(DeleteObject(face)) << "a stock brush";
  // An index with no colour gets no brush.
  EXPECT_EQ(GetSysColorBrush(3), nullptr);
}

TEST(CommonColourDialog, TheDriverAnswersAndSeesWhatWasAsked) {
  win32::ScriptedDriver user;
  // Two answers are queued: an accept whose value has a top byte, then a cancel.
  user.AnswerColorDialog({true, 0xFF123456}).AnswerColorDialog({false, 0x00FF00});
  win32::ScopedUiDriver installed(user);
  COLORREF custom[16] = {};
  CHOOSECOLORA request;
  request.rgbResult = RGB(1, 2, 3);
  request.lpCustColors = custom;
  request.Flags = CC_RGBINIT | CC_FULLOPEN;
  ASSERT_TRUE(ChooseColorA(&request));
  // The top byte of the scripted value is dropped.
  EXPECT_EQ(request.rgbResult, 0x00123456u) << "a COLORREF has no top byte";
  request.rgbResult = 7;
  EXPECT_FALSE(ChooseColorA(&request));
  EXPECT_EQ(request.rgbResult, 7u) << "cancelled: unchanged";
  // The third call finds no answer left and counts as a cancel, yet the driver still records it,
  // which makes three.
  EXPECT_FALSE(ChooseColorA(&request)) << "no answer left: cancelled";
  ASSERT_EQ(user.ColorDialogs().size(), 3u);
  EXPECT_EQ(user.ColorDialogs()[0].initialColor, RGB(1, 2, 3));
  EXPECT_EQ(user.ColorDialogs()[0].flags, CC_RGBINIT | CC_FULLOPEN);
}
