/*
 * Clickable parts drawn inside a cell: a release inside a part's rectangle is passed to its owning
 * control, and a button paints a system-coloured face, frame and centred caption.
 */
#include <mfc/gdi.h>
#include <objectivegrid/GXChild.h>
#include <objectivegrid/GXControl.h>
#include <win32/sysmetrics.h>

BOOL CGXChild::LButtonUp(UINT, POINT point) {
  if (point.x < rect_.left || point.x >= rect_.right || point.y < rect_.top || point.y >= rect_.bottom) return FALSE;
  composite_->OnClickedButton(this);
  return TRUE;
}

void CGXButton::Draw(CDC* dc, BOOL) {
  RECT face = GetRect();
  dc->FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
  CBrush frame(GetSysColor(COLOR_BTNTEXT));
  dc->FrameRect(&face, &frame);
  dc->DrawText(GetText(), &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
