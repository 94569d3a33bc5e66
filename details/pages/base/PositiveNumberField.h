#pragma once
// A number setting kept as the text the user typed, with arrows that step
// whole numbers into the edit. The text is stored only when its leading
// decimal number is above 0 ("1.5x" counts as 1.5, "inf" and "0x10" as 0); anything else is
// silently not stored. A locked setting disables the arrows only: the edit
// stays open and the store keeps the locked value.
#include <string>

#include "pages/base/PageField.h"

namespace kvsettings {

class CPositiveNumberField : public CPageField {
 public:
  struct Controls {
    int edit;
    int spin;
  };
  CPositiveNumberField(const Controls& controls, std::string setting, int spinMaximum);

  void Bind(CDataExchange* dx) override;
  void Load(Kvn::iAppConfiguration& store) override;
  void Store(Kvn::iAppConfiguration& store) const override;

 private:
  Controls controls_;
  std::string setting_;
  int spinMaximum_;
  CEdit edit_;
  CSpinButtonCtrl spin_;
};

}  // namespace kvsettings
