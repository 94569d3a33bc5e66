#pragma once
// The standard style of the editor pages' grids: cells in the window's
// colour, black text, left-aligned and centred vertically.
#include <objectivegrid/GXStyle.h>

namespace kvsettings {

CGXStyle PageGridStyle();

}  // namespace kvsettings
