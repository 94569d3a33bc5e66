#pragma once
// The row colours of one of the Objects page's mapping grids, by key, as the
// previews read them: the grid is fetched from the page's grid switch at
// each lookup, so a preview follows every pick and load.
#include <optional>
#include <string>
#include <utility>

#include "pages/colour/GridSwitch.h"
#include "pages/colour/RowColors.h"

namespace kvsettings {

class CMappingGridRowColors : public IRowColorSource {
 public:
  CMappingGridRowColors(const CGridSwitch& grids, std::string gridName) : grids_(grids), gridName_(std::move(gridName)) {}
  std::optional<RowColors> Find(const std::string& key) const override;

 private:
  const CGridSwitch& grids_;
  std::string gridName_;
};

}  // namespace kvsettings
