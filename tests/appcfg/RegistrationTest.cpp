/*
 * Tests the default property registration of AppConfigurationImpl: the property count, unique
 * names, counts per type and order, the splitting of default text, the refusal of duplicates,
 * where each type's property is stored, and clearing. The fixture registers the defaults in its
 * constructor. Find does a linear search and throws for an unknown name, so a missing property
 * ends the test with an exception.
 */
#include "AppConfigurationImpl.h"
#include "PropertyLocation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Kvn;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RegistrationTest : public ::testing::Test {
protected:
  RegistrationTest() { store_.RegisterDefaults(); }

  const ConfigProperty& Find(const std::string& name) const {
    for (const auto& property : store_.Properties()) {
      if (property.name == name) return property;
    }
    throw std::runtime_error("not registered: " + name);
  }

  AppConfigurationImpl store_;
};

TEST_F(RegistrationTest, RegistersEveryPropertyOnceWithTheCountsPerType) {
  const auto& properties = store_.Properties();
  // The 255 names are all unique, the per-type counts add up to the same total
  // (111+51+9+12+10+23+11+13+15), and every property starts with values equal to inherited and one
  // zero readonly flag per value.
  ASSERT_EQ(properties.size(), 255u);
  std::map<ConfigPropertyType, int> perType;
  std::set<std::string> names;
  for (const auto& property : properties) {
    ++perType[property.type];
    names.insert(property.name);
    EXPECT_EQ(property.values, property.inherited) << property.name;
    EXPECT_EQ(property.readonly, std::vector<char>(property.values.size(), 0)) << property.name;
  }
  EXPECT_EQ(names.size(), 255u);
  const std::map<ConfigPropertyType, int> expected{
      {ConfigPropertyType::Bool, 111},  {ConfigPropertyType::Int, 51},  {ConfigPropertyType::Layer, 9},
      {ConfigPropertyType::Object, 12}, {ConfigPropertyType::List, 10}, {ConfigPropertyType::String, 23},
      {ConfigPropertyType::Size, 11},   {ConfigPropertyType::Font, 13}, {ConfigPropertyType::IctObject, 15},
  };
  EXPECT_EQ(perType, expected);
  // Registration order is kept, running from NET at the front to XPROB_HLU_LIMITOPEN at the back.
  EXPECT_EQ(properties.front().name, "NET");
  EXPECT_EQ(properties.back().name, "XPROB_HLU_LIMITOPEN");
}

TEST_F(RegistrationTest, DefaultsSplitOnlyAtCommaBlank) {
  const auto& printing = Find("PRINTINGCOLORS").values;
  // The default text is split only at comma plus blank, so "0x000000,0x000000" stays a single
  // entry, which is why the list has 15 colours. An empty default gives no values and no readonly
  // flags.
  ASSERT_EQ(printing.size(), 15u);
  EXPECT_EQ(printing[11], "0x000000,0x000000");
  EXPECT_EQ(printing[12], "0xffffff");
  EXPECT_EQ(Find("SCREEN").values.size(), 16u);
  EXPECT_EQ(Find("PRINTER").values.size(), 16u);
  EXPECT_THAT(Find("MRU_PROJECTS").values, IsEmpty());
  EXPECT_THAT(Find("MRU_SCHEMA").readonly, IsEmpty());
  EXPECT_THAT(Find("UNIT").values, ElementsAre("in"));
  EXPECT_THAT(Find("NET").values, ElementsAre("1", "1", "0x00ff00", "1", "0", "1"));
  EXPECT_THAT(Find("A4_SIZE_HR").values, ElementsAre("29699999.02", "20999999.91"));
  EXPECT_THAT(Find("NAV_NET_INFOTIP_FORMAT").values, ElementsAre("Net: $(Name)"));
  EXPECT_EQ(Find("KANJI").values.size(), 8u);
}

TEST_F(RegistrationTest, RegisteringANameTwiceKeepsTheFirst) {
  // A repeated name is refused and keeps its first type and value. A new name is added, with ", a,
  // " split into an empty entry, "a" and another empty entry.
  EXPECT_FALSE(store_.AddProperty("GRID_HR", ConfigPropertyType::String, "x, y"));
  EXPECT_EQ(Find("GRID_HR").type, ConfigPropertyType::Int);
  EXPECT_THAT(Find("GRID_HR").values, ElementsAre("254000"));
  EXPECT_TRUE(store_.AddProperty("EXTRA", ConfigPropertyType::List, ", a, "));
  EXPECT_THAT(Find("EXTRA").values, ElementsAre("", "a", ""));
  EXPECT_EQ(store_.Properties().size(), 256u);
}

TEST_F(RegistrationTest, EveryTypeHasItsKeyPathTagAndFields) {
  struct Case {
    const char* name;
    const char* keyPath;
    const char* tag;
    std::vector<std::string> fields;
  } cases[] = {
      {"GRIDON", "Korvane/SETTINGS", nullptr, {}},
      {"GRID_HR", "Korvane/SETTINGS", nullptr, {}},
      {"UNIT", "Korvane/SETTINGS", nullptr, {}},
      {"SCREEN", "Korvane/COLORS", nullptr, {}},
      {"PRINTER", "Korvane/COLORS", nullptr, {}},
      {"MRU_PROJECTS", "Korvane/SETTINGS", nullptr, {}},
      {"PROPERTIES_TOOLTIP", "Korvane/SETTINGS", nullptr, {}},
      {"PRINTINGCOLORS", "Korvane/", nullptr, {}},
      {"NAV_NET_FILTER_PROPERTIES", "Korvane/", nullptr, {}},
      {"GRID_LAYER", "Korvane/LAYERS/", "layer", {"COLOR", "FILL_STYLE", "LINE_STYLE"}},
      {"NET",
       "Korvane/OBJECTS/",
       "object",
       {"VISIBLE", "SELECTABLE", "COLOR", "FILL_STYLE", "LINE_STYLE", "LINE_THICKNESS"}},
      {"A_SIZE_HR", "Korvane/SIZES/", "size", {"WIDTH", "HEIGHT"}},
      {"ROMAN",
       "Korvane/FONT_MAP/",
       "font",
       {"FACE", "STYLE", "WEIGHT", "CHARSET", "ITALIC", "UNDERLINE", "STRIKEOUT", "BOLD"}},
      {"ICTBUS", "Korvane/ICTOBJECTS/", "object", {"COLOR", "TEXTCOLOR"}},
  };
  for (const Case& c : cases) {
    // LocateProperty maps a property's type to a key path, an optional tag and the field names.
    // Plain settings have no tag and no fields.
    auto location = LocateProperty(Find(c.name));
    ASSERT_TRUE(location) << c.name;
    EXPECT_EQ(location->keyPath, c.keyPath) << c.name;
    EXPECT_STREQ(location->tag, c.tag) << c.name;
    EXPECT_EQ(std::vector<std::string>(location->fields.begin(), location->fields.end()), c.fields) << c.name;
  }
  ConfigProperty unknown;
  // A type value outside the enum gives no location.
  unknown.type = static_cast<ConfigPropertyType>(42);
  EXPECT_FALSE(LocateProperty(unknown));
}

TEST_F(RegistrationTest, ClearingEmptiesTheStore) {
  // Clearing removes the registered defaults, leaving no properties at all.
  store_.ClearProperties();
  EXPECT_THAT(store_.Properties(), IsEmpty());
}

}  // namespace
