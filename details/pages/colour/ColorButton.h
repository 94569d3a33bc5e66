#pragma once
// The mapping grid's colour cell: a cell paints its colour (the value text,
// a COLORREF number) as a swatch; a click on the current cell lays the one
// well button window over it and opens the popup colour well on the cell's
// colour. A pick is told to the listener; the cell itself is written by the
// listener's owner.
#include <foundation/wellbutton.h>
#include <objectivegrid/GXControl.h>

class CGXGridWnd;

namespace kvsettings {

class COwnSECColorWell;
class IColorChangeObserver;

class ColorButton : public stingray::foundation::SECWellButton, public CGXControl {
 public:
  explicit ColorButton(CGXGridWnd* grid);
  ~ColorButton() override;

  void SetColorChangeObserver(IColorChangeObserver* observer) { observer_ = observer; }
  // Reports a pick still held by an active cell.
  void StoreIfActive();

  BOOL Store() override;
  void Draw(CDC* dc, RECT rect, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standard) override;
  void Hide() override;
  using CGXControl::OnClick;
  BOOL OnClick(UINT flags, POINT point, UINT hitState) override;

 private:
  COLORREF CellColor(ROWCOL row, ROWCOL col) const;
  void TakeAwayFocus();

  CGXGridWnd* gridWnd_;
  COwnSECColorWell* popup_;
  IColorChangeObserver* observer_ = nullptr;
};

}  // namespace kvsettings
