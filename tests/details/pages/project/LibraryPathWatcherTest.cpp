// The path watcher on a real library tree: what the user types into the
// Path field reaches the dialog's thread as type, icon and name proposals.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LibraryFixture.h"
#include "pages/project/LibraryCalls.h"
#include "pages/project/LibraryPathWatcher.h"
#include "pages/project/LibraryTypeDetector.h"

namespace {

using kvsettings::CLibraryPathWatcher;
using kvsettings::LibraryWatcherResult;

// One record per watcher message the dialog procedure handled: a copy of the result, the thread
// that handled it, and whether OK was enabled at that moment. Tests can then check both where and
// when a result arrived.
struct Arrived {
  LibraryWatcherResult result;
  std::thread::id thread;
  bool okEnabled = false;
};
// Written by the dialog's procedure, on the dialog's thread only.
std::vector<Arrived> gArrived;

// Takes ownership of the LibraryWatcherResult whose address arrives in lParam and frees it once
// copied; every other message gets default handling. A watcher message that is never dispatched is
// never freed here, which is why the stopping tests check that none is left queued.
LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kvsettings::WM_LIBRARY_WATCHER) {
    std::unique_ptr<LibraryWatcherResult> result(reinterpret_cast<LibraryWatcherResult*>(lParam));
    // IsWindowEnabled is read while the message is handled, so okEnabled records OK's state at the
    // moment the result arrived, not later.
    gArrived.push_back({*result, std::this_thread::get_id(), IsWindowEnabled(GetDlgItem(hwnd, IDOK)) != FALSE});
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The Library dialog's window with the controls the watcher reads.
class LibraryDialogWindow {
 public:
  // `type` counts from 1: entries "1", "2" and "3" are added in order with item data equal to
  // their number, so type 2 selects index 1.
  explicit LibraryDialogWindow(int type) {
    kvtest::RegisterTestWindowClass("LibraryDialogTest", DialogProc);
    dialog_ = CreateWindowExA(0, "LibraryDialogTest", "Library", WS_POPUP | WS_VISIBLE, 0, 0, 300, 120, nullptr,
                              nullptr, nullptr, nullptr);
    Control("Edit", IDC_LIBRARY_PATH, ES_AUTOHSCROLL);
    Control("Edit", IDC_LIBRARY_ALIAS, ES_AUTOHSCROLL);
    HWND typeBox = Control("ComboBox", IDC_LIBRARY_TYPE, CBS_DROPDOWNLIST);
    for (int entry : {1, 2, 3}) {
      LRESULT index = SendMessageA(typeBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(entry).c_str()));
      SendMessageA(typeBox, CB_SETITEMDATA, static_cast<WPARAM>(index), entry);
    }
    SendMessageA(typeBox, CB_SETCURSEL, static_cast<WPARAM>(type - 1), 0);
    Control("Button", IDOK, BS_PUSHBUTTON);
  }
  ~LibraryDialogWindow() { Close(); }

  HWND handle() const { return dialog_; }
  void Type(const std::string& path) { ASSERT_TRUE(win32::ui::Type(GetDlgItem(dialog_, IDC_LIBRARY_PATH), path)); }
  // IsWindow lets the destructor run after an explicit Close without destroying the window a
  // second time.
  void Close() {
    if (IsWindow(dialog_)) DestroyWindow(dialog_);
  }

 private:
  // The id passed as the menu handle becomes the child's control id, which is how GetDlgItem finds
  // these controls.
  HWND Control(const char* className, int id, DWORD style) {
    return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 20, dialog_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  }
  HWND dialog_ = nullptr;
};

class LibraryPathWatcherTest : public ::testing::Test {
 protected:
  // gArrived is global, so each test starts from an empty list.
  void SetUp() override { gArrived.clear(); }

  // Waits for the proposal made for the folder named `folderAlias`.
  const Arrived* ProposalFor(const std::string& folderAlias) {
    // Each pump round rescans every arrival and keeps the last proposal for the folder. nullptr
    // comes back only when PumpUntil's guard runs out, and the pointer refers into gArrived.
    const Arrived* found = nullptr;
    kvtest::PumpUntil([&] {
      for (const Arrived& arrived : gArrived) {
        if (arrived.result.withProposal && arrived.result.folderAlias == folderAlias) found = &arrived;
      }
      return found != nullptr;
    });
    return found;
  }

  kvtest::LibraryTree tree_;
};

TEST_F(LibraryPathWatcherTest, WhatTheUserTypesArrivesOnTheDialogsThreadWithTypeIconAndNames) {
  LibraryDialogWindow dialog(2);
  CLibraryPathWatcher watcher;
  watcher.Start(dialog.handle());
  // Start detects once on its own; with the Path field still empty, that first result proposes
  // nothing.
  ASSERT_TRUE(kvtest::PumpUntil([] { return !gArrived.empty(); }));
  EXPECT_FALSE(gArrived[0].result.withProposal) << "the first detection proposes nothing";
  EXPECT_EQ(gArrived[0].result.outcome.icon, kvsettings::LibraryDetection::kClearIcon) << "an empty Path field";

  // The folder "my  lib " yields the alias "my_lib": a run of blanks becomes one underscore and
  // trailing blanks are dropped.
  dialog.Type(tree_.Path("my  lib "));
  const Arrived* plain = ProposalFor("my_lib");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->thread, std::this_thread::get_id());
  EXPECT_EQ(plain->result.foundAlias, "") << "neither lib.cfg nor the host names it";
  // Type 2 stays selected, so the crossed-out icon is the read-only one.
  EXPECT_EQ(plain->result.outcome.icon, IDI_LIB_READONLY_INVALID);
  EXPECT_TRUE(plain->okEnabled) << "OK is enabled again once the work is done";

  // The trailing backslash is typed on purpose; the proposal still names "cfg".
  dialog.Type(tree_.Path("cfg") + "\\");
  const Arrived* declared = ProposalFor("cfg");
  ASSERT_NE(declared, nullptr);
  EXPECT_EQ(declared->result.foundAlias, "core");

  {
    // The host's table changes only while nobody is inside the library.
    auto lock = kvsettings::LockLibraryCalls();
    pimlib::SetAlias(tree_.Path("mega"), "hostname");
  }
  dialog.Type(tree_.Path("mega"));
  const Arrived* mega = ProposalFor("mega");
  ASSERT_NE(mega, nullptr);
  EXPECT_EQ(mega->result.foundAlias, "hostname");
  // The dialog shows type 2, and a megafile forces type 3.
  EXPECT_EQ(mega->result.outcome.type, 3);
  EXPECT_EQ(mega->result.outcome.icon, IDI_LIB_MEGAFILE);
}

TEST_F(LibraryPathWatcherTest, TheSameTextAgainCausesNoWork) {
  LibraryDialogWindow dialog(1);
  CLibraryPathWatcher watcher;
  watcher.Start(dialog.handle());
  dialog.Type(tree_.Path("plain"));
  ASSERT_NE(ProposalFor("plain"), nullptr);
  dialog.Type(tree_.Path("plain"));
  dialog.Type(tree_.Path("writeable"));
  ASSERT_NE(ProposalFor("writeable"), nullptr);
  // The first result after Start carries no proposal, so exactly two proposals mean the repeated
  // "plain" caused none.
  int proposals = 0;
  for (const Arrived& arrived : gArrived) proposals += arrived.result.withProposal ? 1 : 0;
  EXPECT_EQ(proposals, 2);
}

TEST_F(LibraryPathWatcherTest, StoppingWhileTheWatcherWorksNeverWaitsForEver) {
  // The watcher's first window operations wait for this thread, which is
  // inside Stop at once: Stop answers them while it waits.
  LibraryDialogWindow dialog(1);
  // The path is typed before Start, so the watcher's first detection already has a folder to work
  // on.
  dialog.Type(tree_.Path("writeable"));
  CLibraryPathWatcher watcher;
  watcher.Start(dialog.handle());
  watcher.Stop();
  // Stop is called twice, and the second call must also return.
  watcher.Stop();
  MSG left;
  EXPECT_FALSE(PeekMessageA(&left, dialog.handle(), kvsettings::WM_LIBRARY_WATCHER, kvsettings::WM_LIBRARY_WATCHER,
                            PM_NOREMOVE))
      << "what the dialog never handled is freed";
  // Nothing was dispatched on this thread, so the dialog procedure never ran.
  EXPECT_TRUE(gArrived.empty());
}

TEST_F(LibraryPathWatcherTest, TheDialogClosedWhileTheWatcherRunsEndsItsWork) {
  auto dialog = std::make_unique<LibraryDialogWindow>(1);
  CLibraryPathWatcher watcher;
  watcher.Start(dialog->handle());
  dialog->Type(tree_.Path("writeable"));
  ASSERT_NE(ProposalFor("writeable"), nullptr);
  dialog->Type(tree_.Path("mega"));
  HWND closed = dialog->handle();
  dialog->Close();
  // Arrivals are counted when the dialog closes; draining the queue afterwards must add none.
  std::size_t handled = gArrived.size();
  watcher.Stop();
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, closed, 0, 0, PM_NOREMOVE)) << "what the closed dialog never handled is freed";
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ(gArrived.size(), handled) << "nothing reaches a closed dialog";
}

TEST_F(LibraryPathWatcherTest, TheWatcherAndTheDialogsThreadNeverCallThePathLibraryAtOnce) {
  LibraryDialogWindow dialog(1);
  CLibraryPathWatcher watcher;
  watcher.Start(dialog.handle());
  // Each folder is typed, then detected again from this thread on every pump round until the
  // watcher's result for it arrives. Both threads therefore call the path library as often as they
  // can.
  for (const char* folder : {"plain", "mega", "numbered", "writeable"}) {
    dialog.Type(tree_.Path(folder));
    // The dialog's thread detects too, as a change of the type box does.
    kvtest::PumpUntil([&] {
      kvsettings::DetectLibraryType(tree_.Path(folder), 3);
      return !gArrived.empty() && gArrived.back().result.folderAlias == folder;
    });
  }
  watcher.Stop();
  // OverlappingCalls must stay at zero across all four folders.
  EXPECT_EQ(pimlib::OverlappingCalls(), 0);
}

}  // namespace
