#include "pages/colour/ColorButton.h"

#include <mfc/gdi.h>
#include <objectivegrid/GXGridWnd.h>

#include "pages/colour/ColorChangeObserver.h"
#include "pages/colour/ColorString.h"
#include "pages/colour/OwnSECColorWell.h"

namespace kvsettings {

namespace {

COLORREF SwapRedAndBlue(COLORREF color) { return RGB(GetBValue(color), GetGValue(color), GetRValue(color)); }

LPARAM PointParam(POINT point) { return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)); }

}  // namespace

ColorButton::ColorButton(CGXGridWnd* grid)
    : CGXControl(grid, 0), gridWnd_(grid), popup_(new COwnSECColorWell(this)) {
  SetPopup(popup_);
}

ColorButton::~ColorButton() { delete popup_; }

void ColorButton::StoreIfActive() {
  if (IsActive()) Store();
}

// A cell holds the COLORREF number itself; ColorFromString reads it with red
// and blue exchanged, so they are exchanged back.
COLORREF ColorButton::CellColor(ROWCOL row, ROWCOL col) const {
  CGXStyle style = Grid()->LookupStyleRowCol(row, col);
  return SwapRedAndBlue(ColorFromString(static_cast<LPCSTR>(style.GetValue())));
}

BOOL ColorButton::Store() {
  if (!IsActive()) return TRUE;
  COLORREF color = GetColor();
  if (observer_) observer_->OnColorChange(static_cast<int>(GetRow()), static_cast<int>(GetCol()), color);
  TakeAwayFocus();
  return TRUE;
}

void ColorButton::TakeAwayFocus() {
  if (!m_hWnd) return;
  SendMessage(WM_KILLFOCUS, 0, 0);
  UpdateWindow();
}

// Every colour cell moves the one button window onto itself first; only the
// active current cell leaves it shown, every other cell paints its swatch.
void ColorButton::Draw(CDC* dc, RECT rect, ROWCOL row, ROWCOL col, const CGXStyle&, const CGXStyle* standard) {
  if (!m_hWnd) return;
  rect = GetCellRect(row, col, standard);
  MoveWindow(&rect, FALSE);
  Invalidate(TRUE);
  if (row == GetRow() && col == GetCol() && IsActive() && !Grid()->IsPrinting()) {
    ShowWindow(SW_SHOW);
    UpdateWindow();
    if (CWnd::GetFocus() == gridWnd_) SetFocus();
    return;
  }
  COLORREF color = CellColor(row, col);
  Hide();
  UpdateWindow();
  CBrush brush(color);
  dc->FillRect(&rect, &brush);
  UpdateWindow();
}

void ColorButton::Hide() {
  if (!m_hWnd) return;
  MoveWindow(0, 0, 0, 0, FALSE);
  ShowWindow(SW_HIDE);
}

// The popup opens from the button's own click, posted so that it comes after
// the grid has finished with this one.
BOOL ColorButton::OnClick(UINT flags, POINT point, UINT hitState) {
  SetActive(TRUE);
  Refresh();
  RECT cell = GetCellRect(GetRow(), GetCol());
  point.x -= cell.left;
  point.y -= cell.top;
  SetColor(CellColor(GetRow(), GetCol()));
  if (m_hWnd) {
    PostMessageA(m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(point));
    PostMessageA(m_hWnd, WM_LBUTTONUP, MK_LBUTTON, PointParam(point));
  }
  CGXControl::OnClick(flags, point, hitState);
  return TRUE;
}

}  // namespace kvsettings
