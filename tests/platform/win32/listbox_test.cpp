/*
 * Drives the emulated list box through messages and through the win32::ui click helpers. The
 * parent's procedure records the notification codes it receives in gCodes and each deletion report
 * in gDeleted. SetUp registers the parent class, creates the parent and clears both records, so
 * each test starts empty. Make builds a child with id 30 and adds the texts in order. Clicks are
 * posted, so Pump must run before their effect shows.
 */
#include <gtest/gtest.h>
#include <win32/windows.h>

#include <string>
#include <utility>
#include <vector>

#include "TestWindowClass.h"

namespace {

std::vector<WORD> gCodes;
std::vector<std::pair<UINT, ULONG_PTR>> gDeleted;  // item id, data

LRESULT ListParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The high word of WM_COMMAND's wParam is the notification code.
  if (message == WM_COMMAND) gCodes.push_back(HIWORD(wParam));
  if (message == WM_DELETEITEM) {
    // Each report is checked to come from the list box with id 30 before it is kept.
    auto* deleted = reinterpret_cast<DELETEITEMSTRUCT*>(lParam);
    EXPECT_EQ(deleted->CtlType, ODT_LISTBOX);
    EXPECT_EQ(deleted->CtlID, 30u);
    gDeleted.emplace_back(deleted->itemID, deleted->itemData);
    return TRUE;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Delivers what the driver posted, as a modal loop would.
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvtest::RegisterTestWindowClass("ListParent", ListParentProc));
    parent_ = CreateWindowExA(0, "ListParent", "", WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
    gCodes.clear();
    gDeleted.clear();
  }
  void TearDown() override { DestroyWindow(parent_); }

  // A box 64 pixels high: four items of 16 show at once.
  HWND Make(DWORD style, std::initializer_list<const char*> texts) {
    // A child window takes its id, here 30, through the menu handle.
    HWND list = CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE | style, 10, 10, 120, 64, parent_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(30)), nullptr, nullptr);
    for (const char* text : texts) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    return list;
  }
  static LRESULT Send(HWND list, UINT message, WPARAM wParam, const char* text) {
    return SendMessageA(list, message, wParam, reinterpret_cast<LPARAM>(text));
  }
  static RECT ItemRect(HWND list, WPARAM index) {
    RECT rect{};
    // A valid index answers 1.
    EXPECT_EQ(SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect)), 1);
    return rect;
  }

  HWND parent_ = nullptr;
};

}  // namespace

TEST_F(ListBoxTest, SearchesStartAfterTheGivenItemAndWrap) {
  HWND list = Make(LBS_NOTIFY | LBS_SORT, {"Script", "form", "Form#1", "scripts"});
  struct Case {
    UINT message;
    WPARAM after;
    const char* text;
    LRESULT found;
  };
  // Sorted without regard to case: form, Form#1, Script, scripts.
  const Case cases[] = {
      {LB_FINDSTRING, static_cast<WPARAM>(-1), "FORM", 0},
      {LB_FINDSTRING, 0, "form", 1},
      {LB_FINDSTRING, 1, "form", 0},
      {LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "SCRIPTS", 3},
      {LB_FINDSTRINGEXACT, 0, "Script", 2},
      {LB_FINDSTRINGEXACT, 0, "Scr", LB_ERR},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Send(list, c.message, c.after, c.text), c.found) << c.text << " after " << static_cast<INT_PTR>(c.after);
  }
  // The search starts after item 2, so "s" first matches "scripts" at 3.
  EXPECT_EQ(Send(list, LB_SELECTSTRING, 2, "s"), 3);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 3);
  EXPECT_TRUE(gCodes.empty()) << "a program's selection is not announced";
}

TEST_F(ListBoxTest, TheTopIndexShiftsTheItemsAndPointsFindTheirItem) {
  HWND list = Make(LBS_NOTIFY, {"a", "b", "c", "d", "e", "f"});
  RECT first = ItemRect(list, 0);
  EXPECT_EQ(first.top, 0);
  // The first item's top is 0, so its bottom is the item height.
  const LONG height = first.bottom;
  EXPECT_EQ(first.right, 120);

  EXPECT_EQ(SendMessageA(list, LB_SETTOPINDEX, 2, 0), 0);
  EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 2);
  // With top index 2, item 0 lies two item heights above the box.
  EXPECT_EQ(ItemRect(list, 0).top, -2 * height) << "items above the top lie above the box";
  EXPECT_EQ(ItemRect(list, 3).top, height);
  // Only items 0 to 5 exist, so 6 is refused.
  EXPECT_EQ(SendMessageA(list, LB_SETTOPINDEX, 6, 0), LB_ERR);

  // A point at height + 1 falls in the second visible row, which is item 2 + 1 = 3.
  EXPECT_EQ(SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, static_cast<WORD>(height + 1))), 3);
  // A high word of 1 marks a point outside the box.
  EXPECT_EQ(HIWORD(SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(500, 1))), 1) << "outside the box";
  RECT none;
  EXPECT_EQ(SendMessageA(list, LB_GETITEMRECT, 6, reinterpret_cast<LPARAM>(&none)), LB_ERR);

  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  // Emptying the box puts the top index back to 0.
  EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(ListBoxTest, ClicksSelectAndDoubleClicksTellTheParent) {
  HWND list = Make(LBS_NOTIFY, {"a", "b", "c", "d", "e", "f"});
  ASSERT_TRUE(win32::ui::ClickListItem(list, 1));
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR) << "the click is posted, not yet delivered";
  Pump();
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(GetFocus(), list);
  EXPECT_EQ(gCodes, (std::vector<WORD>{LBN_SELCHANGE}));

  ASSERT_TRUE(win32::ui::ClickListItem(list, 1));
  Pump();
  // The count stays at 1, so a second click sent no second LBN_SELCHANGE.
  EXPECT_EQ(gCodes.size(), 1u) << "a click on the selected item changes nothing";

  ASSERT_TRUE(win32::ui::DoubleClickListItem(list, 5));
  Pump();
  EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 5) << "the item was scrolled into view first";
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 5);
  // The double click adds a selection change and then LBN_DBLCLK.
  EXPECT_EQ(gCodes, (std::vector<WORD>{LBN_SELCHANGE, LBN_SELCHANGE, LBN_DBLCLK}));

  // There is no item 6, and a disabled box refuses the click, so neither helper posts anything and
  // the count stays 3.
  EXPECT_FALSE(win32::ui::ClickListItem(list, 6));
  EnableWindow(list, FALSE);
  EXPECT_FALSE(win32::ui::DoubleClickListItem(list, 0));
  Pump();
  EXPECT_EQ(gCodes.size(), 3u);
}

TEST_F(ListBoxTest, WithoutNotifyTheParentHearsNothing) {
  HWND list = Make(0, {"a", "b"});
  ASSERT_TRUE(win32::ui::DoubleClickListItem(list, 1));
  Pump();
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(gCodes.empty());
}

TEST_F(ListBoxTest, ItemsWithDataAreAnnouncedWhenTheyLeave) {
  HWND list = Make(0, {"a", "b", "c", "d"});
  SendMessageA(list, LB_SETITEMDATA, 1, 11);
  SendMessageA(list, LB_SETITEMDATA, 2, 12);
  SendMessageA(list, LB_SETITEMDATA, 3, 13);
  // The answer is the count left: 4 items less 1.
  EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 1, 0), 3);
  EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 0, 0), 2) << "an item without data goes unannounced";
  EXPECT_EQ(gDeleted, (std::vector<std::pair<UINT, ULONG_PTR>>{{1, 11}}));
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  // By now the box holds c (12) and d (13); reset reports them under their positions at that
  // moment, 0 and 1.
  EXPECT_EQ(gDeleted, (std::vector<std::pair<UINT, ULONG_PTR>>{{1, 11}, {0, 12}, {1, 13}}));

  gDeleted.clear();
  HWND other = Make(LBS_OWNERDRAWFIXED, {});
  // The box has no strings, so the value passed as lParam is kept as the item's data and is
  // reported when the box is destroyed.
  SendMessageA(other, LB_ADDSTRING, 0, 21);  // without strings the value is the data
  DestroyWindow(other);
  EXPECT_EQ(gDeleted, (std::vector<std::pair<UINT, ULONG_PTR>>{{0, 21}}));
}
