#pragma once
// A check box for a "1"/"0" setting: checked exactly when the value is "1",
// stored as "1" when checked and "0" otherwise.
#include <string>

#include "pages/base/PageField.h"

namespace kvsettings {

class CCheckBoxField : public CPageField {
 public:
  CCheckBoxField(int id, std::string setting);

  void Bind(CDataExchange* dx) override;
  void Load(Kvn::iAppConfiguration& store) override;
  void Store(Kvn::iAppConfiguration& store) const override;

 private:
  int id_;
  std::string setting_;
  CButton box_;
};

}  // namespace kvsettings
