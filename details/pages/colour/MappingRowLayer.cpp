/*
 * Loads and stores a display layer's row, where value 0 is the colour, value 1 the fill style and
 * value 2 the line style, and the font and width cells are left blank.
 */
#include "pages/colour/MappingRowLayer.h"

namespace kvsettings {

void CMappingRowLayer::Load() {
  LoadedValues loaded = BeginLoad();
  // Load stops at the first missing value, so a setting with only a colour leaves the style cells
  // untouched.
  if (!loaded.Has(0)) return;
  LoadColour(loaded, 0, kColorCol, kTextCol);
  if (!loaded.Has(1)) return;
  LoadStyle(loaded, 1, kFillStyleCol, fillStyle_);
  BlankCell(kFontCol);
  if (!loaded.Has(2)) return;
  LoadStyle(loaded, 2, kLineStyleCol, lineStyle_);
  BlankCell(kWidthCol);
}

void CMappingRowLayer::Store() {
  WriteColor(0, static_cast<COLORREF>(GetColor()));
  // A style of -1 is not written, so the stored value keeps its old text.
  if (int fillStyle = GetFillStyle(); fillStyle != -1) WriteValue(1, std::to_string(fillStyle));
  if (int lineStyle = GetLineStyle(); lineStyle != -1) WriteValue(2, std::to_string(lineStyle));
}

}  // namespace kvsettings
