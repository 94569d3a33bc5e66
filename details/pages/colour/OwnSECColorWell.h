#pragma once
// The colour cell's popup: a pick, once the kit has given it to the well
// button, is stored through the owning cell.
#include <foundation/popupcolorwell.h>

namespace kvsettings {

class ColorButton;

class COwnSECColorWell : public stingray::foundation::SECPopupColorWell {
 public:
  explicit COwnSECColorWell(ColorButton* owner) : owner_(owner) {}

 protected:
  void OnPick(COLORREF color) override;

 private:
  ColorButton* owner_;
};

}  // namespace kvsettings
