/*
 * Checks the names of the table-view object kinds: all seventeen constants must differ, two have
 * fixed spellings, each of the fifteen kinds the Objects page shows must be found by the loaded
 * configuration store, and the group kind must carry a known colour with a zero text colour.
 */
#include <gtest/gtest.h>
#include <kvn/AppConfiguration.h>

#include <set>
#include <string>

#include "ConfigDirs.h"
#include "framework/GlobalConstants.h"

using namespace kvsettings;

// The table view's kinds: the rows of the Objects page find their colours
// under these names, so each kind they show must be a registered setting.
TEST(IctObjectKinds, AreSeventeenDistinctNamesAndTheShownOnesAreRegistered) {
  const std::string* all[] = {&kIctBlock,    &kIctComponent, &kIctFub,       &kIctSymbol,         &kIctFpga,
                              &kIctNet,      &kIctNets,      &kIctDiffPair,  &kIctBus,            &kIctPort,
                              &kIctGroup,    &kIctPin,       &kIctAttribute, &kIctEditCell,       &kIctPropCell,
                              &kIctInvalidCell, &kIctHighlightLayer};
  std::set<std::string> names;
  for (const std::string* kind : all) names.insert(*kind);
  // A set drops duplicates, so a size of 17 shows that no two constants share a name.
  EXPECT_EQ(names.size(), 17u);
  EXPECT_EQ(kIctDiffPair, "DIFFPAIR");
  EXPECT_EQ(kIctHighlightLayer, "HIGHLIGHT_LAYER");

  kvtest::ConfigDirs dirs;
  Kvn::iAppConfiguration store;
  ASSERT_TRUE(store.Load());
  const std::string* shown[] = {&kIctComponent, &kIctBus,   &kIctDiffPair, &kIctFub,  &kIctEditCell,
                                &kIctFpga,      &kIctNets,  &kIctGroup,    &kIctHighlightLayer, &kIctInvalidCell,
                                &kIctNet,       &kIctPin,   &kIctPort,     &kIctSymbol, &kIctBlock};
  for (const std::string* kind : shown) {
    COLORREF color = 0;
    COLORREF text = 0;
    EXPECT_TRUE(store.GetIctObjectAttributes(*kind, color, text)) << *kind;
  }
  COLORREF group = 0;
  // groupText starts at 1 so that the check for 0 proves the call wrote it; group starts at 0,
  // which differs from the expected colour.
  COLORREF groupText = 1;
  store.GetIctObjectAttributes(kIctGroup, group, groupText);
  EXPECT_EQ(group, RGB(0xA6, 0xCA, 0xF0));
  EXPECT_EQ(groupText, 0u);
}
