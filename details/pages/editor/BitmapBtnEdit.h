#pragma once
// The fonts grid's cell with an edit button: a click on the button edits
// the mapping of the grid's current cell.
#include "pages/editor/OwnBitmapBtn.h"

namespace kvsettings {

// The edit button draws no face of its own.
class CEditButton : public CGXButton {
 public:
  using CGXButton::CGXButton;
  void Draw(CDC*, BOOL) override {}
};

class CBitmapBtnEdit : public COwnBitmapBtn {
 public:
  static constexpr WORD kControlId = 13;

  explicit CBitmapBtnEdit(CFontsGrid* grid);
  void OnClickedButton(CGXChild* child) override;
};

}  // namespace kvsettings
