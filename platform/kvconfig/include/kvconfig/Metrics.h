#pragma once
// Units and resolutions of lengths. A unit is what the user sees (inch,
// millimetre, ...); a resolution is the whole-number grid a length is stored
// in. Resolution::TenNanometre (id 2, 2,540,000 per inch) is the storage
// resolution of every "_HR" setting.
#include <string>
#include <vector>

namespace Kvn::Metrics {

class Unit {
public:
  // Id 0 is "no unit yet" (what pages hold before they have read one).
  enum Id : int { None = 0, Millimeter = 1, Centimeter = 2, Mil = 3, Inch = 4, Micrometer = 5 };

  Unit(Id id = None) : id_(id) {}
  operator Id() const { return id_; }

private:
  Id id_;
};

class UnitTraits {
public:
  explicit UnitTraits(Unit unit);

  // Empty texts and precision 0 for a unit id that does not exist.
  const std::string& Abbreviation() const { return abbreviation_; }
  const std::string& FullName() const { return fullName_; }
  int Precision() const { return precision_; }

  // The name of the setting that holds the user's unit as its abbreviation.
  static const std::string& GetUnitCfgKey();

private:
  std::string abbreviation_;
  std::string fullName_;
  int precision_ = 0;
};

// The unit with exactly this abbreviation; any other text gives the inch,
// the unit a stored setting falls back to, so lengths never show as zero.
Unit FindUnitByAbbreviation(const std::string& abbreviation);

// Replaces the list with every unit, in the order they are offered to users.
void ListAvaibleUnits(std::vector<Unit>& units);

class Resolution {
public:
  enum Id : int { Undefined = 0, Mil = 1, TenNanometre = 2 };

  Resolution(Id id = Undefined) : id_(id) {}
  // The resolution a text names ("mil", "10nm"); any other text, the empty
  // one included, gives Undefined.
  explicit Resolution(const std::string& text);
  operator Id() const { return id_; }

  // The text that names the resolution; empty for Undefined.
  const char* Text() const;

  // The name of the attribute under which a database object keeps the
  // resolution its lengths are stored in, as a text.
  static const std::string& GetResolutionSpecAttribute();

private:
  Id id_;
};

// A length in a unit to whole steps of a resolution (rounded to nearest), or
// whole steps of a resolution to a length in a unit. A unit or resolution
// that does not exist converts to 0.
class Convert {
public:
  Convert(double value, Unit unit);
  Convert(long value, Resolution resolution);

  long To(Resolution resolution) const;
  double To(Unit unit) const;

private:
  // The length in the finest step of all (10 nm).
  double ticks_;
};

// A length from one resolution to another, rounded to nearest.
class RConvert {
public:
  RConvert(long value, Resolution resolution);

  long To(Resolution resolution) const;

private:
  long value_;
  Resolution from_;
};

}  // namespace Kvn::Metrics
