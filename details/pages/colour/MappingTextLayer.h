#pragma once
// The row of a text setting ("LABEL", "TEXT"): its one colour shows in the
// "Text" column and is kept as the row's colour, its font in "Font".
#include <string>

#include "pages/colour/MappingRow.h"

namespace kvsettings {

class CMappingTextLayer : public CMappingRow {
 public:
  using CMappingRow::CMappingRow;

  bool Validate() override { return true; }
  void Store() override;
  void FillCells(std::string colorText, std::string textColorText) override;
  void SetColor(int color) override;
  void SetTextColor(int color) override { SetColor(color); }
  int GetTextColor() override { return GetColor(); }
  void Load() override;
};

}  // namespace kvsettings
