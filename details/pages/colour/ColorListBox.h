#pragma once
// A list box of colour swatches: owner-drawn without strings, each item's
// data its COLORREF. The rows fill the box's height in whole rows of at
// least 20 pixels; a selected swatch is framed in black or white, whichever
// stands out from it.
#include <mfc/controls.h>

class CColorListBox : public CListBox {
 public:
  void AddColors(const COLORREF* colors, int count);
  void AddColor(COLORREF color);

  void DrawItem(DRAWITEMSTRUCT* draw) override;
  void MeasureItem(MEASUREITEMSTRUCT* measure) override;
  int CompareItem(COMPAREITEMSTRUCT* compare) override;  // all items compare equal

 private:
  int itemHeight_ = -1;  // computed by the first measuring
};
