#pragma once
// The foundation kit's popup colour well: a palette of colour cells that a
// well button opens below itself. The popup runs until the user picks a
// colour (a click on its cell) or closes it; a pick gives the well button
// the colour. The UI driver acts on the open popup as on any modal window:
// stingray::foundation::ui::PickColor picks, win32::ui::Close closes.
#include <mfc/wnd.h>

#include <array>

namespace stingray::foundation {

class SECWellButton;

class SECPopupColorWell : public CWnd {
  DECLARE_DYNAMIC(SECPopupColorWell)
 public:
  static constexpr int kColumns = 8;
  static constexpr int kRows = 5;
  static constexpr int kCellSize = 18;  // pixels, with a gap of 2 around each cell
  using Palette = std::array<COLORREF, kColumns * kRows>;
  static const Palette& Colors();
  // The centre of a colour's cell in the popup, or false when the palette
  // has no such colour.
  static bool CellOf(COLORREF color, POINT& centre);

  SECPopupColorWell() = default;

  // Opens the popup for `button` and returns when it has closed.
  virtual void Track(SECWellButton* button);
  SECWellButton* GetWellButton() const { return button_; }

 protected:
  // The user picked `color`: the kit gives it to the well button and closes.
  virtual void OnPick(COLORREF color);
  // The popup closes without a pick.
  virtual void OnCancel();

 private:
  void OnPaint();
  LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
  LRESULT OnClose(WPARAM wParam, LPARAM lParam);
  void Finish();

  SECWellButton* button_ = nullptr;

  DECLARE_MESSAGE_MAP()
};

namespace ui {
// The user clicks the cell of `color` in the open popup `popup`; false when
// the window is no open popup well or the palette has no such colour.
bool PickColor(HWND popup, COLORREF color);
}  // namespace ui

}  // namespace stingray::foundation
