/*
 * Records each help call in a process-wide list under a mutex instead of showing help.
 * TakeHelpCalls hands the whole list over and leaves it empty.
 */
#include <helplink/olh.h>

#include <mutex>
#include <utility>

namespace {

struct Record {
  std::mutex mutex;
  std::vector<helplink::HelpCall> calls;
};

Record& TheRecord() {
  static Record record;
  return record;
}

}  // namespace

int OlhHelpCall(const char* book, const char* topic, int flags) {
  Record& record = TheRecord();
  std::lock_guard lock(record.mutex);
  // A null book or topic is recorded as empty text.
  record.calls.push_back({book ? book : "", topic ? topic : "", flags});
  return 0;
}

namespace helplink {

std::vector<HelpCall> TakeHelpCalls() {
  Record& record = TheRecord();
  std::lock_guard lock(record.mutex);
  // The exchange happens under the lock, so a concurrent call lands either in this batch or in the
  // next one.
  return std::exchange(record.calls, {});
}

}  // namespace helplink
