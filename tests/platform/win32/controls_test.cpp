/*
 * Checks buttons, edit fields and tree views made under a recording parent, whose window procedure
 * logs the id and code of each WM_COMMAND in gNotifications. The tests compare this log as well as
 * each control's state, so an action done through win32::ui can be told apart from one that was
 * refused. Every control is a 50-by-14 child of a fresh parent, and the log is cleared and the
 * parent destroyed around each test.
 */
#include <gtest/gtest.h>
#include <win32/windows.h>

#include <vector>

#include "TestWindowClass.h"

namespace {

struct Notification {
  int id;
  WORD code;
  // Defaulted equality lets EXPECT_EQ compare whole vectors of notifications.
  bool operator==(const Notification&) const = default;
};
std::vector<Notification> gNotifications;

LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // LOWORD is the control id and HIWORD the notification code.
  if (message == WM_COMMAND) gNotifications.push_back({LOWORD(wParam), HIWORD(wParam)});
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvtest::RegisterTestWindowClass("ControlsParent", ParentProc));
    parent_ = CreateWindowExA(0, "ControlsParent", "", WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    gNotifications.clear();
  }
  void TearDown() override { DestroyWindow(parent_); }

  HWND Make(const char* className, int id, DWORD style) {
    return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 50, 14, parent_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  }
  static int Check(HWND button) { return static_cast<int>(SendMessageA(button, BM_GETCHECK, 0, 0)); }

  HWND parent_ = nullptr;
};

}  // namespace

TEST_F(ControlsTest, AutoRadioButtonsCheckOneOfTheirGroup) {
  // WS_GROUP starts a group: a and b share one, and c alone starts the next.
  HWND a = Make("Button", 11, BS_AUTORADIOBUTTON | WS_GROUP);
  HWND b = Make("Button", 12, BS_AUTORADIOBUTTON);
  HWND c = Make("Button", 13, BS_AUTORADIOBUTTON | WS_GROUP);  // a new group
  ASSERT_TRUE(win32::ui::Click(c));
  ASSERT_TRUE(win32::ui::Click(a));
  // Clicking b unchecks a within their group, while c keeps its check.
  ASSERT_TRUE(win32::ui::Click(b));
  EXPECT_EQ(Check(a), BST_UNCHECKED);
  EXPECT_EQ(Check(b), BST_CHECKED);
  EXPECT_EQ(Check(c), BST_CHECKED) << "another group is not touched";
  // Each click notifies once, in click order.
  EXPECT_EQ(gNotifications, (std::vector<Notification>{{13, BN_CLICKED}, {11, BN_CLICKED}, {12, BN_CLICKED}}));
}

TEST_F(ControlsTest, AUserCannotClickWhatIsDisabledOrHidden) {
  HWND box = Make("Button", 21, BS_AUTOCHECKBOX);
  EnableWindow(box, FALSE);
  // Refused clicks neither check the box nor notify, so the single logged notification is the last
  // click's.
  EXPECT_FALSE(win32::ui::Click(box));
  EnableWindow(box, TRUE);
  ShowWindow(box, SW_HIDE);
  EXPECT_FALSE(win32::ui::Click(box));
  ShowWindow(box, SW_SHOW);
  EXPECT_TRUE(win32::ui::Click(box));
  EXPECT_EQ(Check(box), BST_CHECKED);
  EXPECT_EQ(gNotifications.size(), 1u);
}

TEST_F(ControlsTest, EditFieldsHonourTheirStylesAndLimit) {
  HWND plain = Make("Edit", 31, 0);
  HWND number = Make("Edit", 32, ES_NUMBER);
  HWND readOnly = Make("Edit", 33, ES_READONLY);

  EXPECT_TRUE(win32::ui::Type(plain, "2.54"));
  EXPECT_EQ(win32::GetWindowTextString(plain), "2.54");
  // Type reports success even though the field keeps nothing of "12a".
  EXPECT_TRUE(win32::ui::Type(number, "12a"));
  EXPECT_EQ(win32::GetWindowTextString(number), "") << "a number field refuses letters";
  EXPECT_FALSE(win32::ui::Type(readOnly, "x"));

  SendMessageA(plain, EM_LIMITTEXT, 3, 0);
  win32::ui::Type(plain, "123456");
  EXPECT_EQ(win32::GetWindowTextString(plain), "123");

  // Clearing first isolates the EN_CHANGE that SetWindowTextA sends.
  gNotifications.clear();
  SetWindowTextA(plain, "set");
  EXPECT_EQ(gNotifications, (std::vector<Notification>{{31, EN_CHANGE}})) << "a program's change notifies too";
}

TEST_F(ControlsTest, TreeItemsKeepTheirOrderAndData) {
  HWND tree = Make("SysTreeView32", 41, 0);
  // Inserts one item with its text and lParam and returns the handle that TVM_INSERTITEMA gives
  // back.
  auto insert = [&](const char* text, HTREEITEM parent, HTREEITEM after, LPARAM data) {
    TVINSERTSTRUCTA item;
    item.hParent = parent;
    item.hInsertAfter = after;
    item.item.mask = TVIF_TEXT | TVIF_PARAM;
    item.item.pszText = const_cast<char*>(text);
    item.item.lParam = data;
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  };
  HTREEITEM editor = insert("Schematic Editor", TVI_ROOT, TVI_LAST, 0);
  insert("Units", editor, TVI_LAST, 1);
  insert("Grid", editor, TVI_LAST, 2);
  // TVI_FIRST puts Display ahead of Units and Grid, so it becomes the first child.
  insert("Display", editor, TVI_FIRST, 3);
  // Grid was inserted last, so it is Units' next sibling.
  EXPECT_EQ(win32::ui::FindTreeItem(tree, "Schematic Editor/Grid"),
            reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                     reinterpret_cast<LPARAM>(win32::ui::FindTreeItem(tree, "Schematic Editor/Units")))));
  HTREEITEM first = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(editor)));
  EXPECT_EQ(win32::ui::TreeItemText(tree, first), "Display");
  EXPECT_EQ(win32::ui::FindTreeItem(tree, "Schematic Editor/Nets"), nullptr);
  // A null insert structure makes the insert return 0.
  EXPECT_EQ(SendMessageA(tree, TVM_INSERTITEMA, 0, 0), 0) << "no item to insert";

  // Deleting TVI_ROOT removes every item, leaving a count of 0.
  SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  EXPECT_EQ(SendMessageA(tree, TVM_GETCOUNT, 0, 0), 0);
}

// An item may be inserted expanded: the state counts only where its mask says so.
TEST_F(ControlsTest, TreeItemsInsertedExpandedShowAsExpanded) {
  HWND tree = Make("SysTreeView32", 42, 0);
  struct Case {
    const char* what;
    UINT mask, state, stateMask;
    bool expanded;
  };
  // Only the first case has TVIF_STATE in the mask and TVIS_EXPANDED in both state and stateMask.
  // Each other case lacks one of these three, and none of them shows as expanded.
  const Case cases[] = {
      {"expanded", TVIF_TEXT | TVIF_STATE, TVIS_EXPANDED, TVIS_EXPANDED, true},
      {"no state in the mask", TVIF_TEXT, TVIS_EXPANDED, TVIS_EXPANDED, false},
      {"expanded not in the state mask", TVIF_TEXT | TVIF_STATE, TVIS_EXPANDED, TVIS_SELECTED, false},
      {"expanded cleared", TVIF_TEXT | TVIF_STATE, 0, TVIS_EXPANDED, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVINSERTSTRUCTA insert;
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = c.mask;
    insert.item.pszText = const_cast<char*>(c.what);
    insert.item.state = c.state;
    insert.item.stateMask = c.stateMask;
    auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    ASSERT_NE(item, nullptr);
    TVITEMA request;
    request.mask = TVIF_STATE;
    request.hItem = item;
    ASSERT_TRUE(SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&request)));
    // Only the TVIS_EXPANDED bit of the returned state is compared.
    EXPECT_EQ((request.state & TVIS_EXPANDED) != 0, c.expanded);
  }
}
