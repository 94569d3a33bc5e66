#include "pages/colour/SwatchItem.h"

#include <mfc/gdi.h>

// Every edge moves inward by the given amount. For example, 2 on {0, 0, 20, 10} gives {2, 2, 18,
// 8}.
RECT ShrunkItemRect(const DRAWITEMSTRUCT& draw, int by) {
  const RECT& item = draw.rcItem;
  return RECT{item.left + by, item.top + by, item.right - by, item.bottom - by};
}

void FrameItem(const DRAWITEMSTRUCT& draw, int inset, COLORREF color) {
  RECT frame = ShrunkItemRect(draw, inset);
  CBrush brush(color);
  // FrameRect draws a one-pixel border in the brush's colour and does not fill the inside.
  CDC::FromHandle(draw.hDC)->FrameRect(&frame, &brush);
}
