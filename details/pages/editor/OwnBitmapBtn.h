#pragma once
// An edit cell of the fonts grid with a small button at its right edge:
// the text leaves room for the button, which sits vertically centred in
// the cell. What a click on the button does is the subclass's.
#include <objectivegrid/GXChild.h>
#include <objectivegrid/GXControl.h>

#include <memory>
#include <utility>

#include "pages/editor/FontsGrid.h"

namespace kvsettings {

class COwnBitmapBtn : public CGXEditControl {
 public:
  static constexpr int kButtonSize = 15;
  // Every kind of these cells makes its edit part under this id.
  static constexpr UINT kEditPartId = 13;

  // The cell makes its button, of the given kind, with an empty caption.
  template <class Button>
  COwnBitmapBtn(CFontsGrid* grid, std::in_place_type_t<Button>)
      : CGXEditControl(grid, kEditPartId), grid_(grid), button_(std::make_unique<Button>(this)) {}

  // Places the button in the cell.
  void Init(ROWCOL row, ROWCOL col) override;
  RECT GetTextRect(const RECT& cell) const override;
  SIZE CalcSize(HDC dc, ROWCOL row, ROWCOL col) const override;

  CGXButton& Button() const { return *button_; }

 protected:
  CFontsGrid& FontsGrid() const { return *grid_; }

 private:
  CFontsGrid* grid_;
  std::unique_ptr<CGXButton> button_;
};

}  // namespace kvsettings
