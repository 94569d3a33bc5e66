// Windows belong to the thread that made them: what other threads send is
// handled there, what they post waits in that thread's queue.
#include <gtest/gtest.h>
#include <win32/windows.h>

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "TestWindowClass.h"

namespace {

// Private message numbers above WM_USER. kAsk is a question answered with twice its wParam, kDone
// ends a pump, and kAskBack is a question passed on to another window.
constexpr UINT kAsk = WM_USER + 1;
constexpr UINT kDone = WM_USER + 2;
constexpr UINT kAskBack = WM_USER + 3;

// What reached the window procedure, on which thread; written only by the
// thread that handles the window's messages.
struct Seen {
  UINT message = 0;
  WPARAM wParam = 0;
  std::thread::id thread;
};
std::vector<Seen> gSeen;
HWND gOther = nullptr;  // the window a kAskBack is passed on to

// Records kAsk, kDone and WM_ENABLE together with the handling thread. It answers kAsk with 2 *
// wParam. It answers kAskBack by sending kAsk with wParam + 1 to gOther and adding 1, so wParam 1
// sends 2, gets 4 and returns 5. Other messages go to DefWindowProcA.
LRESULT ThreadProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kAsk || message == kDone || message == WM_ENABLE) {
    gSeen.push_back({message, wParam, std::this_thread::get_id()});
  }
  if (message == kAsk) return static_cast<LRESULT>(wParam * 2);
  if (message == kAskBack) return SendMessageA(gOther, kAsk, wParam + 1, 0) + 1;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Registers the class on every call and expects that to succeed again. It then makes a top-level
// window or, given a parent, a child whose control ID is id, passed in the menu argument.
HWND MakeWindow(HWND parent = nullptr, int id = 0) {
  EXPECT_TRUE(kvtest::RegisterTestWindowClass("ThreadTest", ThreadProc));
  return CreateWindowExA(0, "ThreadTest", "", parent ? WS_CHILD : 0, 0, 0, 10, 10, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// Handles this thread's messages until `window` is sent or posted kDone.
void PumpUntilDone() {
  MSG msg;
  // GetMessageA returns 0 for WM_QUIT, which also ends the pump.
  while (GetMessageA(&msg, nullptr, 0, 0)) {
    DispatchMessageA(&msg);
    // The check comes after dispatch, so kDone itself reaches the procedure and is recorded.
    if (msg.message == kDone) return;
  }
}

class Threads : public ::testing::Test {
 protected:
  // gSeen is global, so each test clears what earlier tests left in it.
  void SetUp() override { gSeen.clear(); }
};

TEST_F(Threads, SendFromAnotherThreadIsHandledOnTheWindowsThreadWhileTheCallerWaits) {
  HWND window = MakeWindow();
  std::atomic<LRESULT> answer = 0;
  std::thread caller([&] {
    // Blocks until this thread pumps and the procedure answers 21 * 2 = 42.
    answer = SendMessageA(window, kAsk, 21, 0);
    // Posted only after the send has returned, so kDone must be recorded after kAsk.
    PostMessageA(window, kDone, 0, 0);
  });
  PumpUntilDone();
  caller.join();
  EXPECT_EQ(answer, 42) << "the caller gets what the procedure returned";
  ASSERT_EQ(gSeen.size(), 2u);
  EXPECT_EQ(gSeen[0].message, kAsk);
  EXPECT_EQ(gSeen[0].thread, std::this_thread::get_id());
  EXPECT_EQ(gSeen[1].message, kDone) << "the post came after the send had been handled";
  DestroyWindow(window);
}

TEST_F(Threads, PostsFromAnotherThreadWaitInTheWindowThreadsQueueInOrder) {
  HWND window = MakeWindow();
  std::thread poster([&] {
    for (WPARAM n = 1; n <= 3; ++n) EXPECT_TRUE(PostMessageA(window, kAsk, n, 0));
    // No window has the handle 0x1, so the post fails.
    EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(0x1), kAsk, 0, 0)) << "no such window";
  });
  poster.join();
  // The posts are queued, but nothing runs until this thread reads its queue.
  EXPECT_TRUE(gSeen.empty()) << "nothing is handled before the window's thread looks";
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  ASSERT_EQ(gSeen.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Posted in the order 1, 2, 3 and handled in that order.
    EXPECT_EQ(gSeen[i].wParam, i + 1);
    EXPECT_EQ(gSeen[i].thread, std::this_thread::get_id());
  }
  DestroyWindow(window);
}

TEST_F(Threads, WindowOperationsFromAnotherThreadRunOnTheWindowsThread) {
  HWND dialog = MakeWindow();
  // A child with ID 7, so GetDlgItem can find it from the worker.
  HWND field = MakeWindow(dialog, 7);
  SetWindowTextA(field, "typed");
  std::thread worker([&] {
    HWND found = GetDlgItem(dialog, 7);
    EXPECT_EQ(found, field);
    EXPECT_EQ(win32::GetWindowTextString(found), "typed");
    // EnableWindow brings a WM_ENABLE, which the procedure records on this thread, the window's
    // owner.
    EnableWindow(found, FALSE);
    EXPECT_FALSE(IsWindowEnabled(found));
    EXPECT_FALSE(DestroyWindow(found)) << "only the window's own thread may destroy it";
    PostMessageA(dialog, kDone, 0, 0);
  });
  PumpUntilDone();
  worker.join();
  // Two entries: WM_ENABLE, then kDone.
  ASSERT_EQ(gSeen.size(), 2u);
  EXPECT_EQ(gSeen[0].message, WM_ENABLE);
  EXPECT_EQ(gSeen[0].thread, std::this_thread::get_id());
  // The refused DestroyWindow left the field alive.
  EXPECT_TRUE(IsWindow(field));
  DestroyWindow(dialog);
}

TEST_F(Threads, ASendToAWindowDestroyedBeforeItsThreadLooksReturnsZero) {
  HWND window = MakeWindow();
  std::atomic<LRESULT> answer = -1;
  std::thread caller([&] { answer = SendMessageA(window, kAsk, 5, 0); });
  // The send is waiting in this thread's queue once the wait returns.
  ASSERT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_SENDMESSAGE), WAIT_OBJECT_0);
  DestroyWindow(window);
  MSG msg;
  // Peeking lets the waiting send be delivered; the window is gone, so the procedure never sees it
  // and the caller gets 0.
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
  caller.join();
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(gSeen.empty());
  EXPECT_EQ(SendMessageA(window, kAsk, 5, 0), 0) << "a destroyed window answers nothing at once";
}

TEST_F(Threads, ThreadsSendingToEachOthersWindowsHandleTheInnerSendWhileWaiting) {
  HWND mine = MakeWindow();
  gOther = mine;
  // A manual-reset event, initially clear; it is set once the other thread's window exists, so
  // theirs is valid before the send.
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HWND theirs = nullptr;
  std::thread other([&] {
    theirs = MakeWindow();
    SetEvent(ready);
    PumpUntilDone();
    DestroyWindow(theirs);
  });
  ASSERT_EQ(WaitForSingleObject(ready, INFINITE), WAIT_OBJECT_0);
  // Theirs asks mine back while this thread waits for theirs.
  EXPECT_EQ(SendMessageA(theirs, kAskBack, 1, 0), 5);
  // Only the inner kAsk is recorded, since kAskBack is not, and it ran on this thread.
  ASSERT_EQ(gSeen.size(), 1u);
  EXPECT_EQ(gSeen[0].thread, std::this_thread::get_id());
  PostMessageA(theirs, kDone, 0, 0);
  other.join();
  CloseHandle(ready);
  DestroyWindow(mine);
}

// Thread bodies: this one returns 7 at once, and WaitForStop waits on the event passed as its
// argument and then returns 3.
DWORD ReturnSeven(void*) { return 7; }

DWORD WaitForStop(void* stop) {
  WaitForSingleObject(static_cast<HANDLE>(stop), INFINITE);
  return 3;
}

TEST(KernelObjects, AManualResetEventStaysSetAndAnAutoResetOneLetsOneWaiterThrough) {
  HANDLE manual = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // An auto-reset event created signalled: the first wait passes and clears it, and the second
  // times out.
  HANDLE automatic = CreateEventA(nullptr, FALSE, TRUE, nullptr);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
  SetEvent(manual);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);
  ResetEvent(manual);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(CloseHandle(manual));
  EXPECT_TRUE(CloseHandle(automatic));
  // Waiting on a closed handle fails.
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_FAILED);
  // Named events are refused, so the call returns null.
  EXPECT_EQ(CreateEventA(nullptr, TRUE, FALSE, "named"), nullptr);
}

TEST(KernelObjects, AThreadIsSignalledWhenItEndsAndKeepsItsExitCodeAndPriority) {
  HANDLE stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // Created suspended so that its priority can be set and read back before it runs.
  HANDLE thread = CreateThread(nullptr, 0, WaitForStop, stop, CREATE_SUSPENDED, nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_IDLE));
  EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_IDLE);
  // ResumeThread returns the previous suspend count, which is 1 for a thread created suspended.
  EXPECT_EQ(ResumeThread(thread), 1u);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  // The thread is still waiting on stop, so its code is STILL_ACTIVE.
  EXPECT_EQ(code, STILL_ACTIVE);
  SetEvent(stop);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 3u);
  CloseHandle(thread);
  CloseHandle(stop);
}

TEST(KernelObjects, AMessageWaitEndsForAnObjectOrForInput) {
  HANDLE thread = CreateThread(nullptr, 0, ReturnSeven, nullptr, 0, nullptr);
  // The thread ends at once, which signals its handle and gives WAIT_OBJECT_0.
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT), WAIT_OBJECT_0);
  HANDLE never = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // A null window posts to this thread's own queue.
  PostMessageA(nullptr, kAsk, 0, 0);
  // The event never fires, so the queued message ends the wait with WAIT_OBJECT_0 + 1, one past
  // the last handle.
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &never, FALSE, INFINITE, QS_ALLINPUT), WAIT_OBJECT_0 + 1);
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, kAsk);
  // With the message removed and a zero timeout, the wait times out.
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &never, FALSE, 0, QS_ALLINPUT), WAIT_TIMEOUT);
  CloseHandle(never);
  CloseHandle(thread);
}

}  // namespace
