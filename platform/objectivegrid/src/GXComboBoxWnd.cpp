/*
 * Draws a drop-down list item by filling its rectangle with a background, by default the system
 * window colour.
 */
#include <mfc/gdi.h>
#include <objectivegrid/GXComboBoxWnd.h>
#include <win32/sysmetrics.h>

void CGXComboBoxWnd::DrawItem(DRAWITEMSTRUCT* draw) { DrawItem(draw, GetSysColor(COLOR_WINDOW)); }

void CGXComboBoxWnd::DrawItem(DRAWITEMSTRUCT* draw, COLORREF background) {
  CDC::FromHandle(draw->hDC)->FillSolidRect(&draw->rcItem, background);
}
