#pragma once
// A choice option as a drop-down list cell. The grid hands it the shown
// choice (and the lock) before Init; the page translates what it shows into
// stored values, so the row itself stores nothing.
#include <string>

#include "pages/editor/GeneralRow.h"

namespace kvsettings {

class CGeneralRowCheckBox : public CGeneralRow {
 public:
  CGeneralRowCheckBox(CGeneralGrid* grid, const std::string& label) : CGeneralRow(grid), label_(label) {}

  // Appends one choice to the list.
  void SetText(const std::string& choice) override;
  int Init(int row) override;
  // `value` receives the shown choice.
  void GetValue(std::string& value) override;

  void SetSelection(const std::string& selection) { selection_ = selection; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  const std::string& Choices() const { return choices_; }

 protected:
  // Places a label and the list with these choices, lock and selection.
  int PlaceChoices(int row, const std::string& label, bool readOnly);

  std::string choices_;  // separated by line feeds

 private:
  std::string label_;
  std::string selection_;
  bool readOnly_ = false;
};

}  // namespace kvsettings
