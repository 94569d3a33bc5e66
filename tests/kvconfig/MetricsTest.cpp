/*
 * Checks the length units and resolutions: it lists the units, finds each one by its abbreviation,
 * turns a double in a shown unit into whole storage steps and back, and converts whole values
 * between resolutions, rounding to the nearest. Convert(value, unit).To(resolution) goes one way
 * and Convert(steps, resolution).To(unit) the other, while RConvert works between two resolutions.
 * Text that names nothing falls back to Inch for units and to Undefined for resolutions.
 */
#include <kvconfig/Metrics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Kvn::Metrics;

// These ids and key texts are fixed by value here, so renumbering the enums or renaming the key
// breaks this test.
TEST(MetricsTest, InchIsIdFourAndTheUnitSettingIsUnit) {
  EXPECT_EQ(static_cast<int>(Unit::Inch), 4);
  EXPECT_EQ(UnitTraits(Unit::Inch).Abbreviation(), "in");
  EXPECT_EQ(UnitTraits::GetUnitCfgKey(), "UNIT");
  EXPECT_EQ(static_cast<int>(Resolution::TenNanometre), 2);
}

TEST(MetricsTest, EveryUnitIsFoundByItsOwnAbbreviationAndHasDistinctTexts) {
  // The vector starts with a None entry, yet its front must be Inch afterwards, so
  // ListAvaibleUnits replaces the contents rather than appending.
  std::vector<Unit> units{Unit::None};
  ListAvaibleUnits(units);
  ASSERT_GE(units.size(), 4u);
  EXPECT_EQ(units.front(), Unit::Inch);
  std::set<std::string> abbreviations, names;
  for (Unit unit : units) {
    UnitTraits traits(unit);
    EXPECT_EQ(FindUnitByAbbreviation(traits.Abbreviation()), unit) << traits.Abbreviation();
    EXPECT_GE(traits.Precision(), 0);
    EXPECT_LE(traits.Precision(), 4);
    abbreviations.insert(traits.Abbreviation());
    names.insert(traits.FullName());
  }
  // The set sizes equal the unit count only if no two units share an abbreviation or a full name,
  // which the lookup by abbreviation relies on.
  EXPECT_EQ(abbreviations.size(), units.size());
  EXPECT_EQ(names.size(), units.size());
  EXPECT_EQ(FindUnitByAbbreviation("mm"), Unit::Millimeter);
}

TEST(MetricsTest, UnknownAbbreviationFallsBackToInch) {
  // Matching is exact and case-sensitive: "IN" and "inch" do not find the unit whose abbreviation
  // is "in".
  for (const char* text : {"", "inch", "IN", "furlong"}) EXPECT_EQ(FindUnitByAbbreviation(text), Unit::Inch) << text;
  EXPECT_EQ(UnitTraits(Unit::None).Abbreviation(), "");
}

// One inch is 25.4 mm, which is 25,400,000 nm or 2,540,000 ten-nanometre steps. That makes 1 mm
// 100000 steps, 100 mil (0.1 in) 254000 steps and 1 µm 100 steps; the sign is kept, so -0.05 in
// gives -127000, and None gives 0.
TEST(MetricsTest, LengthsInUnitsToStorageSteps) {
  struct Case {
    double value;
    Unit::Id unit;
    long steps;
  } cases[] = {
      {1.0, Unit::Inch, 2540000},  {0.1, Unit::Inch, 254000}, {0.4, Unit::Inch, 1016000},
      {1.0, Unit::Millimeter, 100000}, {2.54, Unit::Centimeter, 2540000}, {100, Unit::Mil, 254000},
      {1.0, Unit::Micrometer, 100},    {-0.05, Unit::Inch, -127000},  {1.0, Unit::None, 0},
  };
  // Values such as 0.1 and 0.4 are not exact in a double, so the exact integer expectations need
  // Convert to round a product that may fall just below the whole step count.
  for (const Case& c : cases) {
    EXPECT_EQ(Convert(c.value, c.unit).To(Resolution::TenNanometre), c.steps) << c.value << " " << c.unit;
  }
}

// For every unit, storage steps shown in that unit must convert back to the identical step count,
// including an odd count like 29699999 and a negative one.
TEST(MetricsTest, StorageStepsBackToEveryUnitAreInverse) {
  std::vector<Unit> units;
  ListAvaibleUnits(units);
  for (Unit unit : units) {
    for (long steps : {0L, 254000L, 1016000L, 29699999L, -50800L}) {
      double shown = Convert(steps, Resolution::TenNanometre).To(unit);
      EXPECT_EQ(Convert(shown, unit).To(Resolution::TenNanometre), steps) << UnitTraits(unit).Abbreviation();
    }
  }
  EXPECT_DOUBLE_EQ(Convert(254000L, Resolution::TenNanometre).To(Unit::Inch), 0.1);
}

// One mil is 2540 steps, so half a mil is 1270. 1269 rounds to 0, 1270 rounds up to 1 and -1270 to
// -1, so halves round away from zero. Equal resolutions keep the value, and an Undefined target
// gives 0.
TEST(MetricsTest, ResolutionToResolutionRoundsToNearest) {
  struct Case {
    long value;
    Resolution::Id from, to;
    long expected;
  } cases[] = {
      {100, Resolution::Mil, Resolution::TenNanometre, 254000},
      {254000, Resolution::TenNanometre, Resolution::Mil, 100},
      {1269, Resolution::TenNanometre, Resolution::Mil, 0},
      {1270, Resolution::TenNanometre, Resolution::Mil, 1},
      {-1270, Resolution::TenNanometre, Resolution::Mil, -1},
      {7, Resolution::Mil, Resolution::Mil, 7},
      {7, Resolution::Mil, Resolution::Undefined, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RConvert(c.value, c.from).To(c.to), c.expected) << c.value;
}

// Each resolution's Text parses back to the same id, and Undefined's text is empty.
TEST(MetricsTest, ResolutionsAreNamedByTextsThatReadBack) {
  for (Resolution::Id id : {Resolution::Undefined, Resolution::Mil, Resolution::TenNanometre}) {
    EXPECT_EQ(Resolution(std::string(Resolution(id).Text())), id) << Resolution(id).Text();
  }
  EXPECT_STREQ(Resolution(Resolution::Undefined).Text(), "");
  EXPECT_STRNE(Resolution(Resolution::Mil).Text(), Resolution(Resolution::TenNanometre).Text());
}

TEST(MetricsTest, TextsThatNameNoResolutionGiveUndefined) {
  // Parsing is exact: a different case, a leading space, a spelled-out value or the id's number
  // all give Undefined.
  for (const char* text : {"", "MIL", " mil", "10 nm", "2", "inch"}) {
    EXPECT_EQ(Resolution(std::string(text)), Resolution::Undefined) << '"' << text << '"';
  }
}

TEST(MetricsTest, DatabaseObjectsKeepTheirResolutionUnderOneAttribute) {
  EXPECT_EQ(Resolution::GetResolutionSpecAttribute(), "RESOLUTION");
}

}  // namespace
