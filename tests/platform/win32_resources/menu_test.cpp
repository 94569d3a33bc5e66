// Menus: read from MENU resources, loaded into handles, and tracked as popups
// that the UI driver answers; the right button asks for a context menu.
#include <gtest/gtest.h>
#include <win32/menu.h>
#include <win32/resources.h>
#include <win32/uidriver.h>
#include <win32/windows.h>

#include <string>
#include <utility>
#include <vector>

#include "ScopedThreadLocale.h"
#include "TestWindowClass.h"

namespace {

// Its address finds this program's module for every menu lookup.
const int kAnchor = 0;
HINSTANCE ThisModule() { return win32::ModuleOf(&kAnchor); }

// These ids must match the numbers in the resource script below.
constexpr UINT kMenu = 41000;
constexpr UINT kDelete = 32772;
constexpr UINT kRename = 32773;
constexpr UINT kLocked = 32774;

// Registered once for the program: the module refuses a menu it has.
void RegisterMenus() {
  // The static local runs the registration once per process, however many tests call
  // RegisterMenus.
  static const bool registered = [] {
    win32::RegisterResourceScript(&kAnchor, "menus.rc", R"(
#define IDR_CELL 41000
LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US
IDR_CELL MENU
BEGIN
    POPUP "Cell"
    BEGIN
        MENUITEM "Delete", 32772
        MENUITEM SEPARATOR
        POPUP "More"
        BEGIN
            MENUITEM "Rename", 32773, CHECKED
        END
        MENUITEM "Locked", 32774, GRAYED
    END
END
LANGUAGE LANG_JAPANESE, SUBLANG_DEFAULT
IDR_CELL MENU
BEGIN
    POPUP "セル"
    BEGIN
        MENUITEM "削除", 32772
    END
END
)");
    return true;
  }();
  (void)registered;
}

// gCommands keeps the low word of each WM_COMMAND's wParam. gContextMenus keeps each
// WM_CONTEXTMENU as "receiver from source" together with its point.
std::vector<UINT> gCommands;
std::vector<std::pair<std::string, POINT>> gContextMenus;

LRESULT MenuOwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) gCommands.push_back(LOWORD(static_cast<DWORD_PTR>(wParam)));
  if (message == WM_CONTEXTMENU) {
    gContextMenus.emplace_back(win32::GetWindowTextString(hwnd) + " from " +
                                   win32::GetWindowTextString(reinterpret_cast<HWND>(wParam)),
                               POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  }
  // Passing every message to DefWindowProcA is what sends a child's WM_CONTEXTMENU on to its
  // parent.
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakeWindow(const char* name, HWND parent, DWORD style, int x, int y) {
  EXPECT_TRUE(kvtest::RegisterTestWindowClass("MenuOwner", MenuOwnerProc));
  return CreateWindowExA(0, "MenuOwner", name, style | WS_VISIBLE, x, y, 100, 100, parent, nullptr, nullptr, nullptr);
}

// Dispatches every queued message; posted WM_COMMANDs reach the owner only here.
void PumpPosted() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMenus();
    gCommands.clear();
    gContextMenus.clear();
  }
};

}  // namespace

TEST_F(MenuTest, AMenuResourceLoadsWithItsPopupsInTheThreadsLanguage) {
  HMENU menu = LoadMenuA(ThisModule(), MAKEINTRESOURCEA(kMenu));
  ASSERT_NE(menu, nullptr);
  // The top menu holds only the Cell popup. Cell holds Delete, a separator, the More popup and
  // Locked.
  EXPECT_EQ(GetMenuItemCount(menu), 1);
  HMENU cell = GetSubMenu(menu, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(GetMenuItemCount(cell), 4);
  EXPECT_EQ(GetMenuItemID(cell, 0), kDelete);
  EXPECT_EQ(GetMenuItemID(cell, 1), 0u) << "a separator";
  EXPECT_EQ(GetMenuItemID(cell, 2), static_cast<UINT>(-1)) << "a popup";
  EXPECT_EQ(GetMenuState(cell, kRename, MF_BYCOMMAND), MF_CHECKED) << "found in the nested popup";
  EXPECT_EQ(GetMenuState(cell, kLocked, MF_BYCOMMAND), MF_GRAYED);
  char text[16];
  // The result is the string's length, 6 for "Delete".
  EXPECT_EQ(GetMenuStringA(cell, 0, text, sizeof text, MF_BYPOSITION), 6);
  EXPECT_STREQ(text, "Delete");
  EXPECT_TRUE(DestroyMenu(menu));
  EXPECT_FALSE(IsMenu(cell)) << "popups go with their menu";
  EXPECT_FALSE(DestroyMenu(menu));

  // The locale lasts to the end of the test, so this load picks the Japanese script. The 6 below
  // is the UTF-8 byte length of its two-character text.
  ScopedThreadLocale japanese(kJapanese);
  menu = LoadMenuA(ThisModule(), MAKEINTRESOURCEA(kMenu));
  ASSERT_EQ(GetMenuStringA(GetSubMenu(menu, 0), kDelete, text, sizeof text, MF_BYCOMMAND), 6);
  EXPECT_STREQ(text, "削除");
  DestroyMenu(menu);
  // No menu has id kMenu + 1, so the load fails.
  EXPECT_EQ(LoadMenuA(ThisModule(), MAKEINTRESOURCEA(kMenu + 1)), nullptr);
}

TEST_F(MenuTest, TheDriverPicksFromAPopupAndTheOwnerGetsTheCommandPosted) {
  HWND owner = MakeWindow("owner", nullptr, WS_POPUP, 0, 0);
  HMENU menu = LoadMenuA(ThisModule(), MAKEINTRESOURCEA(kMenu));
  HMENU cell = GetSubMenu(menu, 0);
  win32::ScriptedDriver user;
  // Answers are used in order, one per TrackPopupMenu call; the fourth call finds none left.
  user.AnswerPopupMenu(kDelete).AnswerPopupMenu(kLocked).AnswerPopupMenu(kRename);
  win32::ScopedUiDriver installed(user);

  EXPECT_TRUE(TrackPopupMenu(cell, TPM_LEFTALIGN | TPM_RIGHTBUTTON, 30, 40, 0, owner, nullptr));
  EXPECT_TRUE(gCommands.empty()) << "the command arrives when the queue is pumped";
  PumpPosted();
  EXPECT_EQ(gCommands, std::vector<UINT>{kDelete});

  // The second answer names the grayed Locked item, so the call succeeds but posts no command.
  EXPECT_TRUE(TrackPopupMenu(cell, 0, 0, 0, 0, owner, nullptr)) << "a grayed item cannot be picked";
  EXPECT_EQ(TrackPopupMenu(cell, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), static_cast<BOOL>(kRename));
  PumpPosted();
  EXPECT_EQ(gCommands, std::vector<UINT>{kDelete}) << "a returned command is not posted";
  EXPECT_EQ(TrackPopupMenu(cell, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0) << "unanswered: dismissed";

  // Every tracking call is logged, including the grayed pick and the dismissed one.
  ASSERT_EQ(user.PopupMenus().size(), 4u);
  const win32::PopupMenuRequest& first = user.PopupMenus()[0];
  EXPECT_EQ(first.owner, owner);
  EXPECT_EQ(first.point.x, 30);
  EXPECT_EQ(first.point.y, 40);
  // TPM_LEFTALIGN is zero, so only TPM_RIGHTBUTTON shows in the logged flags.
  EXPECT_EQ(first.flags, TPM_RIGHTBUTTON);
  // Delete, Rename and Locked; neither the separator nor the More popup is listed.
  ASSERT_EQ(first.items.size(), 3u) << "command items only, nested ones included";
  EXPECT_EQ(first.items[1].text, "Rename");
  EXPECT_FALSE(first.items[2].enabled);
  DestroyMenu(menu);
  DestroyWindow(owner);
}

TEST_F(MenuTest, ReleasingTheRightButtonAsksForAContextMenuThatAChildPassesUp) {
  HWND top = MakeWindow("top", nullptr, WS_POPUP, 100, 200);
  HWND child = MakeWindow("child", top, WS_CHILD, 10, 20);
  // The child sits at 10,20 inside top, which sits at 100,200, so the point 5,6 in the child is
  // 115,226 on screen.
  ASSERT_TRUE(win32::ui::RightClick(child, POINT{5, 6}));
  ASSERT_EQ(gContextMenus.size(), 2u);
  // The child answers first. DefWindowProcA then passes the request to top with wParam still
  // naming the child.
  EXPECT_EQ(gContextMenus[0].first, "child from child");
  EXPECT_EQ(gContextMenus[1].first, "top from child") << "the window asked in stays the child";
  EXPECT_EQ(gContextMenus[1].second.x, 115) << "screen coordinates";
  EXPECT_EQ(gContextMenus[1].second.y, 226);
  EnableWindow(top, FALSE);
  EXPECT_FALSE(win32::ui::RightClick(child, POINT{5, 6})) << "out of the user's reach";
  DestroyWindow(top);
}
