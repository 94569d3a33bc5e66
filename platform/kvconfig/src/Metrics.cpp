/*
 * Converts lengths between the display units and the stored resolutions through one common count
 * of 10 nm ticks, looked up in the fixed tables below. Convert turns its input into ticks as a
 * double once, and each To divides by the target's ticks. RConvert keeps the integer value and its
 * resolution, and multiplies only when asked. An unknown unit or resolution has 0 ticks, and any
 * conversion to it yields 0.
 */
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

// Each tick count is the unit's length divided by 10 nm. For example, an inch is 25.4 mm, which is
// 25 400 000 nm or 2 540 000 ticks.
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

struct ResolutionRecord {
  Resolution::Id id;
  const char* text;
  long ticks;
};

// Undefined comes first: it is what an unknown text or id falls back to.
constexpr std::array<ResolutionRecord, 3> kResolutions{{
    {Resolution::Undefined, "", 0},
    {Resolution::Mil, "mil", 2540},
    {Resolution::TenNanometre, "10nm", 1},
}};

const ResolutionRecord& FindResolution(Resolution resolution) {
  for (const auto& record : kResolutions) {
    if (record.id == resolution) return record;
  }
  // An id outside the table falls back to the Undefined record, whose 0 ticks make conversions
  // through it yield 0.
  return kResolutions.front();
}

long ResolutionTicks(Resolution resolution) { return FindResolution(resolution).ticks; }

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

// The match is exact and case-sensitive, and an abbreviation not in the table yields Inch rather
// than an error.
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

// Every record is compared, so a text matching none leaves the id Undefined.
Resolution::Resolution(const std::string& text) : id_(Undefined) {
  for (const auto& record : kResolutions) {
    if (text == record.text) id_ = record.id;
  }
}

const char* Resolution::Text() const { return FindResolution(*this).text; }

const std::string& Resolution::GetResolutionSpecAttribute() {
  static const std::string attribute = "RESOLUTION";
  return attribute;
}

// An unknown unit gives 0 ticks, so every later To returns 0.
Convert::Convert(double value, Unit unit) : ticks_(value * static_cast<double>(UnitTicks(unit))) {}

Convert::Convert(long value, Resolution resolution)
    : ticks_(static_cast<double>(value) * static_cast<double>(ResolutionTicks(resolution))) {}

// Divides and rounds to the nearest whole step. For example, 1.0 inch is 2 540 000 ticks, and
// divided by the mil's 2540 that gives 1000.
long Convert::To(Resolution resolution) const {
  long ticks = ResolutionTicks(resolution);
  return ticks ? std::lround(ticks_ / static_cast<double>(ticks)) : 0;
}

double Convert::To(Unit unit) const {
  long ticks = UnitTicks(unit);
  return ticks ? ticks_ / static_cast<double>(ticks) : 0.0;
}

RConvert::RConvert(long value, Resolution resolution) : value_(value), from_(resolution) {}

// Works in long double on the integer value and its source's ticks, and divides once. For example,
// 3 mil to 10 nm is 3 × 2540 / 1 = 7620. An unknown target returns 0 before anything is
// multiplied.
long RConvert::To(Resolution resolution) const {
  long target = ResolutionTicks(resolution);
  if (!target) return 0;
  long double ticks = static_cast<long double>(value_) * ResolutionTicks(from_);
  return std::lround(ticks / target);
}

}  // namespace Kvn::Metrics
