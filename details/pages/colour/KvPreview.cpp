#include "pages/colour/KvPreview.h"

#include "pages/colour/SchematicSample.h"

namespace kvsettings {

// Reads each sample object's colour from the schematic grid's rows by key at each paint and passes
// them to the shared sample drawing. A missing key gives a value-initialised RowColors, whose
// colour is zero, which is black.
void CKvPreview::Draw(DRAWITEMSTRUCT* draw) {
  auto color = [this](const char* key) { return rows_.Find(key).value_or(RowColors{}).color; };
  SchematicSampleColors colors;
  colors.background = color("BACKGROUND_LAYER");
  colors.border = color("BORDER_LAYER");
  colors.grid = color("GRID_LAYER");
  colors.box = color("BOX");
  colors.pin = color("PIN");
  colors.net = color("NET");
  colors.label = color("LABEL");
  colors.attribute = color("ATTRIBUTE");
  colors.text = color("TEXT");
  colors.circle = color("CIRCLE");
  DrawSchematicSample(*draw, colors);
}

}  // namespace kvsettings
