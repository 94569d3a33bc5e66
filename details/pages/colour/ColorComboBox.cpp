/*
 * Fills an owner-drawn combo box with COLORREF item data and draws each item as a swatch inset by
 * 3; the selection and focus frames are drawn on their own draw actions.
 */
#include "pages/colour/ColorComboBox.h"

#include <mfc/gdi.h>
#include <win32/sysmetrics.h>

#include "pages/colour/SwatchItem.h"

void CColorComboBox::SetColors(const COLORREF* colors, int count) {
  int selected = GetCurSel();
  ResetContent();
  // A null array adds nothing, leaving the box empty.
  for (int i = 0; colors && i < count; ++i) SendMessage(CB_ADDSTRING, 0, static_cast<LPARAM>(colors[i]));
  if (selected != CB_ERR) SetCurSel(selected);
}

void CColorComboBox::DrawItem(DRAWITEMSTRUCT* draw) {
  switch (draw->itemAction) {
    case ODA_DRAWENTIRE: DrawEntireItem(draw); break;
    case ODA_SELECT: DrawSelectFrame(draw); break;
    case ODA_FOCUS: DrawFocusFrame(draw); break;
    default: break;
  }
}

void CColorComboBox::DrawEntireItem(DRAWITEMSTRUCT* draw) {
  RECT swatch = ShrunkItemRect(*draw, 3);
  // itemData is the COLORREF that SetColors passed with CB_ADDSTRING.
  CDC::FromHandle(draw->hDC)->FillSolidRect(&swatch, static_cast<COLORREF>(draw->itemData));
}

void CColorComboBox::DrawSelectFrame(DRAWITEMSTRUCT* draw) {
  // On deselection the frame is drawn in the window colour, painting over the black one.
  FrameItem(*draw, 1, draw->itemState & ODS_SELECTED ? RGB(0, 0, 0) : GetSysColor(COLOR_WINDOW));
}

void CColorComboBox::DrawFocusFrame(DRAWITEMSTRUCT* draw) {
  FrameItem(*draw, 2, draw->itemState & ODS_FOCUS ? RGB(128, 128, 128) : GetSysColor(COLOR_WINDOW));
}

void CColorComboBox::MeasureItem(MEASUREITEMSTRUCT*) {}

int CColorComboBox::CompareItem(COMPAREITEMSTRUCT*) { return 0; }
