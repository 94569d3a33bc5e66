#pragma once
// A combo box of colour swatches: owner-drawn without strings, each item's
// data its COLORREF. A whole-item draw fills the swatch; the selection and
// the focus are drawn as frames of their own, on their own draw actions.
#include <mfc/controls.h>

class CColorComboBox : public CComboBox {
 public:
  // Replaces the items, keeping the selected position when there is one
  // (which the box refuses when the new list is shorter).
  void SetColors(const COLORREF* colors, int count);

  void DrawItem(DRAWITEMSTRUCT* draw) override;
  void MeasureItem(MEASUREITEMSTRUCT* measure) override;  // the height the box has
  int CompareItem(COMPAREITEMSTRUCT* compare) override;    // all items compare equal

 private:
  void DrawEntireItem(DRAWITEMSTRUCT* draw);
  void DrawSelectFrame(DRAWITEMSTRUCT* draw);
  void DrawFocusFrame(DRAWITEMSTRUCT* draw);
};
