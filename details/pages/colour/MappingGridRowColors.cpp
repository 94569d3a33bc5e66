/*
 * Fetches the named grid afresh on each Find, then the row by key; a missing grid or row gives no
 * colours. The colour passes through GetDrawColor, and the text colour is returned as stored.
 */
#include "pages/colour/MappingGridRowColors.h"

#include "pages/colour/MappingGrid.h"
#include "pages/colour/MappingRow.h"

namespace kvsettings {

std::optional<RowColors> CMappingGridRowColors::Find(const std::string& key) const {
  CMappingGrid* grid = grids_.Get(gridName_);
  CMappingRow* row = grid ? grid->GetRowByKey(key) : nullptr;
  if (!row) return std::nullopt;
  return RowColors{grid->GetDrawColor(static_cast<COLORREF>(row->GetColor())), static_cast<COLORREF>(row->GetTextColor())};
}

}  // namespace kvsettings
