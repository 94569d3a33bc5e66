/*
 * Implements the popup colour well as a modal popup window placed below its well button and laid
 * out as an 8 by 5 grid of fixed cells. Track creates the window and runs a modal loop until a
 * click on a cell (OnPick) or WM_CLOSE (OnCancel) ends it, then destroys the window; button_ is
 * set only during that time. Painting, hit testing and PickColor all take cell positions from
 * CellRect, so they agree on where each colour lies.
 */
#include <foundation/popupcolorwell.h>
#include <foundation/wellbutton.h>
#include <mfc/gdi.h>
#include <win32/styles.h>

#include <cstddef>

namespace stingray::foundation {

namespace {

constexpr int kGap = 2;
// Each cell starts 20 pixels after the one before it: 18 for the cell and 2 for the gap.
constexpr int kPitch = SECPopupColorWell::kCellSize + kGap;
constexpr LPCSTR kClassName = "SECPopupColorWell";

RECT CellRect(int index) {
  // Indexes run row by row. Index 9 is column 1 of row 1, so left = 2 + 20 = 22 and top = 22, and
  // the cell spans 22,22 to 40,40.
  int left = kGap + (index % SECPopupColorWell::kColumns) * kPitch;
  int top = kGap + (index / SECPopupColorWell::kColumns) * kPitch;
  return RECT{left, top, left + SECPopupColorWell::kCellSize, top + SECPopupColorWell::kCellSize};
}

int CellAt(int x, int y) {
  // A point in a gap or in the border hits no cell and gives -1.
  for (int index = 0; index < static_cast<int>(SECPopupColorWell::Colors().size()); ++index) {
    RECT cell = CellRect(index);
    if (x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom) return index;
  }
  return -1;
}

}  // namespace

IMPLEMENT_DYNAMIC(SECPopupColorWell, CWnd)

BEGIN_MESSAGE_MAP(SECPopupColorWell, CWnd)
  ON_WM_PAINT()
  ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
  ON_MESSAGE(WM_CLOSE, OnClose)
END_MESSAGE_MAP()

const SECPopupColorWell::Palette& SECPopupColorWell::Colors() {
  static const Palette colors = {
      RGB(0, 0, 0),       RGB(153, 51, 0),   RGB(51, 51, 0),    RGB(0, 51, 0),     RGB(0, 51, 102),
      RGB(0, 0, 128),     RGB(51, 51, 153),  RGB(51, 51, 51),   RGB(128, 0, 0),    RGB(255, 102, 0),
      RGB(128, 128, 0),   RGB(0, 128, 0),    RGB(0, 128, 128),  RGB(0, 0, 255),    RGB(102, 102, 153),
      RGB(128, 128, 128), RGB(255, 0, 0),    RGB(255, 153, 0),  RGB(153, 204, 0),  RGB(51, 153, 102),
      RGB(51, 204, 204),  RGB(51, 102, 255), RGB(128, 0, 128),  RGB(153, 153, 153), RGB(255, 0, 255),
      RGB(255, 204, 0),   RGB(255, 255, 0),  RGB(0, 255, 0),    RGB(0, 255, 255),  RGB(0, 204, 255),
      RGB(153, 51, 102),  RGB(192, 192, 192), RGB(255, 153, 204), RGB(255, 204, 153), RGB(255, 255, 153),
      RGB(204, 255, 204), RGB(204, 255, 255), RGB(153, 204, 255), RGB(204, 153, 255), RGB(255, 255, 255),
  };
  return colors;
}

bool SECPopupColorWell::CellOf(COLORREF color, POINT& centre) {
  for (int index = 0; index < static_cast<int>(Colors().size()); ++index) {
    // The first cell with the colour is the one used.
    if (Colors()[static_cast<std::size_t>(index)] != color) continue;
    RECT cell = CellRect(index);
    // Index 0 spans 2,2 to 20,20, so its centre is 11,11.
    centre = POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    return true;
  }
  return false;
}

void SECPopupColorWell::Track(SECWellButton* button) {
  // A null button does nothing, and so does a popup whose window already exists, so Track cannot
  // start a second loop over the same window.
  if (!button || m_hWnd) return;
  button_ = button;
  win32::RegisterPlainClass(kClassName);
  RECT below;
  button->GetWindowRect(&below);
  // The popup's top-left corner is the button's bottom-left corner in screen coordinates. Its size
  // is the grid plus a trailing gap: 2 + 8*20 = 162 wide and 2 + 5*20 = 102 tall.
  RECT rect{below.left, below.bottom, below.left + kGap + kColumns * kPitch, below.bottom + kGap + kRows * kPitch};
  m_bModalContinue = true;
  if (CreateEx(0, kClassName, "", WS_POPUP | WS_VISIBLE, rect, button, 0)) RunModalLoop();
  m_bModalContinue = false;
  // If CreateEx failed, the loop is skipped. The window is destroyed here only if it still exists,
  // and button_ is cleared after that.
  if (m_hWnd) DestroyWindow();
  button_ = nullptr;
}

void SECPopupColorWell::OnPick(COLORREF color) {
  // The button gets the colour before the loop ends, so Track returns with the button already
  // updated.
  if (button_) button_->SetColor(color);
  Finish();
}

void SECPopupColorWell::OnCancel() { Finish(); }

// A pick and a cancel both end the loop with IDOK, so the result does not tell them apart.
void SECPopupColorWell::Finish() { EndModalLoop(IDOK); }

// Every cell in its colour; the button's present colour framed.
void SECPopupColorWell::OnPaint() {
  CPaintDC dc(this);
  CBrush frame(RGB(0, 0, 0));
  for (int index = 0; index < static_cast<int>(Colors().size()); ++index) {
    RECT cell = CellRect(index);
    COLORREF color = Colors()[static_cast<std::size_t>(index)];
    dc.FillSolidRect(&cell, color);
    // The frame is drawn one pixel outside the cell, inside the 2-pixel gap, so it does not cover
    // the colour.
    if (button_ && button_->GetColor() == color) {
      RECT around{cell.left - 1, cell.top - 1, cell.right + 1, cell.bottom + 1};
      dc.FrameRect(&around, &frame);
    }
  }
}

LRESULT SECPopupColorWell::OnLButtonUp(WPARAM, LPARAM lParam) {
  int index = CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  // Only the button-up picks a colour. A release outside every cell is ignored and the popup stays
  // open.
  if (index >= 0) OnPick(Colors()[static_cast<std::size_t>(index)]);
  return 0;
}

LRESULT SECPopupColorWell::OnClose(WPARAM, LPARAM) {
  OnCancel();
  return 0;
}

namespace ui {

bool PickColor(HWND popup, COLORREF color) {
  auto* well = dynamic_cast<SECPopupColorWell*>(CWnd::FromHandlePermanent(popup));
  POINT centre;
  if (!well || !IsWindowVisible(popup) || !SECPopupColorWell::CellOf(color, centre)) return false;
  // The centre is packed as the client coordinates a mouse message carries, so OnLButtonUp hits
  // the same cell that CellOf found.
  LPARAM point = MAKELPARAM(static_cast<WORD>(centre.x), static_cast<WORD>(centre.y));
  // Sends a button-down and then a button-up, like a real click; the popup acts on the button-up
  // alone.
  SendMessageA(popup, WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageA(popup, WM_LBUTTONUP, 0, point);
  return true;
}

}  // namespace ui

}  // namespace stingray::foundation
