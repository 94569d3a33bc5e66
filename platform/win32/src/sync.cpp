/*
 * Emulates kernel events and threads as shared KernelObject records in a handle table, all guarded
 * by the system mutex, and implements waiting on them. A thread's record becomes signalled when
 * its start routine returns, so waiting on a thread handle means waiting for it to finish. Wait
 * turns handles into shared pointers, then loops: it checks readiness, and if nothing is ready it
 * sleeps on the calling thread's own queue condition. Every state change calls WakeAllThreads, and
 * each woken waiter checks again. CloseHandle drops the table's reference, joining a finished
 * thread and detaching a running one.
 */
#include <win32/sync.h>
#include <win32/window.h>

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "thread_queue.h"

namespace win32 {
namespace {

// One record serves both events and threads; isThread decides which fields matter and keeps
// SetEvent and ResetEvent away from threads.
struct KernelObject {
  bool isThread = false;
  bool signaled = false;
  bool manualReset = true;
  // Threads only.
  std::thread thread;
  bool suspended = false;
  int priority = THREAD_PRIORITY_NORMAL;
  // Stays STILL_ACTIVE until the start routine returns.
  DWORD exitCode = STILL_ACTIVE;

  // A thread whose handle was never closed goes on alone.
  ~KernelObject() {
    // Destroying a joinable std::thread calls std::terminate, so it is detached here first.
    if (thread.joinable()) thread.detach();
  }
};

using ObjectPtr = std::shared_ptr<KernelObject>;

// Guarded by the system mutex.
struct ObjectTable {
  std::map<HANDLE, ObjectPtr> objects;
  // Each handle is this counter plus 4 at the time it is made, so the first handle is 0x40004 and
  // no value is given out twice.
  UINT_PTR next = 0x40000;
};

ObjectTable& Objects() {
  static ObjectTable table;
  return table;
}

// The caller must hold the system mutex.
HANDLE AddLocked(ObjectPtr object) {
  auto handle = reinterpret_cast<HANDLE>(Objects().next += 4);
  Objects().objects.emplace(handle, std::move(object));
  return handle;
}

// Returns a shared reference, so the object outlives its table entry while a waiter or the thread
// itself still holds it.
ObjectPtr FindLocked(HANDLE handle) {
  auto it = Objects().objects.find(handle);
  return it == Objects().objects.end() ? nullptr : it->second;
}

void ApplyPriority(KernelObject& object) {
  sched_param param{};
  // Only THREAD_PRIORITY_IDLE changes the policy; every other priority maps to SCHED_OTHER with a
  // zero scheduling priority, and the call's result is ignored.
  int policy = object.priority == THREAD_PRIORITY_IDLE ? SCHED_IDLE : SCHED_OTHER;
  pthread_setschedparam(object.thread.native_handle(), policy, &param);
}

// A signalled auto-reset event lets one waiter through.
void Consume(KernelObject& object) {
  // A finished thread and a manual-reset event stay signalled; only an auto-reset event is cleared
  // by the wait that takes it.
  if (!object.isThread && !object.manualReset) object.signaled = false;
}

// The index of the object that ends the wait, `count` for input, -1 for none yet.
int Ready(const std::vector<ObjectPtr>& objects, bool waitAll, DWORD wakeMask) {
  // Called with the system mutex held. With no objects, only input can end the wait.
  int count = static_cast<int>(objects.size());
  if (count > 0) {
    if (waitAll) {
      bool all = true;
      // Every object must be signalled at the same check; only then are all of them consumed and 0
      // returned.
      for (const auto& object : objects) all = all && object->signaled;
      if (all) {
        for (const auto& object : objects) Consume(*object);
        return 0;
      }
    } else {
      // The lowest signalled index wins, and only that object is consumed.
      for (int index = 0; index < count; ++index) {
        if (objects[index]->signaled) {
          Consume(*objects[index]);
          return index;
        }
      }
    }
  }
  // Objects are checked before input, so a signalled object wins over a pending message. For
  // example, with two handles, neither signalled, and a posted message under QS_POSTMESSAGE, the
  // result is 2.
  ThreadQueue& mine = QueueOf(std::this_thread::get_id());
  if ((wakeMask & QS_SENDMESSAGE) && !mine.sent.empty()) return count;
  if ((wakeMask & QS_POSTMESSAGE) && !mine.posted.empty()) return count;
  return -1;
}

DWORD Wait(const HANDLE* handles, DWORD count, bool waitAll, DWORD milliseconds, DWORD wakeMask) {
  std::unique_lock lock(SystemMutex());
  std::vector<ObjectPtr> objects;
  for (DWORD index = 0; index < count; ++index) {
    ObjectPtr object = FindLocked(handles[index]);
    if (!object) return WAIT_FAILED;
    objects.push_back(std::move(object));
  }
  ThreadQueue& mine = QueueOf(std::this_thread::get_id());
  // With 0 milliseconds the first wait_until times out at once, giving one more check and then
  // WAIT_TIMEOUT.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    int ready = Ready(objects, waitAll, wakeMask);
    // Any handle that is not in the table fails the whole wait before it sleeps.
    if (ready >= 0) return WAIT_OBJECT_0 + static_cast<DWORD>(ready);
    if (milliseconds == INFINITE) {
      // The wait releases the mutex while it sleeps; a spurious wakeup only leads to another
      // check.
      mine.wake.wait(lock);
    } else if (mine.wake.wait_until(lock, deadline) == std::cv_status::timeout &&
               Ready(objects, waitAll, wakeMask) < 0) {
      // One last check after the timeout lets a signal that arrived at the deadline win.
      return WAIT_TIMEOUT;
    }
  }
}

// Threads are refused. Every thread is woken so that each waiter checks its objects again.
template <class Change>
BOOL ChangeEvent(HANDLE handle, Change change) {
  std::lock_guard lock(SystemMutex());
  ObjectPtr object = FindLocked(handle);
  if (!object || object->isThread) return FALSE;
  change(*object);
  WakeAllThreads();
  return TRUE;
}

}  // namespace
}  // namespace win32

using win32::ObjectPtr;

HANDLE CreateEventA(void*, BOOL manualReset, BOOL initialState, LPCSTR name) {
  // Named events are not supported and give a null handle; the security attributes are ignored.
  if (name) return nullptr;
  auto event = std::make_shared<win32::KernelObject>();
  event->manualReset = manualReset != FALSE;
  event->signaled = initialState != FALSE;
  std::lock_guard lock(win32::SystemMutex());
  return win32::AddLocked(std::move(event));
}

BOOL SetEvent(HANDLE event) {
  return win32::ChangeEvent(event, [](win32::KernelObject& object) { object.signaled = true; });
}

BOOL ResetEvent(HANDLE event) {
  return win32::ChangeEvent(event, [](win32::KernelObject& object) { object.signaled = false; });
}

// The stack size is ignored. Thread ids come from a counter under the system mutex, starting at
// 1001, and are not stored in the object.
HANDLE CreateThread(void*, std::size_t, LPTHREAD_START_ROUTINE start, void* parameter, DWORD flags, DWORD* threadId) {
  if (!start) return nullptr;
  auto object = std::make_shared<win32::KernelObject>();
  object->isThread = true;
  object->suspended = (flags & CREATE_SUSPENDED) != 0;
  std::lock_guard lock(win32::SystemMutex());
  static DWORD nextId = 1000;
  if (threadId) *threadId = ++nextId;
  // The thread starts while the mutex is held, so its first step blocks until AddLocked has put
  // the object in the table. The captured shared pointer keeps the object alive after CloseHandle.
  object->thread = std::thread([object, start, parameter] {
    {
      // A CREATE_SUSPENDED thread waits on its own queue condition until ResumeThread clears the
      // flag and wakes all threads.
      std::unique_lock started(win32::SystemMutex());
      auto& mine = win32::QueueOf(std::this_thread::get_id());
      while (object->suspended) mine.wake.wait(started);
    }
    // The start routine runs without the lock.
    DWORD code = start(parameter);
    std::lock_guard ended(win32::SystemMutex());
    object->exitCode = code;
    // The exit code and the signal are set under one lock, so a waiter that sees the signal also
    // reads the code.
    object->signaled = true;
    win32::WakeAllThreads();
  });
  return win32::AddLocked(object);
}

DWORD ResumeThread(HANDLE thread) {
  std::lock_guard lock(win32::SystemMutex());
  ObjectPtr object = win32::FindLocked(thread);
  if (!object || !object->isThread) return static_cast<DWORD>(-1);
  // The count is only 0 or 1; resuming a running thread returns 0, and an unknown handle returns
  // -1 cast to DWORD.
  DWORD previous = object->suspended ? 1 : 0;
  object->suspended = false;
  win32::WakeAllThreads();
  return previous;
}

BOOL SetThreadPriority(HANDLE thread, int priority) {
  std::lock_guard lock(win32::SystemMutex());
  ObjectPtr object = win32::FindLocked(thread);
  if (!object || !object->isThread) return FALSE;
  object->priority = priority;
  // The priority is stored in every case but is applied to the system thread only before the
  // thread has finished.
  if (!object->signaled) win32::ApplyPriority(*object);
  return TRUE;
}

int GetThreadPriority(HANDLE thread) {
  std::lock_guard lock(win32::SystemMutex());
  ObjectPtr object = win32::FindLocked(thread);
  // An event or an unknown handle gives 0x7FFFFFFF rather than a priority.
  return object && object->isThread ? object->priority : 0x7FFFFFFF;
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode) {
  std::lock_guard lock(win32::SystemMutex());
  ObjectPtr object = win32::FindLocked(thread);
  if (!object || !object->isThread || !exitCode) return FALSE;
  *exitCode = object->exitCode;
  return TRUE;
}

// A wake mask of 0 means messages never end the wait.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) { return win32::Wait(&object, 1, false, milliseconds, 0); }

// A count of 0 waits only for input or the timeout.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds, DWORD wakeMask) {
  return win32::Wait(handles, count, waitAll != FALSE, milliseconds, wakeMask);
}

BOOL CloseHandle(HANDLE handle) {
  std::thread finished;
  {
    std::lock_guard lock(win32::SystemMutex());
    auto& objects = win32::Objects().objects;
    auto it = objects.find(handle);
    if (it == objects.end()) return FALSE;
    // A finished thread is joined; one still running goes on alone.
    std::thread& thread = it->second->thread;
    // A signalled thread has returned from its start routine. It is moved out so it can be joined
    // after the lock is released; a running thread is detached.
    if (thread.joinable() && it->second->signaled) {
      finished = std::move(thread);
    } else if (thread.joinable()) {
      thread.detach();
    }
    // This drops only the table's reference.
    objects.erase(it);
  }
  if (finished.joinable()) finished.join();
  return TRUE;
}

// A plain sleep: calls sent to this thread's windows are not served during it.
void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
