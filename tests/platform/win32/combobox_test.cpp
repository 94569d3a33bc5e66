/*
 * Checks the combo box's list behaviour through its messages: sorting, insertion, item data,
 * selection, searching and the user's choice. A parent window class records the notification code
 * of every WM_COMMAND in gCodes, which is cleared at SetUp. The tests can then tell notifications
 * caused by the user from the silence that follows a program's own changes. Each combo is a child
 * of a fresh parent with id 20, and destroying the parent in TearDown destroys the combo with it.
 */
#include <gtest/gtest.h>
#include <win32/windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "TestWindowClass.h"

namespace {

// Holds only HIWORD(wParam), the notification code, in arrival order.
std::vector<WORD> gCodes;

LRESULT ComboParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) gCodes.push_back(HIWORD(wParam));
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class ComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvtest::RegisterTestWindowClass("ComboParent", ComboParentProc));
    parent_ = CreateWindowExA(0, "ComboParent", "", WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    gCodes.clear();
  }
  void TearDown() override { DestroyWindow(parent_); }

  HWND Make(DWORD style) {
    return CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | style, 0, 0, 80, 100, parent_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(20)), nullptr, nullptr);
  }
  static LRESULT Send(HWND combo, UINT message, WPARAM wParam, const char* text) {
    return SendMessageA(combo, message, wParam, reinterpret_cast<LPARAM>(text));
  }
  static std::vector<std::string> Items(HWND combo) {
    std::vector<std::string> items;
    // The count is re-read on each pass; the items do not change during the loop.
    for (WPARAM i = 0; i < static_cast<WPARAM>(SendMessageA(combo, CB_GETCOUNT, 0, 0)); ++i) {
      // The extra character holds the terminator that CB_GETLBTEXT writes, and pop_back removes
      // it.
      std::string text(static_cast<std::size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, i, 0)) + 1, '\0');
      SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
      text.pop_back();
      items.push_back(text);
    }
    return items;
  }

  HWND parent_ = nullptr;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(ComboBoxTest, SortedListsSortAddedItemsButInsertionKeepsItsPlace) {
  HWND combo = Make(CBS_DROPDOWNLIST | CBS_SORT);
  Send(combo, CB_ADDSTRING, 0, "mil");
  // Inches sorts before mil, so it lands at 0 and that index is returned.
  EXPECT_EQ(Send(combo, CB_ADDSTRING, 0, "Inches"), 0);
  Send(combo, CB_ADDSTRING, 0, "cm");
  EXPECT_EQ(Items(combo), (Texts{"cm", "Inches", "mil"})) << "ASCII case does not count";
  // Insertion ignores CBS_SORT: Zulu goes to 0, -1 appends Alpha as index 4, and 9 lies past the
  // end of five items.
  EXPECT_EQ(Send(combo, CB_INSERTSTRING, 0, "Zulu"), 0);
  EXPECT_EQ(Send(combo, CB_INSERTSTRING, static_cast<WPARAM>(-1), "Alpha"), 4);
  EXPECT_EQ(Send(combo, CB_INSERTSTRING, 9, "Far"), CB_ERR);
  EXPECT_EQ(Items(combo), (Texts{"Zulu", "cm", "Inches", "mil", "Alpha"}));
}

TEST_F(ComboBoxTest, ItemDataAndSelectionFollowTheItems) {
  HWND combo = Make(CBS_DROPDOWNLIST);
  for (const char* text : {"Inches", "Mils", "Millimeters"}) Send(combo, CB_ADDSTRING, 0, text);
  // The items get data 40, 41 and 42; index 3 is one past the end, so setting it fails.
  for (WPARAM i = 0; i < 3; ++i) SendMessageA(combo, CB_SETITEMDATA, i, static_cast<LPARAM>(40 + i));
  EXPECT_EQ(SendMessageA(combo, CB_SETITEMDATA, 3, 1), CB_ERR);
  EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 7, 0), CB_ERR);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR) << "nothing selected at first";

  // A drop-down list's text follows its selection.
  EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 2, 0), 2);
  EXPECT_EQ(win32::GetWindowTextString(combo), "Millimeters");
  Send(combo, CB_INSERTSTRING, 0, "Centimeters");
  // Inserting above the selection shifts it from 2 to 3, together with its data 42.
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 3) << "the selection moves with its item";
  EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 3, 0), 42);
  // Deleting returns the number of items left, 3, and deleting the selected item clears both the
  // selection and the text.
  EXPECT_EQ(SendMessageA(combo, CB_DELETESTRING, 3, 0), 3);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR) << "its item is gone";
  EXPECT_EQ(win32::GetWindowTextString(combo), "");
  EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 9, 0), CB_ERR);
  EXPECT_TRUE(gCodes.empty()) << "a program's selection is not announced";

  // The selection is set first, to show that the reset clears it.
  SendMessageA(combo, CB_SETCURSEL, 1, 0);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(ComboBoxTest, SearchesStartAfterTheGivenItemAndWrap) {
  HWND combo = Make(CBS_DROPDOWNLIST);
  for (const char* text : {"Mils", "Millimeters", "Inches", "mils"}) Send(combo, CB_ADDSTRING, 0, text);
  struct Case {
    UINT message;
    WPARAM after;
    const char* text;
    LRESULT found;
  };
  // The list is Mils 0, Millimeters 1, Inches 2 and mils 3. An exact search after 0 skips Mils and
  // finds mils at 3, and one after 3 wraps to 0. Prefix "mil" after 0 finds Millimeters at 1.
  const Case cases[] = {
      {CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "MILS", 0},
      {CB_FINDSTRINGEXACT, 0, "Mils", 3},
      {CB_FINDSTRINGEXACT, 3, "Mils", 0},  // wraps round to the top
      {CB_FINDSTRINGEXACT, 1, "Inches", 2},
      {CB_FINDSTRINGEXACT, 0, "Mil", CB_ERR},
      {CB_FINDSTRING, 0, "mil", 1},
      {CB_FINDSTRING, static_cast<WPARAM>(-1), "In", 2},
      {CB_FINDSTRING, static_cast<WPARAM>(-1), "cm", CB_ERR},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Send(combo, c.message, c.after, c.text), c.found) << c.text << " after " << static_cast<INT_PTR>(c.after);
  }
  // CB_SELECTSTRING matches by prefix like CB_FINDSTRING, then selects its find: "inc" finds
  // Inches at 2.
  EXPECT_EQ(Send(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), "inc"), 2);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 2);
}

TEST_F(ComboBoxTest, TheUsersChoiceSelectsAndTellsTheParent) {
  HWND combo = Make(CBS_DROPDOWNLIST);
  for (const char* text : {"Inches", "Mils"}) Send(combo, CB_ADDSTRING, 0, text);
  EXPECT_TRUE(win32::ui::ChooseComboItem(combo, "Mils"));
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(gCodes, (std::vector<WORD>{CBN_SELCHANGE, CBN_SELENDOK})) << "the choice ends the drop-down with OK";

  // A missing text or a disabled combo is refused without changing the selection or notifying.
  EXPECT_FALSE(win32::ui::ChooseComboItem(combo, "Furlongs"));
  EnableWindow(combo, FALSE);
  EXPECT_FALSE(win32::ui::ChooseComboItem(combo, "Inches"));
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(gCodes.size(), 2u);
}
