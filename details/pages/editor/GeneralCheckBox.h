#pragma once
// A "1"/"0" option as a check-box cell, storing the cell's text as it is.
#include <string>

#include "pages/editor/GeneralRow.h"

namespace kvsettings {

class CGeneralCheckBox : public CGeneralRow {
 public:
  CGeneralCheckBox(CGeneralGrid* grid, const std::string& label) : CGeneralRow(grid), label_(label) {}

  int Init(int row) override;
  // Stores the cell's text; `value` is left as it was.
  void GetValue(std::string& value) override;
  // Shows the stored value again; the text itself is not used.
  void SetText(const std::string& text) override;

 private:
  void ShowStored();

  std::string label_;
};

}  // namespace kvsettings
