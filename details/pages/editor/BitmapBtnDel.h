#pragma once
// The fonts grid's cell with a delete button: a click on the button
// removes the mapping of the current row, as the Delete key does.
#include "pages/editor/OwnBitmapBtn.h"

namespace kvsettings {

// The delete button draws no face of its own.
class CDellButton : public CGXButton {
 public:
  using CGXButton::CGXButton;
  void Draw(CDC*, BOOL) override {}
};

class CBitmapBtnDel : public COwnBitmapBtn {
 public:
  static constexpr WORD kControlId = 12;

  explicit CBitmapBtnDel(CFontsGrid* grid);
  void OnClickedButton(CGXChild* child) override;
};

}  // namespace kvsettings
