#include "pending_paints.h"

#include <win32/styles.h>

#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "thread_queue.h"

namespace win32 {

namespace {

// With the system mutex held.
void FileLocked(WindowRecord& record) {
  if (record.paintPending || record.paintParkedAt) return;
  record.paintPending = true;
  QueueOf(record.thread).pendingPaints.insert(record.handle);
}

// The first pending window of this thread after `after`, no newer than
// `newest`, taken out of the pending paints; none when there is none.
HWND TakePendingPaint(HWND after, HWND newest) {
  std::lock_guard lock(SystemMutex());
  std::set<HWND>& pending = QueueOf(std::this_thread::get_id()).pendingPaints;
  auto next = pending.upper_bound(after);
  if (next == pending.end() || std::less<HWND>()(newest, *next)) return nullptr;
  HWND hwnd = *next;
  pending.erase(next);
  if (WindowRecord* record = WindowTable::Instance().FindLocked(hwnd)) record->paintPending = false;
  return hwnd;
}

// The window itself when it is hidden, else the nearest hidden window it
// sits in; none when it shows.
HWND HiddenBy(HWND hwnd) {
  std::lock_guard lock(SystemMutex());
  for (WindowRecord* record = WindowTable::Instance().FindLocked(hwnd); record;
       record = (record->style & WS_CHILD) ? WindowTable::Instance().FindLocked(record->parent) : nullptr) {
    if (!(record->style & WS_VISIBLE)) return record->handle;
  }
  return nullptr;
}

void Park(HWND hwnd, HWND hiddenBy) {
  std::lock_guard lock(SystemMutex());
  WindowRecord* record = WindowTable::Instance().FindLocked(hwnd);
  WindowRecord* hider = WindowTable::Instance().FindLocked(hiddenBy);
  if (!record || !hider || record->paintPending || record->paintParkedAt) return;
  record->paintParkedAt = hiddenBy;
  hider->parkedPaints.push_back(hwnd);
}

}  // namespace

void MarkNeedsPaint(WindowRecord& record) {
  std::lock_guard lock(SystemMutex());
  record.needsPaint = true;
  FileLocked(record);
}

void RefileParkedPaints(WindowRecord& shown) {
  std::lock_guard lock(SystemMutex());
  for (HWND hwnd : std::exchange(shown.parkedPaints, {})) {
    WindowRecord* record = WindowTable::Instance().FindLocked(hwnd);
    if (!record) continue;
    record->paintParkedAt = nullptr;
    if (record->needsPaint) FileLocked(*record);
  }
}

void ForgetPendingPaint(WindowRecord& record) {
  std::lock_guard lock(SystemMutex());
  if (record.paintPending) QueueOf(record.thread).pendingPaints.erase(record.handle);
  if (WindowRecord* hider = WindowTable::Instance().FindLocked(record.paintParkedAt)) {
    std::erase(hider->parkedPaints, record.handle);
  }
  for (HWND hwnd : std::exchange(record.parkedPaints, {})) {
    if (WindowRecord* parked = WindowTable::Instance().FindLocked(hwnd)) parked->paintParkedAt = nullptr;
  }
  record.paintPending = false;
  record.paintParkedAt = nullptr;
}

// Windows made while the pass runs wait for the next one, and a window
// filed again behind the pass's position (painting one invalidated it) is
// painted by the next pass, as a pass over the windows in creation order
// would.
void PaintInvalidWindows() {
  const HWND newest = WindowTable::Instance().LastHandle();
  HWND after = nullptr;
  while (HWND hwnd = TakePendingPaint(after, newest)) {
    after = hwnd;
    WindowRecord* record = Record(hwnd);
    if (!record || !record->needsPaint) continue;
    if (HWND hiddenBy = HiddenBy(hwnd)) {
      Park(hwnd, hiddenBy);
    } else {
      UpdateWindow(hwnd);
    }
  }
}

}  // namespace win32
