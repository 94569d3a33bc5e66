/*
 * Loads and stores a row for an interconnectivity-table object kind. The colour pair comes from
 * the configuration's IctObject attributes, and the lock flags come from the "ICT" + kind
 * setting's read-only list. Store writes the pair back, and Validate always accepts.
 */
#include "pages/colour/MappingICTObject.h"

#include <kvn/AppConfiguration.h>
#include <kvn/ConfigValues.h>

#include <cassert>
#include <string>

namespace kvsettings {

namespace {
// The two kinds whose text colour is kept but not shown.
bool HasTextColumn(const std::string& kind) { return kind != "INVALIDCELL" && kind != "HIGHLIGHT_LAYER"; }
}  // namespace

void CMappingICTObject::Load() {
  NameCell();
  COLORREF color = 0;
  COLORREF textColor = 0;
  // Every kind the page adds is registered; a kind that is not shows its name only.
  if (!Configuration() || !Configuration()->GetIctObjectAttributes(Key(), color, textColor)) {
    // If it returns here, only the name cell has been written and the member colours stay as
    // AddIctObjectRow seeded them.
    assert(false);
    return;
  }
  LoadedValues loaded;
  // Only the read-only flags are used: entry 0 locks the colour cell and entry 1 the text cell.
  GetConfigValues(*Configuration(), "ICT" + Key(), loaded.values, loaded.readonly);

  SetColor(static_cast<int>(color));
  ColorCell(kColorCol, color, loaded.Locked(0));
  SetTextColor(static_cast<int>(textColor));
  if (HasTextColumn(Key())) {
    ColorCell(kTextCol, textColor, loaded.Locked(1));
  } else {
    BlankCell(kTextCol);
  }
  // Object kinds have colours only, so all four style columns are blanked and locked.
  for (ROWCOL col : {kFillStyleCol, kLineStyleCol, kFontCol, kWidthCol}) BlankCell(col);
}

void CMappingICTObject::Store() {
  if (Configuration()) {
    Configuration()->SetIctObjectAttributes(Key(), static_cast<COLORREF>(GetColor()),
                                            static_cast<COLORREF>(GetTextColor()));
  }
}

}  // namespace kvsettings
