#pragma once
// The key-binding choice: "1" for the Corvanta bindings, "0" for the
// default ones, as a drop-down list holding the one choice that matches the
// given script. It stores nothing; the script follows from the cell.
#include <string>

#include "pages/editor/GeneralRowCheckBox.h"

namespace kvsettings {

class CGeneralCorvantaKeyBindingsCheckBox : public CGeneralRowCheckBox {
 public:
  CGeneralCorvantaKeyBindingsCheckBox(CGeneralGrid* grid, const std::string& label)
      : CGeneralRowCheckBox(grid, label), shownLabel_(label) {}

  // The script now in use: the list becomes "0" for the default bindings'
  // script, "1" for any other.
  void SetText(const std::string& script) override;
  int Init(int row) override;
  // Leaves `value` as it was.
  void GetValue(std::string& value) override;

  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // The key-binding script the cell stands for.
  std::string Script() const;

 private:
  std::string shownLabel_;
  bool readOnly_ = false;
};

}  // namespace kvsettings
