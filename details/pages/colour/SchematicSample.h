#pragma once
// The small sample sheet that both colour pages paint into their preview
// button: a framed sheet, a box with a pin, a net ending in a dot, three
// texts and a circle, at fixed places whatever the button's size.
#include <win32/messages.h>

#include <optional>

namespace kvsettings {

struct SchematicSampleColors {
  COLORREF background = 0;
  COLORREF border = 0;
  std::optional<COLORREF> grid;  // a lattice of dots every 15 pixels, when given
  COLORREF box = 0;
  COLORREF pin = 0;
  COLORREF net = 0;
  COLORREF label = 0;
  COLORREF attribute = 0;
  COLORREF text = 0;
  COLORREF circle = 0;
};

// Paints only when the whole item is to be drawn: a focus or selection
// change of the button leaves the picture as it is. Every pen and brush made
// here is deselected and deleted before it returns.
void DrawSchematicSample(const DRAWITEMSTRUCT& draw, const SchematicSampleColors& colors);

}  // namespace kvsettings
