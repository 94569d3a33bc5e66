#include "pages/colour/ColorListBox.h"

#include <mfc/gdi.h>

#include "pages/colour/SwatchItem.h"

namespace {

constexpr int kMinimumRowHeight = 20;

// Black on light swatches, white on dark ones.
COLORREF SelectionFrameFor(COLORREF color) {
  int brightness = GetRValue(color) + GetGValue(color) + GetBValue(color);
  return brightness >= 353 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

}  // namespace

void CColorListBox::AddColors(const COLORREF* colors, int count) {
  for (int i = 0; colors && i < count; ++i) AddColor(colors[i]);
}

void CColorListBox::AddColor(COLORREF color) {
  SendMessage(LB_ADDSTRING, 0, static_cast<LPARAM>(color));
}

void CColorListBox::MeasureItem(MEASUREITEMSTRUCT* measure) {
  if (itemHeight_ < 0) {
    RECT client;
    GetClientRect(&client);
    int height = client.bottom - client.top;
    auto rows = static_cast<int>(height / static_cast<double>(kMinimumRowHeight));
    // A box lower than one row gets a row of the least height.
    itemHeight_ = rows > 0 ? height / rows : kMinimumRowHeight;
  }
  measure->itemHeight = static_cast<UINT>(itemHeight_);
}

void CColorListBox::DrawItem(DRAWITEMSTRUCT* draw) {
  CDC& dc = *CDC::FromHandle(draw->hDC);
  auto color = static_cast<COLORREF>(draw->itemData);
  if (draw->itemAction & ODA_DRAWENTIRE) dc.FillSolidRect(&draw->rcItem, color);
  bool selected = (draw->itemState & ODS_SELECTED) != 0;
  if (selected && (draw->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) FrameItem(*draw, 0, SelectionFrameFor(color));
  // Unselected: the frame in the swatch's own colour wipes the old one out.
  if (!selected && (draw->itemAction & ODA_SELECT)) FrameItem(*draw, 0, color);
}

int CColorListBox::CompareItem(COMPAREITEMSTRUCT*) { return 0; }
