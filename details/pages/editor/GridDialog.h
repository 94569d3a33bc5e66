#pragma once
// The "Grid" page: whether the editor shows its grid, the grid spacing (a
// length in the user's unit) and whether interval markings are drawn. The
// page cannot be left while the spacing is out of range.
#include "pages/base/EditorPage.h"

namespace kvsettings {

class CGridDialog : public CEditorPage {
  DECLARE_DYNAMIC(CGridDialog)
 public:
  explicit CGridDialog(CWnd* parent);
};

}  // namespace kvsettings
