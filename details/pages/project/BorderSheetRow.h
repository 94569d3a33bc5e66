#pragma once
// One row of the Borders grid: the sheet size it shows. Its two symbols
// live only in the row's grid cells.
#include <objectivegrid/GXStyle.h>

#include <string>

namespace kvsettings {

class CBordersGrid;
class CProjectConfiguration;

struct BorderSheetRow {
  ROWCOL number = 0;  // the grid row it shows
  std::string sheetId;
  CBordersGrid* grid = nullptr;
  CProjectConfiguration* context = nullptr;
  std::string label;
};

}  // namespace kvsettings
