#pragma once
// A choice option as radio buttons: the label in its own row and the
// buttons in one cell joined over the two rows below it. The value is the
// chosen index as decimal text; the row stores nothing.
#include <string>

#include "pages/editor/GeneralRow.h"

namespace kvsettings {

class CGeneralRowRadio : public CGeneralRow {
 public:
  CGeneralRowRadio(CGeneralGrid* grid, const std::string& label) : CGeneralRow(grid), label_(label) {}

  // Appends one choice.
  void SetText(const std::string& choice) override;
  int Init(int row) override;
  // `value` receives the chosen index.
  void GetValue(std::string& value) override;

  void SetSelection(int index) { selection_ = index; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

 private:
  std::string label_;
  std::string choices_;
  int selection_ = 0;
  bool readOnly_ = false;
};

}  // namespace kvsettings
