/*
 * These tests check how a resolution is stored as text under a mangled attribute key on database
 * groups and components. Reading falls back to Mil when no value is found. A component whose own
 * attributes lack the key reads its symbol's attributes instead. Writing to a component changes
 * only its own attributes and leaves the symbol's copy as it was.
 */
#include <kvn/ResolutionAttribute.h>
#include <kvnutils/PropertyMangler.h>
#include <qadex/Database.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Kvn::Metrics::Resolution;

// The key the helpers read and write. The tests build it the same way, so they can inspect the raw
// attribute maps directly.
const std::string kAttribute = Kvn::Utils::CPropertyMangler::Mangle("RESOLUTION", 4);

TEST(ResolutionAttributeTest, AGroupReadsBackWhatWasWrittenAndMilWithoutTheAttribute) {
  qadex::Group group;
  EXPECT_EQ(GetResolutionAttribute(group), Resolution::Mil);
  SetResolutionAttribute(group, Resolution::TenNanometre);
  EXPECT_EQ(group.attributes.at(kAttribute), Resolution(Resolution::TenNanometre).Text());
  EXPECT_EQ(GetResolutionAttribute(group), Resolution::TenNanometre);
}

// Each case pairs the component's own map with its symbol's map. The three cases show that an
// empty pair reads Mil, the symbol's value is used only when the component has none, and the
// component's own Mil wins over the symbol's TenNanometre.
TEST(ResolutionAttributeTest, AComponentFallsBackToItsSymbolsAttribute) {
  struct Case {
    std::map<std::string, std::string> own;
    std::map<std::string, std::string> symbol;
    Resolution::Id expected;
  };
  const std::string tenNm = Resolution(Resolution::TenNanometre).Text();
  const std::string mil = Resolution(Resolution::Mil).Text();
  const Case cases[] = {
      {{}, {}, Resolution::Mil},
      {{}, {{kAttribute, tenNm}}, Resolution::TenNanometre},
      {{{kAttribute, mil}}, {{kAttribute, tenNm}}, Resolution::Mil},
  };
  for (const Case& c : cases) {
    qadex::Comp component;
    component.attributes = c.own;
    component.symbolAttributes = c.symbol;
    EXPECT_EQ(GetResolutionAttribute(component), c.expected);
  }
}

// The symbol starts at Mil so the test can tell where the write lands. The new value reads back,
// yet the symbol map still holds Mil, so the setter touched only the component's own attributes.
TEST(ResolutionAttributeTest, AComponentStoresItsOwnAttribute) {
  qadex::Comp component;
  component.symbolAttributes[kAttribute] = Resolution(Resolution::Mil).Text();
  SetResolutionAttribute(component, Resolution::TenNanometre);
  EXPECT_EQ(GetResolutionAttribute(component), Resolution::TenNanometre);
  EXPECT_EQ(component.symbolAttributes.at(kAttribute), Resolution(Resolution::Mil).Text());
}

}  // namespace
