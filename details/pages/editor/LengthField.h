#pragma once
// A length setting on a page: an edit with a decimal spin control and a unit
// label. The setting is stored in whole steps of the storage resolution and
// shown in the user's display unit with that unit's precision; the arrows
// step by the unit's smallest shown digit over a thousand steps.
#include <kvconfig/Metrics.h>
#include <kvn/AppConfiguration.h>
#include <mfc/afxwin.h>

#include <string>

#include "pages/editor/DecimalSpinCtrl.h"

namespace kvsettings {

class CLengthField {
 public:
  // Binds the controls in the page's data exchange.
  void Bind(CDataExchange* dx, int editId, int spinId, int unitLabelId);

  // Sets up the arrows and the label for a unit, which the field shows from then on.
  void ApplyUnit(Kvn::Metrics::Unit unit);
  int Precision() const;

  // The shown value in the storage resolution, and back.
  long Get() const;
  void Set(long length);
  // After the user's unit changed: shows the same length in the new unit.
  // False when the unit is the one already shown.
  bool FollowUnit(Kvn::Metrics::Unit unit);

  // Shows the stored setting (a whole number, possibly in exponent form);
  // a locked setting disables the edit and the arrows.
  void Load(Kvn::iAppConfiguration& store, const std::string& name);
  void Store(Kvn::iAppConfiguration& store, const std::string& name) const;

  // The shown text as a number, and the range the arrows cover.
  double Value() const { return spin_.GetValue(); }
  void GetRange(double& minimum, double& maximum) const;

 private:
  CEdit edit_;
  CDecimalSpinCtrl spin_;
  CStatic unitLabel_;
  Kvn::Metrics::Unit unit_;
};

}  // namespace kvsettings
