#pragma once
// The row of an object kind of the interconnectivity-table view: the colour
// and text colour of the IctObject setting "ICT" + kind, read and written as
// a pair. The kinds "INVALIDCELL" and "HIGHLIGHT_LAYER" show no text colour
// but keep the stored one.
#include "pages/colour/MappingRow.h"

namespace kvsettings {

class CMappingICTObject : public CMappingRow {
 public:
  using CMappingRow::CMappingRow;

  bool Validate() override { return true; }
  void Store() override;
  void Load() override;
};

}  // namespace kvsettings
