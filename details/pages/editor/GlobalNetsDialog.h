#pragma once
// The "Global Nets" page: an empty grid of global nets and their aliases.
// It reads and stores nothing; what the user types is gone with the page.
#include <kvsettings/PropDialogTemplate.h>

#include "pages/editor/GlobalsGrid.h"

namespace kvsettings {

class CGlobalNetsDialog : public CPropDialogTemplate {
  DECLARE_DYNAMIC(CGlobalNetsDialog)
 public:
  explicit CGlobalNetsDialog(CWnd* parent);

  BOOL OnInitDialog() override;

 private:
  CGlobalsGrid grid_;
};

}  // namespace kvsettings
