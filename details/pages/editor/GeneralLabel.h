#pragma once
// A heading row: a label and no value.
#include <string>

#include "pages/editor/GeneralRow.h"

namespace kvsettings {

class CGeneralLabel : public CGeneralRow {
 public:
  CGeneralLabel(CGeneralGrid* grid, const std::string& label) : CGeneralRow(grid), label_(label) {}

  int Init(int row) override;
  void GetValue(std::string&) override {}
  void SetText(const std::string&) override {}

 private:
  std::string label_;
};

}  // namespace kvsettings
