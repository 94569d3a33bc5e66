#pragma once
// The page of group entries ("Schematic Editor", "Project"): it edits
// nothing and asks the user to pick a sub-entry.
#include <kvsettings/PropDialogTemplateEx.h>

namespace kvsettings {

class CEmptyDialog : public CPropDialogTemplateEx {
  DECLARE_DYNAMIC(CEmptyDialog)
 public:
  explicit CEmptyDialog(CWnd* parent);
};

}  // namespace kvsettings
