#pragma once
// A length option: stored as a whole number in the storage resolution,
// shown in the row's unit with its precision, the unit's abbreviation in
// the label. A length shown and not edited is stored back unchanged.
#include <kvconfig/Metrics.h>

#include <string>

#include "pages/editor/GeneralRow.h"
#include "pages/base/ShownLength.h"

namespace kvsettings {

class CGeneralRowUnitValueEdit : public CGeneralRow {
 public:
  CGeneralRowUnitValueEdit(CGeneralGrid* grid, const std::string& label, Kvn::Metrics::Unit unit)
      : CGeneralRow(grid), label_(label), unit_(unit) {}

  int Init(int row) override;
  // `value` receives the length in storage units, which is also stored.
  void GetValue(std::string& value) override;
  // Shows a length given in storage units.
  void SetText(const std::string& text) override;

  void SetDbValue(long length);
  long GetDbValue() const;
  // Shows the same length, and the label, in another unit.
  void ChangeUnit(Kvn::Metrics::Unit unit);

 private:
  std::string ShownLabel() const;

  std::string label_;
  Kvn::Metrics::Unit unit_;
  CShownLength shown_;
};

}  // namespace kvsettings
