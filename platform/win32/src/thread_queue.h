#pragma once
// Private: what the threads of the process share under one lock: the window
// table, each thread's queues (posted messages and calls sent to its windows
// from other threads) and the kernel objects. A thread that waits sleeps on
// its own queue's condition; whatever another thread may be waiting for
// wakes it.
#include <win32/window.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace win32 {

std::mutex& SystemMutex();

// Work that another thread asked the window's thread to do, and the caller
// blocked until it is done.
struct SentCall {
  std::function<LRESULT()> work;
  LRESULT result = 0;
  bool done = false;
  std::condition_variable* callerWake = nullptr;
};

struct ThreadQueue {
  std::deque<MSG> posted;
  std::deque<SentCall*> sent;
  std::condition_variable wake;
  std::set<HWND> pendingPaints;  // its windows that need painting, in creation order
};

// With the system mutex held.
ThreadQueue& QueueOf(std::thread::id thread);
void WakeAllThreads();
// Runs the calling thread's first waiting sent call, if there is one,
// without the lock; returns whether it ran one.
bool ServeSentCall(std::unique_lock<std::mutex>& lock);

// The thread that made the window; a default id for no window.
std::thread::id WindowThread(HWND hwnd);

// Carries `work` out on the window's own thread and waits for it, serving
// calls sent to this thread meanwhile; 0 when the window is gone first.
LRESULT CallOnWindowThread(HWND hwnd, std::function<LRESULT()> work);

// Runs `call` on the window's thread, here when that is the calling thread
// (or the window is gone), else there while this thread waits.
template <class Call>
auto OnWindowThread(HWND hwnd, Call call) -> decltype(call()) {
  std::thread::id owner = WindowThread(hwnd);
  if (owner == std::thread::id() || owner == std::this_thread::get_id()) return call();
  decltype(call()) result{};
  CallOnWindowThread(hwnd, [&] {
    result = call();
    return LRESULT{0};
  });
  return result;
}

}  // namespace win32
