#pragma once
// The mapping grid's drop-down colour cell (not the plain colour box of the
// same name outside the namespace): its items are the swatches of the screen
// palette, 16 pixels high, a selected one framed in black. Choosing an item
// gives its colour to the row of the cell, as a pick in the colour cell does.
// The Objects page does not use it.
#include <objectivegrid/GXComboBoxWnd.h>

namespace kvsettings {

class CMappingGrid;

class CColorComboBox : public CGXComboBoxWnd {
 public:
  explicit CColorComboBox(CMappingGrid* grid);

  void DrawItem(DRAWITEMSTRUCT* draw) override;
  void MeasureItem(MEASUREITEMSTRUCT* measure) override;

 protected:
  void OnSelChange();

 private:
  CMappingGrid* grid_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
