#pragma once
// Told of a colour picked in a grid's colour cell.
#include <win32/types.h>

namespace kvsettings {

class IColorChangeObserver {
 public:
  virtual void OnColorChange(int row, int col, COLORREF color) = 0;

 protected:
  ~IColorChangeObserver() = default;
};

}  // namespace kvsettings
