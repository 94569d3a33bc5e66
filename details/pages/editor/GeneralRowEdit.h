#pragma once
// A whole-number option as a digit edit cell (up to seven digits), storing
// the cell's text. The rows have no bounds, so every value passes.
#include <string>

#include "pages/editor/GeneralRow.h"

namespace kvsettings {

class CGeneralRowEdit : public CGeneralRow {
 public:
  CGeneralRowEdit(CGeneralGrid* grid, const std::string& label) : CGeneralRow(grid), label_(label) {}

  int Init(int row) override;
  // `value` receives the cell's text, which is also stored.
  void GetValue(std::string& value) override;
  void SetText(const std::string& text) override;

 private:
  std::string label_;
};

}  // namespace kvsettings
