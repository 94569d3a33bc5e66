#pragma once
// The Objects page's schematic preview: the sample sheet in the colours the
// schematic grid's rows hold at the moment it is drawn.
#include "pages/colour/Preview.h"
#include "pages/colour/RowColors.h"

namespace kvsettings {

class CKvPreview final : public IPreview {
 public:
  explicit CKvPreview(const IRowColorSource& schematicRows) : rows_(schematicRows) {}
  // An object without a row is drawn in black.
  void Draw(DRAWITEMSTRUCT* draw) override;

 private:
  const IRowColorSource& rows_;
};

}  // namespace kvsettings
