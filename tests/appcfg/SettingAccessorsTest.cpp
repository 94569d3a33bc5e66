/*
 * These tests drive the free accessor functions against a store loaded by LibraryStoreTest.
 * Key-name tables map numeric ids to property names, and the by-id accessors rely on them: layer
 * ids 1036 to 1041 name the same layers as 11 to 16. The typed getters parse the first text of a
 * property. The setters write the shortest text that reads back, respect read-only flags and
 * refuse unknown names. Sheet, layer and object records split into or join several texts. Failed
 * lookups leave the caller's output untouched, and the facade reaches the same settings.
 */
#include "LibraryStoreTest.h"

#include <kvn/ConfigValues.h>
#include <kvn/SettingAccessors.h>
#include <kvn/SettingKeyNames.h>
#include <kvn/SettingsFacade.h>

#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace kvtest;
using Kvn::Metrics::Resolution;
using Kvn::Metrics::Unit;
using ::testing::ElementsAre;

using KeyNameTable = bool (*)(int, std::string&);

// The layer ids come in two ranges that name the same layers, offset by 1025. For example 1036 -
// 1025 = 11 gives ANNOTATION_LAYER and 1041 - 1025 = 16 gives HIGHLIGHT_LAYER. Sheet sizes run
// from 0 to 10.
TEST(SettingKeyNamesTest, NamesObjectsLayersAndPaperSizes) {
  const struct {
    KeyNameTable table;
    int id;
    const char* name;
  } cases[] = {
      {ObjectKeyName, 0, "LINE"},
      {ObjectKeyName, 6, "ATTRIBUTE"},
      {ObjectKeyName, 10, "WIRE"},
      {ObjectKeyName, 11, "ANNOTATION_LAYER"},
      {ObjectKeyName, 16, "HIGHLIGHT_LAYER"},
      {ObjectKeyName, 1036, "ANNOTATION_LAYER"},
      {ObjectKeyName, 1038, "BACKGROUND_LAYER"},
      {ObjectKeyName, 1041, "HIGHLIGHT_LAYER"},
      {SheetSizeKeyName, 0, "A_SIZE_HR"},
      {SheetSizeKeyName, 4, "E_SIZE_HR"},
      {SheetSizeKeyName, 5, "A4_SIZE_HR"},
      {SheetSizeKeyName, 9, "A0_SIZE_HR"},
      {SheetSizeKeyName, 10, "Z_SIZE_HR"},
  };
  for (const auto& c : cases) {
    std::string name;
    EXPECT_TRUE(c.table(c.id, name)) << c.name;
    EXPECT_EQ(name, c.name);
  }
}

// The ids sit just outside each known range (17, 1035, 1042 for objects and 11 for sheets), plus
// the int extremes. A failed lookup must return false and leave the caller's string unchanged.
TEST(SettingKeyNamesTest, UnknownIdentifiersLeaveTheNameAlone) {
  const struct {
    KeyNameTable table;
    int id;
  } cases[] = {
      {ObjectKeyName, -1},
      {ObjectKeyName, 17},
      {ObjectKeyName, 1035},
      {ObjectKeyName, 1042},
      {SheetSizeKeyName, -1},
      {SheetSizeKeyName, 11},
      {ObjectKeyName, std::numeric_limits<int>::min()},
      {ObjectKeyName, std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) {
    std::string name = "kept";
    EXPECT_FALSE(c.table(c.id, name)) << c.id;
    EXPECT_EQ(name, "kept");
  }
}

using SettingAccessorsTest = LibraryStoreTest;

// The expected numbers come from the fixture's loaded store. The last part shows integer and float
// parsing differ: "-2.5e1mm" reads as -25 when parsed as a float, with the trailing unit ignored,
// but as -2 when parsed as an integer, which stops at the decimal point.
TEST_F(SettingAccessorsTest, ReadTheFirstValueAsItsType) {
  EXPECT_EQ(GetFloatSetting("GRID_HR"), 254000.0f);
  EXPECT_EQ(GetIntSetting("AUTOLOG"), 10);
  EXPECT_TRUE(GetBoolSetting("GRIDON"));
  EXPECT_FALSE(GetBoolSetting("SNAPTOPIN"));
  EXPECT_EQ(GetStringSetting("UNIT"), "in");
  EXPECT_EQ(GetIntSetting("UNIT"), 0);  // not a number

  ASSERT_TRUE(SetConfigValue(Store(), "PRINTDEVICENAME", "yes"));
  EXPECT_TRUE(GetBoolSetting("PRINTDEVICENAME"));  // anything but "0"
  ASSERT_TRUE(SetConfigValue(Store(), "PRINTDEVICENAME", "-2.5e1mm"));
  EXPECT_EQ(GetFloatSetting("PRINTDEVICENAME"), -25.0f);
  EXPECT_EQ(GetIntSetting("PRINTDEVICENAME"), -2);
}

// Both an unregistered name and a registered property with no values read as 0, false or an empty
// string, and neither counts as read-only.
TEST_F(SettingAccessorsTest, NoPropertyOrNoValueReadsNeutral) {
  for (const char* name : {"NO_SUCH", "MRU_SCHEMA"}) {  // unregistered; registered without a value
    EXPECT_EQ(GetFloatSetting(name), 0.0f) << name;
    EXPECT_EQ(GetIntSetting(name), 0) << name;
    EXPECT_FALSE(GetBoolSetting(name)) << name;
    EXPECT_EQ(GetStringSetting(name), "") << name;
    EXPECT_FALSE(IsSettingReadOnly(name)) << name;
  }
  // The flags start non-empty so the test can tell an untouched vector (unknown name) from one
  // replaced by the property's empty flag list.
  std::vector<char> flags = {1};
  EXPECT_FALSE(GetSettingFlags("NO_SUCH", flags));
  EXPECT_THAT(flags, ElementsAre(1));
  EXPECT_TRUE(GetSettingFlags("MRU_SCHEMA", flags));
  EXPECT_TRUE(flags.empty());
}

// B_SIZE_HR's flags are (0, 1): its first value is writable and its second is locked.
TEST_F(SettingAccessorsTest, ReadOnlyFlags) {
  EXPECT_TRUE(IsSettingReadOnly("SNAPTOPIN"));
  EXPECT_FALSE(IsSettingReadOnly("GRIDON"));
  std::vector<char> flags;
  EXPECT_TRUE(GetSettingFlags("B_SIZE_HR", flags));
  EXPECT_THAT(flags, ElementsAre(0, 1));
  EXPECT_FALSE(IsSettingReadOnly("B_SIZE_HR"));  // the first flag only
}

// Floats are written in the shortest text that reads back: 0.1f becomes "0.1" rather than a long
// expansion, and 2.0f becomes "2". Any nonzero bool, such as 5, is stored as "1".
TEST_F(SettingAccessorsTest, SettersWriteOneValueInTheShortestText) {
  EXPECT_TRUE(SetFloatSetting("PRINTDEVICENAME", 1.5f));
  EXPECT_EQ(GetStringSetting("PRINTDEVICENAME"), "1.5");
  EXPECT_TRUE(SetFloatSetting("PRINTDEVICENAME", 0.1f));
  EXPECT_EQ(GetStringSetting("PRINTDEVICENAME"), "0.1");
  EXPECT_TRUE(SetFloatSetting("PRINTDEVICENAME", 2.0f));
  EXPECT_EQ(GetStringSetting("PRINTDEVICENAME"), "2");
  EXPECT_TRUE(SetIntSetting("AUTOLOG", -120));
  EXPECT_EQ(GetIntSetting("AUTOLOG"), -120);
  EXPECT_TRUE(SetBoolSetting("GRIDON", false));
  EXPECT_THAT(Get(Store(), "GRIDON").values, ElementsAre("0"));
  EXPECT_TRUE(SetBoolSetting("GRIDON", 5));
  EXPECT_THAT(Get(Store(), "GRIDON").values, ElementsAre("1"));
  EXPECT_TRUE(SetStringSetting("PROPERTIES_TOOLTIP", "REFDES"));
  EXPECT_THAT(Get(Store(), "PROPERTIES_TOOLTIP").values, ElementsAre("REFDES"));

  // A locked value keeps its text; an unknown name stores nothing.
  EXPECT_TRUE(SetBoolSetting("SNAPTOPIN", true));
  // SNAPTOPIN is read-only, so the setter above returns true while its stored text, and therefore
  // its reading, stays false.
  EXPECT_FALSE(GetBoolSetting("SNAPTOPIN"));
  EXPECT_FALSE(SetIntSetting("NO_SUCH", 1));
}

// Starting from "3" shows that a refused infinity or NaN leaves the previous text in place rather
// than clearing it.
TEST_F(SettingAccessorsTest, AFloatWithoutATextThatReadsBackIsRefused) {
  ASSERT_TRUE(SetFloatSetting("PRINTDEVICENAME", 3.0f));
  for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_FALSE(SetFloatSetting("PRINTDEVICENAME", value));
    EXPECT_EQ(GetStringSetting("PRINTDEVICENAME"), "3");
  }
}

// The numeric cache gives a bool its value as a float (1.0 for GRIDON). SetNumericFromChar writes
// a small integer as its decimal text. A String property such as UNIT has no cache entry, so
// setting it fails and reading it gives 0.
TEST_F(SettingAccessorsTest, NumericCache) {
  EXPECT_EQ(GetNumericSetting("GRIDON"), 1.0f);
  EXPECT_TRUE(SetNumericSetting("GRIDON", 0.0f));
  EXPECT_EQ(GetNumericSetting("GRIDON"), 0.0f);
  EXPECT_TRUE(SetNumericFromChar("AUTOLOG", -5));
  EXPECT_THAT(Get(Store(), "AUTOLOG").values, ElementsAre("-5"));
  EXPECT_FALSE(SetNumericSetting("UNIT", 1.0f));  // a String has no numeric value
  EXPECT_EQ(GetNumericSetting("UNIT"), 0.0f);
}

// reserved is preset to 7 to show that reading a size fills only width and height.
TEST_F(SettingAccessorsTest, SheetSizes) {
  SheetSizeRecord size{7, 0, 0};
  EXPECT_TRUE(GetSheetSize("A4_SIZE_HR", size));
  EXPECT_EQ(size.reserved, 7);
  EXPECT_EQ(size.width, 29699999);  // the fraction of an ISO size is dropped
  EXPECT_EQ(size.height, 20999999);

  // Sheet id 10 is Z_SIZE_HR, and its width and height are written as two separate texts.
  EXPECT_TRUE(SetSheetSizeById(10, {0, 100, 200}));
  EXPECT_THAT(Get(Store(), "Z_SIZE_HR").values, ElementsAre("100", "200"));
  EXPECT_TRUE(GetSheetSizeById(10, size));
  EXPECT_EQ(size.width, 100);
  EXPECT_EQ(size.height, 200);

  // B_SIZE_HR's second value is locked (flags 0, 1), so only the width changes to "1" while the
  // height keeps 27940000, even though the call returns true.
  EXPECT_TRUE(SetSheetSize("B_SIZE_HR", {0, 1, 2}));
  EXPECT_THAT(Get(Store(), "B_SIZE_HR").values, ElementsAre("1", "27940000"));
  std::vector<char> flags;
  EXPECT_TRUE(GetSheetSizeFlagsById(1, flags));
  EXPECT_THAT(flags, ElementsAre(0, 1));

  // Each failing call, whether an unknown id (11, -1) or an unknown name, must leave the record's
  // fields unchanged.
  SheetSizeRecord kept{1, 2, 3};
  EXPECT_FALSE(GetSheetSizeById(11, kept));
  EXPECT_FALSE(SetSheetSizeById(11, kept));
  EXPECT_FALSE(GetSheetSizeFlagsById(-1, flags));
  EXPECT_FALSE(GetSheetSize("NO_SUCH", kept));
  EXPECT_EQ(kept.width, 2);
  EXPECT_EQ(kept.height, 3);
}

// With only one text present, the missing height reads as 0 rather than keeping the caller's 9.
TEST_F(SettingAccessorsTest, ASizeWithAValueMissingReadsItAsZero) {
  ASSERT_TRUE(Set(Store(), "Z_SIZE_HR", {"5"}));
  SheetSizeRecord size{0, 9, 9};
  EXPECT_TRUE(GetSheetSize("Z_SIZE_HR", size));
  EXPECT_EQ(size.width, 5);
  EXPECT_EQ(size.height, 0);
}

// Style values are cut down to their low bits: 33 and 9 both come back as 1, while a small value
// such as 2 is kept. The color is written as "0x" followed by red, green and blue in lowercase
// hex, so RGB(0x12, 0x34, 0x56) is stored as "0x123456".
TEST_F(SettingAccessorsTest, LayersKeepOnlyTheBitsOfTheirStyles) {
  LayerAttributeRecord layer;
  EXPECT_TRUE(GetLayerAttributes("HIGHLIGHT_LAYER", layer));
  EXPECT_EQ(layer.color, RGB(0xFF, 0x00, 0xFF));
  EXPECT_EQ(layer.style.fillStyle, 1u);
  EXPECT_EQ(layer.style.lineStyle, 0u);

  MakeLayerAttributeRecord(layer, RGB(0x12, 0x34, 0x56), 33, 9);
  EXPECT_EQ(layer.style.fillStyle, 1u);
  EXPECT_EQ(layer.style.lineStyle, 1u);
  EXPECT_TRUE(SetLayerAttributesById(1038, layer));
  EXPECT_THAT(Get(Store(), "BACKGROUND_LAYER").values, ElementsAre("0x123456", "1", "1"));
  LayerAttributeRecord read;
  // Id 13 and id 1038 name the same layer, BACKGROUND_LAYER, so reading 13 returns what was
  // written through 1038.
  EXPECT_TRUE(GetLayerAttributesById(13, read));
  EXPECT_EQ(read.color, layer.color);

  LayerAttributeRecord kept;
  MakeLayerAttributeRecord(kept, 7, 2, 3);
  EXPECT_FALSE(GetLayerAttributes("NO_SUCH", kept));
  EXPECT_FALSE(GetLayerAttributesById(17, kept));
  EXPECT_FALSE(SetLayerAttributesById(17, kept));
  EXPECT_EQ(kept.color, 7u);
  EXPECT_EQ(kept.style.fillStyle, 2u);
}

TEST_F(SettingAccessorsTest, ObjectRecordsAndVisibility) {
  // The record's name field plays no part in the lookup; id 5 alone selects NET. The style word
  // made from 2 and 3 is stored as two texts, in the order visible, selectable, color, fill, line,
  // thickness.
  ObjectAttributeRecord net{"ignored", 0, 1, RGB(0xFF, 0, 0), MakeStyleWord(2, 3), 4};
  EXPECT_TRUE(SetObjectAttributeRecordById(5, net));
  EXPECT_THAT(Get(Store(), "NET").values, ElementsAre("0", "1", "0xff0000", "2", "3", "4"));
  EXPECT_EQ(IsObjectVisibleById(5), 0);
  EXPECT_EQ(IsObjectVisibleByName("COMPONENT"), 1);
  // An unknown object id reads as not visible rather than failing.
  EXPECT_EQ(IsObjectVisibleById(17), 0);
  EXPECT_FALSE(SetObjectAttributeRecordById(17, net));
  EXPECT_FALSE(SetObjectAttributeRecord("NO_SUCH", net));
}

// The base resolution is global state, so it is saved first and restored at the end. This keeps
// later tests from seeing TenNanometre or Mil.
TEST_F(SettingAccessorsTest, DisplayUnitAndBaseLengths) {
  EXPECT_EQ(GetDisplayUnit(), Unit::Inch);
  EXPECT_TRUE(SetDisplayUnit(Unit::Millimeter));
  EXPECT_THAT(Get(Store(), "UNIT").values, ElementsAre("mm"));
  EXPECT_EQ(GetDisplayUnit(), Unit::Millimeter);

  Resolution base = GetBaseResolution();
  SetBaseResolution(Resolution::TenNanometre);
  // At TenNanometre, 254000 base units × 10 nm = 2.54 mm. At Mil, 1000 mil = 1 inch = 25.4 mm.
  // Both results are in millimetres because the display unit was just set to Millimeter.
  EXPECT_DOUBLE_EQ(BaseToDisplayUnit(254000), 2.54);
  SetBaseResolution(Resolution::Mil);
  EXPECT_DOUBLE_EQ(BaseToDisplayUnit(1000), 25.4);
  SetBaseResolution(base);
}

// A const facade still writes: layer id 11 stores under ANNOTATION_LAYER, which the name-based
// read then sees. Sheet id 0 reads the width 27940000.
TEST_F(SettingAccessorsTest, TheFacadeReachesTheSameSettings) {
  const SettingsFacade facade;
  LayerAttributeRecord layer;
  MakeLayerAttributeRecord(layer, RGB(1, 2, 3), 4, 5);
  EXPECT_TRUE(facade.SetLayerAttributesById(11, layer));
  LayerAttributeRecord read;
  EXPECT_TRUE(facade.GetLayerAttributes("ANNOTATION_LAYER", read));
  EXPECT_EQ(read.color, RGB(1, 2, 3));
  EXPECT_EQ(facade.IsObjectVisibleById(0), 1);
  SheetSizeRecord size;
  EXPECT_TRUE(facade.GetSheetSizeById(0, size));
  EXPECT_EQ(size.width, 27940000);
  EXPECT_TRUE(facade.IsSettingReadOnly("SNAPTOPIN"));
}

}  // namespace
