#pragma once
// The Objects page's mapping grids by name ("KV", "ICT"), for the page and
// the ICT preview to reach them. It owns none of them. Nothing asks which
// grid was chosen last, so the switch keeps no current grid.
#include <map>
#include <string>

namespace kvsettings {
class CMappingGrid;
}

class CGridSwitch {
 public:
  // Files the grid under the name, replacing one there.
  void Add(const std::string& name, kvsettings::CMappingGrid* grid);
  // The grid of that name, or null.
  kvsettings::CMappingGrid* Get(const std::string& name) const;

 private:
  std::map<std::string, kvsettings::CMappingGrid*> grids_;
};
