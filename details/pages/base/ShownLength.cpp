#include "pages/base/ShownLength.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>

#include <cstdio>

namespace kvsettings {

// Converts between stored lengths and fixed-notation text in a display unit; CShownLength keeps
// the last shown text so that reading it back unchanged gives the exact stored number.
std::string FormatLength(long stored, Kvn::Metrics::Unit unit) {
  double length = Kvn::Metrics::Convert(stored, GetStorageResolution()).To(unit);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", Kvn::Metrics::UnitTraits(unit).Precision(), length);
  return text;
}

long ParseLength(const std::string& text, Kvn::Metrics::Unit unit) {
  return Kvn::Metrics::Convert(Kvn::StringToNumber(text), unit).To(GetStorageResolution());
}

const std::string& CShownLength::Show(long stored, Kvn::Metrics::Unit unit) {
  stored_ = stored;
  unit_ = unit;
  shown_ = FormatLength(stored, unit);
  return shown_;
}

long CShownLength::Read(const std::string& text, Kvn::Metrics::Unit unit) const {
  // Both text and unit must match; the same text read in another unit is parsed afresh.
  return text == shown_ && unit == unit_ ? stored_ : ParseLength(text, unit);
}

}  // namespace kvsettings
