#include "pages/colour/GridColorComboBox.h"

#include <cstddef>

#include "pages/colour/MappingGrid.h"
#include "pages/colour/SwatchItem.h"

namespace kvsettings {

namespace {
constexpr UINT kItemHeight = 16;
}

BEGIN_MESSAGE_MAP(CColorComboBox, CGXComboBoxWnd)
  ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

CColorComboBox::CColorComboBox(CMappingGrid* grid) : CGXComboBoxWnd(grid), grid_(grid) {}

// Items past the palette have no colour and are left undrawn.
void CColorComboBox::DrawItem(DRAWITEMSTRUCT* draw) {
  if (draw->itemID >= CMappingGrid::kScreenPaletteSize) return;
  CGXComboBoxWnd::DrawItem(draw, CMappingGrid::ScreenPalette()[draw->itemID]);
  if (draw->itemState & ODS_SELECTED) FrameItem(*draw, 0, RGB(0, 0, 0));
}

void CColorComboBox::MeasureItem(MEASUREITEMSTRUCT* measure) { measure->itemHeight = kItemHeight; }

// The row gets the colour of the swatch chosen, not its position.
void CColorComboBox::OnSelChange() {
  int position = GetCurSel();
  if (position < 0 || static_cast<std::size_t>(position) >= CMappingGrid::kScreenPaletteSize) return;
  grid_->OnColorChange(static_cast<int>(GetRow()), static_cast<int>(GetCol()),
                       CMappingGrid::ScreenPalette()[position]);
}

}  // namespace kvsettings
