/*
 * Tests a template list box inside a dialog. CListDialog binds it through DDX, adds three items at
 * init, and appends each selection change and double-click to events. PreTranslateMessage can
 * swallow the list's double-click before it is dispatched, so the list box never sends LBN_DBLCLK.
 * The last test drives CListBox directly on a plain window.
 */
#include <gtest/gtest.h>
#include <mfc/afxwin.h>

#include <string>
#include <vector>

#include "test_resource.h"

namespace {

// A dialog with a list box from its template. It may take double-clicks on
// the selected item for itself before the list box sees them, as a page that
// opens an item's editor does.
class CListDialog : public CDialog {
 public:
  CListDialog() : CDialog(IDD_LIST) {}

  CListBox m_list;
  bool interceptDoubleClicks = false;
  std::vector<std::string> events;

 protected:
  // Only the list is bound.
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_LIST, m_list); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    for (const char* text : {"Form#0", "Form#1", "Script#0"}) m_list.AddString(text);
    return TRUE;
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    // Only the list's own double-clicks are caught. Returning TRUE keeps the message from being
    // dispatched.
    if (interceptDoubleClicks && msg->message == WM_LBUTTONDBLCLK && msg->hwnd == m_list.m_hWnd) {
      events.push_back("intercepted");
      return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
  }

 private:
  void OnSelChange() {
    CString text;
    // Reads the text of the item just selected.
    m_list.GetText(m_list.GetCurSel(), text);
    events.push_back("selected " + std::string(text));
  }
  void OnDoubleClick() { events.push_back("double-clicked " + std::to_string(m_list.GetCurSel())); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListDialog, CDialog)
  ON_LBN_SELCHANGE(IDC_LIST, OnSelChange)
  ON_LBN_DBLCLK(IDC_LIST, OnDoubleClick)
END_MESSAGE_MAP()

}  // namespace

// Clicking item 2 selects "Script#0". The double-click on item 1 first selects it and then reports
// index 1.
TEST(ListDialog, ATemplateListBoxIsMadeAndTheUsersClicksReachTheDialog) {
  win32::ScriptedDriver driver;
  driver.Then([](HWND modal) {
          HWND list = win32::ui::Find(modal, IDC_LIST);
          ASSERT_EQ(win32::GetClassNameString(list), "ListBox");
          EXPECT_TRUE(win32::ui::ClickListItem(list, 2));
        })
      .Then([](HWND modal) { EXPECT_TRUE(win32::ui::DoubleClickListItem(win32::ui::Find(modal, IDC_LIST), 1)); })
      .Then([](HWND modal) { win32::ui::Click(win32::ui::Find(modal, IDOK)); });
  win32::ScopedUiDriver installed(driver);

  CListDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"selected Script#0", "selected Form#1", "double-clicked 1"}));
}

// The first click of the double-click still selects Form#0, but the double-click message itself is
// intercepted.
TEST(ListDialog, APreTranslatedDoubleClickNeverReachesTheListBox) {
  win32::ScriptedDriver driver;
  driver.Then([](HWND modal) { EXPECT_TRUE(win32::ui::DoubleClickListItem(win32::ui::Find(modal, IDC_LIST), 0)); })
      .Then([](HWND modal) { win32::ui::Click(win32::ui::Find(modal, IDOK)); });
  win32::ScopedUiDriver installed(driver);

  CListDialog dialog;
  dialog.interceptDoubleClicks = true;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"selected Form#0", "intercepted"}));
}

// FindString is a case-insensitive prefix search that starts after the given index, so with start
// 0 "alpha" is skipped and "Alphabet" at 2 is found. With start -1 the search covers every item.
// SetTopIndex returns 0 on success.
TEST(ListDialog, TheWrapperReadsTextsSearchesAndScrolls) {
  HWND window = CreateWindowExA(0, "ListBox", "", WS_VISIBLE, 0, 0, 100, 32, nullptr, nullptr, nullptr, nullptr);
  CListBox list;
  ASSERT_TRUE(list.SubclassWindow(window));
  for (const char* text : {"alpha", "beta", "Alphabet"}) list.AddString(text);
  CString text;
  list.GetText(2, text);
  EXPECT_STREQ(text, "Alphabet");
  list.GetText(7, text);
  EXPECT_STREQ(text, "") << "no such item";
  EXPECT_EQ(list.GetTextLen(1), 4);
  EXPECT_EQ(list.FindString(0, "ALPHA"), 2);
  EXPECT_EQ(list.FindStringExact(-1, "BETA"), 1);
  EXPECT_EQ(list.SelectString(-1, "be"), 1);
  EXPECT_EQ(list.GetCurSel(), 1);
  EXPECT_EQ(list.SetTopIndex(1), 0);
  EXPECT_EQ(list.GetTopIndex(), 1);
  RECT second;
  list.GetItemRect(1, &second);
  BOOL outside = TRUE;
  // The point lies inside item 1's rect, so it maps to 1 and outside is cleared.
  EXPECT_EQ(list.ItemFromPoint(POINT{3, second.top + 1}, outside), 1u);
  EXPECT_FALSE(outside);
  list.DestroyWindow();
}
