#pragma once
// For stand-ins of libraries that promise no thread safety: counts the calls
// that begin while another call is still inside, so tests can check that
// their callers keep them apart.
#include <atomic>

namespace win32 {

class OverlapProbe {
 public:
  class Call {
   public:
    explicit Call(OverlapProbe& probe) : probe_(probe) {
      if (probe_.inside_.fetch_add(1) > 0) ++probe_.overlaps_;
    }
    ~Call() { --probe_.inside_; }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

   private:
    OverlapProbe& probe_;
  };

  int Overlaps() const { return overlaps_; }
  void Reset() { overlaps_ = 0; }

 private:
  std::atomic<int> inside_{0};
  std::atomic<int> overlaps_{0};
};

}  // namespace win32
