#include "pages/colour/MappingTextLayer.h"

#include "pages/colour/ColorText.h"

namespace kvsettings {

void CMappingTextLayer::SetColor(int color) {
  colour_ = color;
  if (color != -1) SetCellValue(kTextCol, std::to_string(color));
}

// Value 4 has no column in a text row, so it is neither read nor written:
// the stored text stays as it is.
void CMappingTextLayer::Load() {
  LoadedValues loaded = BeginLoad();
  if (!loaded.Has(2)) return;
  LoadColour(loaded, 2, kTextCol, kColorCol);
  if (!loaded.Has(3)) return;
  LoadStyle(loaded, 3, kFillStyleCol, fillStyle_);
  LoadStyle(loaded, 3, kFontCol, font_);
  BlankCell(kLineStyleCol);
  BlankCell(kWidthCol);
}

void CMappingTextLayer::Store() { StoreColorAndStyle(); }

// A scheme entry's text colour is the text's colour.
void CMappingTextLayer::FillCells(std::string, std::string textColorText) {
  colour_ = static_cast<int>(ParseColorText(textColorText));
  ColorCell(kTextCol, static_cast<COLORREF>(colour_), false);
}

}  // namespace kvsettings
