#pragma once
// Releases a grid's read-only lock for as long as it lives, so the program
// can write read-only cells; the lock is restored as it was.
#include <objectivegrid/GXGridCore.h>

namespace kvsettings {

class CReadOnlyUnlock {
 public:
  explicit CReadOnlyUnlock(CGXGridCore& grid) : param_(*grid.GetParam()), locked_(param_.IsLockReadOnly()) {
    param_.SetLockReadOnly(FALSE);
  }
  ~CReadOnlyUnlock() { param_.SetLockReadOnly(locked_); }
  CReadOnlyUnlock(const CReadOnlyUnlock&) = delete;
  CReadOnlyUnlock& operator=(const CReadOnlyUnlock&) = delete;

 private:
  CGXGridParam& param_;
  BOOL locked_;
};

}  // namespace kvsettings
