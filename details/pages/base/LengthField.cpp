/*
 * Load takes the user's unit, reads the stored whole-number length and shows it. Get returns that
 * exact length until the edit reports a change; after that it converts the spin's decimal value
 * back to storage steps. Store writes only when that length differs from the loaded one. Refresh
 * re-shows the same length when another page changed the unit. Check tests the shown value against
 * the field's range and names the limits in a message when it fails.
 */
#include "pages/base/LengthField.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "pages/base/PageControls.h"

namespace kvsettings {

namespace {

// Far beyond any length, and still a whole number a long holds.
constexpr double kLongestReadable = 1e18;

// Ten to the power of the precision: precision 3 gives 1000, used to round limits to the unit's
// shown digits.
double DecimalScale(int precision) {
  double scale = 1.0;
  for (int digit = 0; digit < precision; ++digit) scale *= 10;
  return scale;
}

}  // namespace

CLengthField::CLengthField(const Controls& controls, std::string setting, const char* label, Range range)
    : controls_(controls), setting_(std::move(setting)), label_(label), range_(range) {}

void CLengthField::Bind(CDataExchange* dx) {
  DDX_Control(dx, controls_.edit, edit_);
  DDX_Control(dx, controls_.spin, spin_);
  DDX_Control(dx, controls_.unitLabel, unitLabel_);
}

void CLengthField::ApplyUnit(Kvn::Metrics::Unit unit) {
  Kvn::Metrics::UnitTraits traits(unit);
  double step = 1.0;
  // Example: precision 2 gives step 0.01, so the arrows run from 0.01 to 10 in steps of 0.01.
  for (int digit = 0; digit < traits.Precision(); ++digit) step /= 10;
  spin_.SetRangeAndDelta(step, 1000 * step, step);
  spin_.SetDecimals(traits.Precision());
  unitLabel_.SetWindowText(traits.Abbreviation().c_str());
  unit_ = unit;
}

int CLengthField::Precision() const { return Kvn::Metrics::UnitTraits(unit_).Precision(); }

long CLengthField::Get() const {
  // An untouched edit returns the exact length last set, so the shown digits never round it.
  if (!edit_.Edited()) return length_;
  return Kvn::Metrics::Convert(spin_.GetValue(), unit_).To(GetStorageResolution());
}

void CLengthField::Set(long length) {
  spin_.SetValue(Kvn::Metrics::Convert(length, GetStorageResolution()).To(unit_));
  length_ = length;
  // Cleared last, after the new text is shown, so the field again stands for exactly this length.
  edit_.ClearEdited();
}

void CLengthField::Refresh(Kvn::iAppConfiguration& store) {
  const Kvn::Metrics::Unit unit = GetConfigUnit(store);
  if (unit == unit_) return;
  // The length is read in the old unit before the unit changes; an untouched length stays exact
  // because Get returns length_.
  long length = Get();
  ApplyUnit(unit);
  Set(length);
}

void CLengthField::Load(Kvn::iAppConfiguration& store) {
  ApplyUnit(GetConfigUnit(store));
  PageSetting setting = ReadPageSetting(store, setting_);
  if (setting.readOnly) spin_.Disable();
  // Whole steps, cut toward zero.
  double length = std::clamp(std::trunc(Kvn::StringToNumber(setting.text)), -kLongestReadable, kLongestReadable);
  // Kept so that Store can tell whether the length changed since loading.
  loaded_ = static_cast<long>(length);
  Set(*loaded_);
}

void CLengthField::Store(Kvn::iAppConfiguration& store) const {
  const long length = Get();
  // Before Load, loaded_ is empty and compares unequal to any length, so Store always writes.
  if (length != loaded_) SetConfigValue(store, setting_, std::to_string(length));
}

void CLengthField::GetStorableRange(double& minimum, double& maximum) const {
  const double scale = DecimalScale(Precision());
  const Kvn::Metrics::Resolution resolution = GetStorageResolution();
  // The 32-bit limits of a setting are converted to the unit and rounded inward to the shown
  // digits (ceil for the minimum, floor for the maximum), so each limit shown is itself storable.
  minimum = std::ceil(Kvn::Metrics::Convert(long{INT32_MIN}, resolution).To(unit_) * scale) / scale;
  maximum = std::floor(Kvn::Metrics::Convert(long{INT32_MAX}, resolution).To(unit_) * scale) / scale;
}

bool CLengthField::Check() const {
  // An untouched length is not written, whatever it is.
  if (range_ == Range::kStorable && !edit_.Edited()) return true;
  double value = spin_.GetValue();
  double minimum = 0.0;
  double maximum = 0.0;
  // Two digits for the kArrows range; the other ranges replace this below.
  int lowerDigits = 2;
  int upperDigits = 2;
  if (range_ == Range::kStorable) {
    GetStorableRange(minimum, maximum);
    lowerDigits = upperDigits = Precision();
  } else {
    double step = 0.0;
    // Only the arrows' limits are used; the step is read and ignored.
    spin_.GetRangeAndDelta(minimum, maximum, step);
  }
  if (range_ == Range::kArrowsWholeSteps) {
    lowerDigits = Precision();
    // Empty or non-numeric text, or a value below one stored step, fails.
    if (Get() == 0) value = 0.0;
    // Example: with the arrow step 0.01 and an untouched stored 0.004, the minimum drops to 0.004,
    // so the check passes.
    if (!edit_.Edited() && value > 0.0 && value < minimum) minimum = value;
  }
  if (value >= minimum && value <= maximum) return true;
  CString message;
  // Example: label "Grid", precision 3 and kArrowsWholeSteps give "Grid value should be between
  // 0.001 and 1.00".
  message.Format("%s value should be between %.*f and %.*f", label_, lowerDigits, minimum, upperDigits, maximum);
  ShowPageMessage(message);
  return false;
}

}  // namespace kvsettings
