/*
 * Files grids by name in a map and looks them up; an unknown name yields null.
 */
#include "pages/colour/GridSwitch.h"

void CGridSwitch::Add(const std::string& name, kvsettings::CMappingGrid* grid) { grids_[name] = grid; }

kvsettings::CMappingGrid* CGridSwitch::Get(const std::string& name) const {
  auto found = grids_.find(name);
  return found == grids_.end() ? nullptr : found->second;
}
