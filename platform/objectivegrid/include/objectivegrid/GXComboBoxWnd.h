#pragma once
// A drop-down list cell that is a combo box window of its own. The grid
// tells it its cell (Init, kept by the cell control part); its items are
// owner-drawn, each as its rectangle filled in a background colour.
#include <mfc/controls.h>
#include <objectivegrid/GXControl.h>

class CGXComboBoxWnd : public CComboBox, public CGXControl {
 public:
  explicit CGXComboBoxWnd(CGXGridCore* grid, UINT id = 0) : CGXControl(grid, id) {}

  // The kit's own item: filled in the window colour.
  void DrawItem(DRAWITEMSTRUCT* draw) override;

 protected:
  // An item filled in the given colour instead; a derived box draws its own
  // items through this.
  void DrawItem(DRAWITEMSTRUCT* draw, COLORREF background);
};
