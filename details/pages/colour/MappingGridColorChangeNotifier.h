#pragma once
// Passes a colour cell's pick to its mapping grid.
#include "pages/colour/ColorChangeObserver.h"
#include "pages/colour/MappingGrid.h"

namespace kvsettings {

class CMappingGrid::CMappingGridColorChangeNotifier final : public IColorChangeObserver {
 public:
  explicit CMappingGridColorChangeNotifier(CMappingGrid* grid) : grid_(grid) {}
  void OnColorChange(int row, int col, COLORREF color) override { grid_->OnColorChange(row, col, color); }

 private:
  CMappingGrid* grid_;
};

}  // namespace kvsettings
