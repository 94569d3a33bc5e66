/*
 * Paints the sample sheet with GDI. Each pen is scoped to one block, so it is deselected when that
 * block ends.
 */
#include "pages/colour/SchematicSample.h"

#include <mfc/gdi.h>

#include "pages/colour/SelectedObject.h"

namespace kvsettings {

namespace {

constexpr int kBorderInset = 3;
constexpr int kGridInset = 4;
// For example, a 100-pixel-wide item gets dots at left+4, 19, 34 and so on up to 94, which is
// seven per row, all below right-4.
constexpr int kGridStep = 15;

void DrawGridDots(CDC& dc, const RECT& item, COLORREF color) {
  for (LONG y = item.top + kGridInset; y < item.bottom - kGridInset; y += kGridStep)
    for (LONG x = item.left + kGridInset; x < item.right - kGridInset; x += kGridStep) dc.SetPixel(x, y, color);
}

// The text colour stays set after the call returns, so each call sets its own.
void DrawText(CDC& dc, int x, int y, const char* text, COLORREF color) {
  dc.SetTextColor(color);
  dc.TextOut(x, y, CString(text));
}

}  // namespace

void DrawSchematicSample(const DRAWITEMSTRUCT& draw, const SchematicSampleColors& colors) {
  if (draw.itemAction != ODA_DRAWENTIRE) return;
  CDC& dc = *CDC::FromHandle(draw.hDC);
  const RECT& item = draw.rcItem;
  // Filled shapes take the background brush, except the net's end dot.
  CSelectedBrush background(dc, colors.background);
  dc.SetBkColor(colors.background);
  // TRANSPARENT keeps each text from painting a filled box behind it.
  dc.SetBkMode(TRANSPARENT);
  dc.Rectangle(&item);  // in the button's own pen: a black outline
  {
    CSelectedPen border(dc, PS_SOLID, 1, colors.border);
    dc.Rectangle(item.left + kBorderInset, item.top + kBorderInset, item.right - kBorderInset,
                 item.bottom - kBorderInset);
  }
  if (colors.grid) DrawGridDots(dc, item, *colors.grid);
  {
    CSelectedPen box(dc, PS_SOLID, 1, colors.box);
    dc.Rectangle(20, 15, 50, 60);
  }
  {
    CSelectedPen pin(dc, PS_SOLID, 1, colors.pin);
    dc.MoveTo(50, 25);
    dc.LineTo(60, 25);
    dc.Ellipse(50, 45, 60, 55);
  }
  {
    CSelectedPen net(dc, PS_SOLID, 1, colors.net);
    dc.MoveTo(60, 25);
    dc.LineTo(90, 25);
    dc.LineTo(90, 45);
    dc.LineTo(120, 45);
    // The dot brush is destroyed before the net pen, so both are deselected in reverse order
    // before the next block.
    CSelectedBrush dot(dc, colors.net);
    dc.Rectangle(115, 40, 125, 50);
  }
  DrawText(dc, 90, 50, "LABEL", colors.label);
  DrawText(dc, 20, 60, "ATTR", colors.attribute);
  DrawText(dc, 20, 80, "TEXT", colors.text);
  // This pen stays selected until the function returns, and the still-selected background brush
  // fills the circle.
  CSelectedPen circle(dc, PS_SOLID, 1, colors.circle);
  dc.Ellipse(60, 70, 80, 90);
}

}  // namespace kvsettings
