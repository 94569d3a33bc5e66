#pragma once
// Fills a grid in one batch: while it lives the grid's update is locked, so
// the cells set draw nothing; when it ends the grid paints once, at once. A
// batch inside another leaves the paint to the outer one.
#include <objectivegrid/GXGridCore.h>

namespace kvsettings {

class CGridUpdateBatch {
 public:
  explicit CGridUpdateBatch(CGXGridCore& grid) : grid_(grid), wasLocked_(grid.LockUpdate(TRUE)) {}
  ~CGridUpdateBatch() {
    grid_.LockUpdate(wasLocked_);
    if (!wasLocked_) grid_.Redraw(GX_UPDATENOW);
  }
  CGridUpdateBatch(const CGridUpdateBatch&) = delete;
  CGridUpdateBatch& operator=(const CGridUpdateBatch&) = delete;

 private:
  CGXGridCore& grid_;
  BOOL wasLocked_;
};

}  // namespace kvsettings
