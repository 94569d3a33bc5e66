/*
 * Implements the well button. The colour lives behind the virtual SetWellValue/GetWellValue pair.
 * A click, reflected back as BN_CLICKED, runs the popup's modal Track. DrawItem paints the colour
 * as a framed swatch.
 */
#include <foundation/popupcolorwell.h>
#include <foundation/wellbutton.h>
#include <mfc/gdi.h>

namespace stingray::foundation {

IMPLEMENT_DYNAMIC(SECWellButton, SECOwnerDrawButton)

BEGIN_MESSAGE_MAP(SECWellButton, SECOwnerDrawButton)
  ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

BOOL SECWellButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id, DWORD) {
  // The options argument is accepted but not used, so every well is created as the plain
  // owner-drawn button.
  return SECOwnerDrawButton::Create(caption, style, rect, parent, id);
}

void SECWellButton::SetColor(COLORREF color) {
  SetWellValue(color);
  // Before the window exists, only the value is stored; once it exists, the swatch is also
  // repainted.
  if (m_hWnd) Invalidate();
}

void SECWellButton::SetWellValue(DWORD value) { m_dwWellValue = value; }
DWORD SECWellButton::GetWellValue() const { return m_dwWellValue; }

void SECWellButton::DrawItem(DRAWITEMSTRUCT* draw) {
  // Only full redraws paint; focus and selection changes leave the face as it was.
  if (!draw || !(draw->itemAction & ODA_DRAWENTIRE)) return;
  CDC* dc = CDC::FromHandle(draw->hDC);
  // The swatch is inset 3 pixels on every side, so an item of 0,0 to 40,20 gives 3,3 to 37,17.
  RECT well{draw->rcItem.left + 3, draw->rcItem.top + 3, draw->rcItem.right - 3, draw->rcItem.bottom - 3};
  dc->FillSolidRect(&well, GetColor());
  CBrush frame(RGB(0, 0, 0));
  dc->FrameRect(&well, &frame);
}

void SECWellButton::OnClicked() {
  // Track returns only after the popup closes, so any picked colour is already set when this
  // handler ends.
  if (popup_) popup_->Track(this);
}

}  // namespace stingray::foundation
