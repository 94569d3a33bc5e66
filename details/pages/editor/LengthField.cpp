/*
 * Keeps a length setting's spin control in a display unit while reading and writing it in the
 * storage resolution. ApplyUnit must run before Get, Set, Load or Store, since each converts
 * through unit_, and FollowUnit re-applies it when the user's unit changes. Load turns the stored
 * text into whole steps, and Store writes back what Get converts.
 */
#include "pages/editor/LengthField.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>

#include <algorithm>
#include <cstdint>

#include "pages/editor/PageControls.h"

namespace kvsettings {

void CLengthField::Bind(CDataExchange* dx, int editId, int spinId, int unitLabelId) {
  DDX_Control(dx, editId, edit_);
  DDX_Control(dx, spinId, spin_);
  DDX_Control(dx, unitLabelId, unitLabel_);
}

void CLengthField::ApplyUnit(Kvn::Metrics::Unit unit) {
  Kvn::Metrics::UnitTraits traits(unit);
  double step = 1.0;
  // The step is one unit of the last shown digit: precision 2 gives 0.01, so the arrows cover 0.01
  // to 10 in steps of 0.01.
  for (int digit = 0; digit < traits.Precision(); ++digit) step /= 10;
  spin_.SetRangeAndDelta(step, 1000 * step, step);
  spin_.SetDecimals(traits.Precision());
  unitLabel_.SetWindowText(traits.Abbreviation().c_str());
  unit_ = unit;
}

int CLengthField::Precision() const { return Kvn::Metrics::UnitTraits(unit_).Precision(); }

long CLengthField::Get() const { return Kvn::Metrics::Convert(spin_.GetValue(), unit_).To(GetStorageResolution()); }

void CLengthField::Set(long length) { spin_.SetValue(Kvn::Metrics::Convert(length, GetStorageResolution()).To(unit_)); }

bool CLengthField::FollowUnit(Kvn::Metrics::Unit unit) {
  if (unit == unit_) return false;
  // The length is read before ApplyUnit replaces unit_; read after it, the old number would be
  // taken in the new unit.
  long length = Get();
  ApplyUnit(unit);
  Set(length);
  return true;
}

void CLengthField::Load(Kvn::iAppConfiguration& store, const std::string& name) {
  PageSetting setting = ReadPageSetting(store, name);
  if (setting.readOnly) spin_.Disable();
  // Whole steps, cut toward zero; a text beyond any length shows the largest one.
  double length =
      std::clamp(Kvn::StringToNumber(setting.text), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
  Set(static_cast<long>(length));
}

void CLengthField::Store(Kvn::iAppConfiguration& store, const std::string& name) const {
  SetConfigValue(store, name, std::to_string(Get()));
}

void CLengthField::GetRange(double& minimum, double& maximum) const {
  // Only the range is wanted; the step is read and dropped.
  double step = 0.0;
  spin_.GetRangeAndDelta(minimum, maximum, step);
}

}  // namespace kvsettings
