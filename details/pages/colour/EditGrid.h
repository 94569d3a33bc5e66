#pragma once
// The mapping grid's Width cell: an edit cell that refuses a text that is not
// a non-empty run of decimal digits, with the width message.
#include <objectivegrid/GXControl.h>

namespace kvsettings {

class CEditGrid : public CGXEditControl {
 public:
  explicit CEditGrid(CGXGridCore* grid) : CGXEditControl(grid, 0) {}

  BOOL OnValidate(ROWCOL row, ROWCOL col, const CString& text) override;
};

}  // namespace kvsettings
