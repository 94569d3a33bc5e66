/*
 * After the base pick, the owning cell, when there is one, stores itself.
 */
#include "pages/colour/OwnSECColorWell.h"

#include "pages/colour/ColorButton.h"

namespace kvsettings {

void COwnSECColorWell::OnPick(COLORREF color) {
  SECPopupColorWell::OnPick(color);
  if (owner_) owner_->Store();
}

}  // namespace kvsettings
