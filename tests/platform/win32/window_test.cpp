/*
 * Tests the window manager's bookkeeping: the order of destroy messages over parents, children and
 * owned popups; activation notices; that handles are unique; visibility and coordinates taken from
 * parents; registered message numbers; and which windows a paint pass reaches. RecordingProc logs
 * destroy and activation messages with the window's title into gEvents, and PaintRecordingProc
 * logs WM_PAINT into gPaints. Each test therefore names its windows and compares the logged
 * sequence, clearing the log itself before the step it checks.
 */
#include <gtest/gtest.h>
#include <win32/windows.h>

#include <string>
#include <vector>

#include "TestWindowClass.h"

namespace {

std::vector<std::string> gEvents;

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY || message == WM_NCDESTROY) {
    gEvents.push_back((message == WM_DESTROY ? "destroy " : "ncdestroy ") + win32::GetWindowTextString(hwnd));
  }
  if (message == WM_NCACTIVATE) gEvents.push_back((wParam ? "active " : "inactive ") + win32::GetWindowTextString(hwnd));
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Defaults to WS_CHILD; a null parent with style 0 gives a plain top-level window.
HWND MakeWindow(const char* name, HWND parent, DWORD style = WS_CHILD) {
  EXPECT_TRUE(kvtest::RegisterTestWindowClass("Recording", RecordingProc));
  return CreateWindowExA(0, "Recording", name, style, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
}

}  // namespace

TEST(Window, DestroyTellsAParentBeforeItsChildrenAndFinishesTheChildrenFirst) {
  gEvents.clear();
  HWND top = MakeWindow("top", nullptr, 0);
  HWND child = MakeWindow("child", top);
  MakeWindow("grandchild", child);
  HWND popup = MakeWindow("popup", top, WS_POPUP);
  EXPECT_EQ(GetParent(popup), top) << "a popup's parent is its owner";
  EXPECT_EQ(win32::GetChildren(top), std::vector<HWND>{child}) << "owned popups are not children";

  ASSERT_TRUE(DestroyWindow(top));
  // The owned popup goes first and completely. Then WM_DESTROY runs from top down to the
  // grandchild, and WM_NCDESTROY climbs back up, so each window's last message comes after all of
  // its children's.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"destroy popup", "ncdestroy popup", "destroy top", "destroy child",
                                               "destroy grandchild", "ncdestroy grandchild", "ncdestroy child",
                                               "ncdestroy top"}));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(SendMessageA(child, WM_GETTEXTLENGTH, 0, 0), 0) << "a stale handle is harmless";
  // A second destroy of the same handle fails.
  EXPECT_FALSE(DestroyWindow(top));
}

TEST(Window, ActivationTellsTheWindowThatLosesItAndThenTheOneThatGainsIt) {
  HWND first = MakeWindow("first", nullptr, WS_POPUP);
  HWND second = MakeWindow("second", nullptr, WS_POPUP);
  gEvents.clear();
  SetActiveWindow(first);
  // SetActiveWindow returns the window that was active before the call.
  EXPECT_EQ(SetActiveWindow(second), first);
  // Activating the window that is already active sends nothing; the fourth logged event comes from
  // the direct WM_NCACTIVATE below.
  SetActiveWindow(second);
  EXPECT_EQ(SendMessageA(first, WM_NCACTIVATE, FALSE, 0), TRUE) << "the default goes on with the change";
  EXPECT_EQ(gEvents, (std::vector<std::string>{"active first", "inactive first", "active second", "inactive first"}));
  DestroyWindow(first);
  DestroyWindow(second);
  // With both windows gone, no window is active.
  EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST(Window, HandlesAreNeverReused) {
  HWND first = MakeWindow("a", nullptr, 0);
  DestroyWindow(first);
  HWND second = MakeWindow("b", nullptr, 0);
  EXPECT_NE(first, second);
  EXPECT_FALSE(IsWindow(first));
  DestroyWindow(second);
}

TEST(Window, VisibilityAndTheRectangleFollowTheParents) {
  HWND top = MakeWindow("top", nullptr, WS_POPUP);
  HWND child = MakeWindow("child", top, WS_CHILD | WS_VISIBLE);
  EXPECT_FALSE(IsWindowVisible(child)) << "a hidden parent hides its children";
  ShowWindow(top, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(child));
  MoveWindow(top, 100, 50, 300, 200, FALSE);
  MoveWindow(child, 10, 20, 30, 40, FALSE);
  // The child's screen rectangle adds its offset to the parent's: 100 + 10 = 110 and 50 + 20 = 70.
  // With no border, the client area is the full 30 by 40.
  RECT screen;
  GetWindowRect(child, &screen);
  EXPECT_EQ(screen.left, 110);
  EXPECT_EQ(screen.top, 70);
  RECT client;
  GetClientRect(child, &client);
  EXPECT_EQ(client.right, 30);
  EXPECT_EQ(client.bottom, 40);
  DestroyWindow(top);
}

TEST(Window, RegisteredMessagesAreOneNumberPerName) {
  UINT first = RegisterWindowMessageA("KvGridMessage");
  // Registered messages are numbered from 0xC000 up, above the fixed message numbers.
  EXPECT_GE(first, 0xC000u);
  EXPECT_EQ(RegisterWindowMessageA("kvgridmessage"), first) << "names compare without regard to case";
  EXPECT_NE(RegisterWindowMessageA("AnotherMessage"), first);
  // An empty name is refused with 0.
  EXPECT_EQ(RegisterWindowMessageA(""), 0u);
}

TEST(Window, UnknownClassesAndParentsAreRefused) {
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  HWND gone = MakeWindow("gone", nullptr, 0);
  DestroyWindow(gone);
  // A destroyed window's handle is refused as a parent, so nothing is created.
  EXPECT_EQ(MakeWindow("orphan", gone), nullptr);
}

namespace {

std::vector<std::string> gPaints;

LRESULT PaintRecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) gPaints.push_back(win32::GetWindowTextString(hwnd));
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakePaintedWindow(const char* name, HWND parent, DWORD style) {
  EXPECT_TRUE(kvtest::RegisterTestWindowClass("PaintRecording", PaintRecordingProc));
  return CreateWindowExA(0, "PaintRecording", name, style, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
}

// A paint pass paints what is invalid and shows, in creation order; what is
// invalid but hidden (itself or by a window it sits in) waits until it shows.
TEST(Window, APaintPassPaintsInvalidShownWindowsAndKeepsHiddenOnesForWhenTheyShow) {
  HWND top = MakePaintedWindow("top", nullptr, WS_VISIBLE);
  HWND page = MakePaintedWindow("page", top, WS_CHILD);
  HWND control = MakePaintedWindow("control", page, WS_CHILD | WS_VISIBLE);
  HWND hidden = MakePaintedWindow("hidden", top, WS_CHILD);
  gPaints.clear();
  win32::PaintInvalidWindows();
  // Only top is both invalid and shown. page is hidden, which also keeps control waiting, and
  // hidden is hidden itself.
  EXPECT_EQ(gPaints, std::vector<std::string>{"top"});

  gPaints.clear();
  win32::PaintInvalidWindows();
  InvalidateRect(control, nullptr, FALSE);
  // control is invalid again, but its page is still hidden, so this pass paints nothing.
  win32::PaintInvalidWindows();
  EXPECT_TRUE(gPaints.empty()) << "nothing was left to paint, and the control's page is hidden";

  ShowWindow(page, SW_SHOW);
  win32::PaintInvalidWindows();
  // Showing page releases both page and control, the parent before its child.
  EXPECT_EQ(gPaints, (std::vector<std::string>{"page", "control"}));

  gPaints.clear();
  ShowWindow(hidden, SW_SHOW);
  ShowWindow(page, SW_HIDE);
  InvalidateRect(control, nullptr, FALSE);
  // This pass paints hidden, which is now shown. It skips control, whose page was hidden again.
  win32::PaintInvalidWindows();
  SetWindowLongPtrA(page, GWL_STYLE, GetWindowLongPtrA(page, GWL_STYLE) | WS_VISIBLE);
  // WS_VISIBLE set through the style counts as showing. page itself is not painted again because
  // nothing invalidated it after its last paint.
  win32::PaintInvalidWindows();
  EXPECT_EQ(gPaints, (std::vector<std::string>{"hidden", "control"})) << "a style that shows the page shows it too";
  DestroyWindow(top);
}

TEST(Window, AWindowDestroyedWhileWaitingForItsPaintIsForgotten) {
  HWND top = MakePaintedWindow("top", nullptr, 0);
  HWND child = MakePaintedWindow("child", top, WS_CHILD | WS_VISIBLE);
  HWND other = MakePaintedWindow("other", top, WS_CHILD | WS_VISIBLE);
  win32::PaintInvalidWindows();  // both wait on the hidden top
  DestroyWindow(child);
  gPaints.clear();
  ShowWindow(top, SW_SHOW);
  win32::PaintInvalidWindows();
  // child was destroyed while it waited, so only top and other are painted.
  EXPECT_EQ(gPaints, (std::vector<std::string>{"top", "other"}));
  DestroyWindow(other);
  DestroyWindow(top);
}

}  // namespace
