#pragma once
// The row of a display layer (a Layer setting: colour, fill style, line
// style).
#include <string>

#include "pages/colour/MappingRow.h"

namespace kvsettings {

class CMappingRowLayer : public CMappingRow {
 public:
  using CMappingRow::CMappingRow;

  bool Validate() override { return true; }
  void Store() override;
  std::string GetName() override { return CMappingRow::GetName() + "_LAYER"; }
  void Load() override;
};

}  // namespace kvsettings
