#include "pages/editor/GeneralLabel.h"

#include "pages/editor/GeneralGrid.h"

namespace kvsettings {

int CGeneralLabel::Init(int row) {
  row_ = row;
  grid_->ApplyStyle(row_, 2, CGXStyle().SetEnabled(FALSE));
  PlaceLabel(label_, true);
  return row + 1;
}

}  // namespace kvsettings
