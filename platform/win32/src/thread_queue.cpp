#include "thread_queue.h"

#include <map>

#include "window_table.h"

namespace win32 {

namespace {
// Queues live as long as the process: a finished thread's id may come back.
std::map<std::thread::id, ThreadQueue>& Queues() {
  static std::map<std::thread::id, ThreadQueue> queues;
  return queues;
}
}  // namespace

std::mutex& SystemMutex() {
  static std::mutex mutex;
  return mutex;
}

ThreadQueue& QueueOf(std::thread::id thread) { return Queues()[thread]; }

void WakeAllThreads() {
  for (auto& [thread, queue] : Queues()) queue.wake.notify_all();
}

bool ServeSentCall(std::unique_lock<std::mutex>& lock) {
  ThreadQueue& mine = QueueOf(std::this_thread::get_id());
  if (mine.sent.empty()) return false;
  SentCall* call = mine.sent.front();
  mine.sent.pop_front();
  lock.unlock();
  LRESULT result = call->work();
  lock.lock();
  call->result = result;
  call->done = true;
  call->callerWake->notify_all();
  return true;
}

std::thread::id WindowThread(HWND hwnd) {
  std::lock_guard lock(SystemMutex());
  const WindowRecord* record = WindowTable::Instance().FindLocked(hwnd);
  return record ? record->thread : std::thread::id();
}

LRESULT CallOnWindowThread(HWND hwnd, std::function<LRESULT()> work) {
  std::unique_lock lock(SystemMutex());
  const WindowRecord* record = WindowTable::Instance().FindLocked(hwnd);
  if (!record) return 0;
  ThreadQueue& mine = QueueOf(std::this_thread::get_id());
  // The window may be gone by the time its thread gets to the call.
  SentCall call{[hwnd, &work]() -> LRESULT { return IsWindow(hwnd) ? work() : 0; }, 0, false, &mine.wake};
  ThreadQueue& target = QueueOf(record->thread);
  target.sent.push_back(&call);
  target.wake.notify_all();
  // Two threads that send to each other's windows must not wait for ever.
  while (!call.done) {
    if (!ServeSentCall(lock)) mine.wake.wait(lock);
  }
  return call.result;
}

}  // namespace win32
