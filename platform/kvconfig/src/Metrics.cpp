#include <kvconfig/Metrics.h>

#include <array>
#include <cmath>

namespace Kvn::Metrics {

namespace {

// Lengths are counted in steps of 10 nm: every unit and resolution offered is
// a whole number of them, so conversions between them are exact products.
struct UnitRecord {
  Unit::Id id;
  const char* abbreviation;
  const char* fullName;
  int precision;
  long ticks;
};

constexpr std::array<UnitRecord, 5> kUnits{{
    {Unit::Inch, "in", "Inches", 3, 2540000},
    {Unit::Mil, "mil", "Mils", 1, 2540},
    {Unit::Millimeter, "mm", "Millimeters", 2, 100000},
    {Unit::Centimeter, "cm", "Centimeters", 3, 1000000},
    {Unit::Micrometer, "um", "Micrometers", 0, 100},
}};

const UnitRecord* FindUnit(Unit unit) {
  for (const auto& record : kUnits) {
    if (record.id == unit) return &record;
  }
  return nullptr;
}

long UnitTicks(Unit unit) {
  const UnitRecord* record = FindUnit(unit);
  return record ? record->ticks : 0;
}

long ResolutionTicks(Resolution resolution) {
  switch (resolution) {
    case Resolution::Mil:
      return 2540;
    case Resolution::TenNanometre:
      return 1;
    case Resolution::Undefined:
      break;
  }
  return 0;
}

}  // namespace

UnitTraits::UnitTraits(Unit unit) {
  if (const UnitRecord* record = FindUnit(unit)) {
    abbreviation_ = record->abbreviation;
    fullName_ = record->fullName;
    precision_ = record->precision;
  }
}

const std::string& UnitTraits::GetUnitCfgKey() {
  static const std::string key = "UNIT";
  return key;
}

Unit FindUnitByAbbreviation(const std::string& abbreviation) {
  for (const auto& record : kUnits) {
    if (abbreviation == record.abbreviation) return record.id;
  }
  return Unit::Inch;
}

void ListAvaibleUnits(std::vector<Unit>& units) {
  units.clear();
  for (const auto& record : kUnits) units.emplace_back(record.id);
}

Convert::Convert(double value, Unit unit) : ticks_(value * static_cast<double>(UnitTicks(unit))) {}

Convert::Convert(long value, Resolution resolution)
    : ticks_(static_cast<double>(value) * static_cast<double>(ResolutionTicks(resolution))) {}

long Convert::To(Resolution resolution) const {
  long ticks = ResolutionTicks(resolution);
  return ticks ? std::lround(ticks_ / static_cast<double>(ticks)) : 0;
}

double Convert::To(Unit unit) const {
  long ticks = UnitTicks(unit);
  return ticks ? ticks_ / static_cast<double>(ticks) : 0.0;
}

RConvert::RConvert(long value, Resolution resolution) : value_(value), from_(resolution) {}

long RConvert::To(Resolution resolution) const {
  long target = ResolutionTicks(resolution);
  if (!target) return 0;
  long double ticks = static_cast<long double>(value_) * ResolutionTicks(from_);
  return std::lround(ticks / target);
}

}  // namespace Kvn::Metrics
