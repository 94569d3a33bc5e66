/*
 * Tests the free helpers that read and write configuration values by property name, and the
 * process-wide resolution conversions. The store is loaded from a temporary installation in which
 * "SNAPTOPIN" is locked. Gtest builds a fresh fixture for each test, so writes do not carry over
 * between tests. The resolution tests put back the base resolution they change.
 */
#include "ConfigDirs.h"

#include <kvn/ConfigValues.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace kvtest;
using Kvn::Metrics::Resolution;
using Kvn::Metrics::Unit;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ConfigValuesTest : public ::testing::Test {
protected:
  // The value is written with its lock flag set, so every test sees SNAPTOPIN read-only with the
  // text "0".
  void SetUp() override {
    dirs_.Write(Dir::Install, Key("Korvane/SETTINGS", Value("SNAPTOPIN", "0", true)));
    ASSERT_TRUE(store_.Load());
  }

  ConfigDirs dirs_;
  Kvn::iAppConfiguration store_;
};

TEST_F(ConfigValuesTest, FirstValueWithItsFlag) {
  std::string value = "stale";
  bool readonly = true;
  // No file names UNIT here, so its built-in default "in" comes back with the flag cleared.
  GetConfigValue(store_, "UNIT", value, readonly);
  EXPECT_EQ(value, "in");
  EXPECT_FALSE(readonly);
  GetConfigValue(store_, "SNAPTOPIN", value, readonly);
  EXPECT_EQ(value, "0");
  EXPECT_TRUE(readonly);

  // No value (or no property): an empty text, the flag as it was.
  for (const char* name : {"MRU_SCHEMA", "NO_SUCH"}) {
    value = "stale";
    GetConfigValue(store_, name, value, readonly);
    EXPECT_EQ(value, "") << name;
    EXPECT_TRUE(readonly) << name;
  }
}

TEST_F(ConfigValuesTest, SetConfigValueReplacesAllValuesUnlessLocked) {
  EXPECT_TRUE(SetConfigValue(store_, "GRID_HR", "127000"));
  std::string value;
  GetConfigValue(store_, "GRID_HR", value);
  EXPECT_EQ(value, "127000");

  // A write to a locked property still returns true while the value stays "0"; only an unknown
  // name returns false.
  EXPECT_TRUE(SetConfigValue(store_, "SNAPTOPIN", "1"));
  GetConfigValue(store_, "SNAPTOPIN", value);
  EXPECT_EQ(value, "0");

  EXPECT_TRUE(SetConfigValue(store_, "SCREEN", "0x123456"));
  EXPECT_THAT(Get(store_, "SCREEN").values, ElementsAre("0x123456"));
  EXPECT_FALSE(SetConfigValue(store_, "NO_SUCH", "1"));
}

TEST_F(ConfigValuesTest, GetConfigValuesAppends) {
  std::vector<std::string> values{"a", "b"};
  std::vector<char> flags{1, 1};
  GetConfigValues(store_, "SCREEN", values, flags);
  // The 16 default SCREEN colours are appended after the two existing entries, giving 18, and the
  // flags grow in step.
  EXPECT_EQ(values.size(), 18u);
  EXPECT_EQ(flags.size(), 18u);
  EXPECT_EQ(values[2], "0x000000");
  EXPECT_EQ(flags[2], 0);

  std::vector<std::string> none;
  GetConfigValues(store_, "NO_SUCH", none);
  GetConfigValues(store_, "MRU_PROJECTS", none);
  EXPECT_THAT(none, IsEmpty());
}

TEST_F(ConfigValuesTest, SetConfigValueAtReplacesOnlyAnExistingIndex) {
  const auto before = Get(store_, "SCREEN").values;
  // SCREEN holds 16 entries, so index 16 is one past the end and -1 is negative; both are refused
  // and nothing changes.
  for (int index : {16, -1}) EXPECT_FALSE(SetConfigValueAt(store_, index, "SCREEN", "0x111111")) << index;
  EXPECT_EQ(Get(store_, "SCREEN").values, before);

  EXPECT_TRUE(SetConfigValueAt(store_, 0, "SCREEN", "0x111111"));
  auto after = Get(store_, "SCREEN").values;
  EXPECT_EQ(after[0], "0x111111");
  EXPECT_TRUE(std::equal(after.begin() + 1, after.end(), before.begin() + 1));
}

TEST_F(ConfigValuesTest, SetConfigValuesSetsEveryText) {
  EXPECT_TRUE(SetConfigValues(store_, "MRU_PROJECTS", {"a.prj", "b.prj"}));
  EXPECT_THAT(Get(store_, "MRU_PROJECTS").values, ElementsAre("a.prj", "b.prj"));
}

TEST_F(ConfigValuesTest, TheDisplayUnitIsStoredAsItsAbbreviation) {
  EXPECT_EQ(GetConfigUnit(store_), Unit::Inch);
  EXPECT_TRUE(SetConfigUnit(store_, Unit::Millimeter));
  EXPECT_THAT(Get(store_, "UNIT").values, ElementsAre("mm"));
  EXPECT_EQ(GetConfigUnit(store_), Unit::Millimeter);

  // An unrecognised abbreviation falls back to inches.
  SetConfigValue(store_, "UNIT", "furlong");
  EXPECT_EQ(GetConfigUnit(store_), Unit::Inch);
}

TEST(ResolutionsTest, StorageStaysTenNanometreWhateverTheBase) {
  const Resolution base = GetBaseResolution();
  SetBaseResolution(Resolution::Mil);
  EXPECT_EQ(GetStorageResolution(), Resolution::TenNanometre);
  // With Mil as the base, 100 mil is 254000 storage units, since one mil is 2540 ten-nanometre
  // units.
  EXPECT_EQ(BaseToStorage(100), 254000);
  EXPECT_EQ(StorageToBase(254000), 100);
  EXPECT_EQ(StorageToFixed(1016000), 400);
  EXPECT_EQ(FixedToStorage(2000000), 2147483647);  // saturates instead of wrapping

  SetBaseResolution(Resolution::TenNanometre);
  EXPECT_EQ(GetStorageResolution(), Resolution::TenNanometre);
  EXPECT_EQ(BaseToStorage(254000), 254000);
  EXPECT_EQ(BaseToFixed(254000), 100);
  SetBaseResolution(base);
}

TEST(ResolutionsTest, AnEmptyStackStandsForTheBase) {
  EXPECT_EQ(TopResolution(), GetBaseResolution());
  EXPECT_EQ(TopToBase(123), 123);
  PushResolution(Resolution::TenNanometre);
  PushResolution(Resolution::Mil);
  EXPECT_EQ(TopResolution(), Resolution::Mil);
  PopResolution();
  EXPECT_EQ(TopResolution(), Resolution::TenNanometre);
  PopResolution();
  // Popping an already empty stack keeps it empty, and the top falls back to the base.
  PopResolution();
  EXPECT_EQ(TopResolution(), GetBaseResolution());
}

}  // namespace
