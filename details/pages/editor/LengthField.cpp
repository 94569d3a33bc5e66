#include "pages/editor/LengthField.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pages/editor/PageControls.h"

namespace kvsettings {

namespace {

// Far beyond any length, and still a whole number a long holds.
constexpr double kLongestReadable = 1e18;

double DecimalScale(int precision) {
  double scale = 1.0;
  for (int digit = 0; digit < precision; ++digit) scale *= 10;
  return scale;
}

}  // namespace

void CLengthField::Bind(CDataExchange* dx, int editId, int spinId, int unitLabelId) {
  DDX_Control(dx, editId, edit_);
  DDX_Control(dx, spinId, spin_);
  DDX_Control(dx, unitLabelId, unitLabel_);
}

void CLengthField::ApplyUnit(Kvn::Metrics::Unit unit) {
  Kvn::Metrics::UnitTraits traits(unit);
  double step = 1.0;
  for (int digit = 0; digit < traits.Precision(); ++digit) step /= 10;
  spin_.SetRangeAndDelta(step, 1000 * step, step);
  spin_.SetDecimals(traits.Precision());
  unitLabel_.SetWindowText(traits.Abbreviation().c_str());
  unit_ = unit;
}

int CLengthField::Precision() const { return Kvn::Metrics::UnitTraits(unit_).Precision(); }

bool CLengthField::Untouched() const { return win32::GetWindowTextString(edit_.m_hWnd) == shown_; }

long CLengthField::Get() const {
  if (Untouched()) return length_;
  return Kvn::Metrics::Convert(spin_.GetValue(), unit_).To(GetStorageResolution());
}

void CLengthField::Set(long length) {
  spin_.SetValue(Kvn::Metrics::Convert(length, GetStorageResolution()).To(unit_));
  length_ = length;
  shown_ = win32::GetWindowTextString(edit_.m_hWnd);
}

bool CLengthField::FollowUnit(Kvn::Metrics::Unit unit) {
  if (unit == unit_) return false;
  long length = Get();
  ApplyUnit(unit);
  Set(length);
  return true;
}

void CLengthField::Load(Kvn::iAppConfiguration& store, const std::string& name) {
  PageSetting setting = ReadPageSetting(store, name);
  if (setting.readOnly) spin_.Disable();
  // Whole steps, cut toward zero.
  double length = std::clamp(std::trunc(Kvn::StringToNumber(setting.text)), -kLongestReadable, kLongestReadable);
  loaded_ = static_cast<long>(length);
  Set(*loaded_);
}

void CLengthField::Store(Kvn::iAppConfiguration& store, const std::string& name) const {
  const long length = Get();
  if (length != loaded_) SetConfigValue(store, name, std::to_string(length));
}

// The limits are those of the unit's shown digits that lie inside the range.
bool CLengthField::CheckStorable(const char* label) const {
  if (Untouched()) return true;
  const double scale = DecimalScale(Precision());
  const Kvn::Metrics::Resolution resolution = GetStorageResolution();
  const double minimum = std::ceil(Kvn::Metrics::Convert(long{INT32_MIN}, resolution).To(unit_) * scale) / scale;
  const double maximum = std::floor(Kvn::Metrics::Convert(long{INT32_MAX}, resolution).To(unit_) * scale) / scale;
  const double value = Value();
  if (value >= minimum && value <= maximum) return true;
  CString message;
  message.Format("%s value should be between %.*f and %.*f", label, Precision(), minimum, Precision(), maximum);
  ShowPageMessage(message);
  return false;
}

void CLengthField::GetRange(double& minimum, double& maximum) const {
  double step = 0.0;
  spin_.GetRangeAndDelta(minimum, maximum, step);
}

}  // namespace kvsettings
