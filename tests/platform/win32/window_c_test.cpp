// The C door to message boxes, top-level window lookup, WM_COPYDATA and the
// console stand-in.
#include <gtest/gtest.h>
#include <win32/uidriver.h>
#include <win32/window_c.h>
#include <win32/windows.h>

#include <string>

#include "TestWindowClass.h"

namespace {

// Holds the last WM_COPYDATA payload, the dwData tag and the bytes, copied out while the message
// is handled.
struct Copied {
  ULONG_PTR data = 0;
  std::string bytes;
};
Copied gCopied;

LRESULT CollectingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    gCopied = {copy->dwData, std::string(static_cast<const char*>(copy->lpData), copy->cbData)};
    return 1;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Registers the class on every call, so registering a class that already exists must also succeed.
HWND MakeWindow(const char* title, HWND parent, DWORD style) {
  EXPECT_TRUE(kvtest::RegisterTestWindowClass("Collecting", CollectingProc));
  return CreateWindowExA(0, "Collecting", title, style, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
}

}  // namespace

TEST(KvWindowC, FindsOnlyTopLevelWindowsByClassAndTitle) {
  HWND top = MakeWindow("I/O Window", nullptr, WS_POPUP);
  HWND child = MakeWindow("Child Title", top, WS_CHILD);
  // A null class name matches a window of any class.
  EXPECT_EQ(kvFindWindow(nullptr, "I/O Window"), top);
  EXPECT_EQ(kvFindWindow("Collecting", "I/O Window"), top);
  EXPECT_EQ(kvFindWindow("Other", "I/O Window"), nullptr);
  EXPECT_EQ(kvFindWindow(nullptr, "Child Title"), nullptr) << "child windows are not top-level";
  EXPECT_NE(child, nullptr);
  DestroyWindow(top);
  EXPECT_EQ(kvFindWindow(nullptr, "I/O Window"), nullptr);
}

TEST(KvWindowC, SendsTheBytesByCopyData) {
  HWND top = MakeWindow("collector", nullptr, WS_POPUP);
  const char text[] = "hello";
  // sizeof text is 6, so the trailing NUL travels with the five letters. The 1 is the collector's
  // own return value passed back.
  EXPECT_EQ(kvSendCopyData(top, 5700, text, sizeof text), 1);
  EXPECT_EQ(gCopied.data, 5700u);
  EXPECT_EQ(gCopied.bytes, std::string(text, sizeof text));
  DestroyWindow(top);
}

TEST(KvWindowC, MessageBoxesGoThroughTheDriver) {
  win32::ScriptedDriver driver;
  win32::ScopedUiDriver installed(driver);
  driver.AnswerMessageBox(IDOK);
  // The scripted answer becomes the box's result, and the driver logs the text and type it was
  // given.
  EXPECT_EQ(kvMessageBox("text", nullptr, 0x2010), IDOK);
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, "text");
  EXPECT_EQ(driver.MessageBoxes()[0].type, 0x2010u);
}

TEST(KvWindowC, TheConsoleCanBeTakenAwayForATest) {
  EXPECT_EQ(kvHasConsole(), 1);
  kvSetHasConsole(0);
  EXPECT_EQ(kvHasConsole(), 0);
  // Restored so that later tests find the console present again.
  kvSetHasConsole(1);
  EXPECT_EQ(kvHasConsole(), 1);
}
