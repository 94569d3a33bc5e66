/*
 * Checks SymbolSource, an ISymbolSource that answers each call with the result preloaded under its
 * name, or 0 if there is none, and records each call's name and arguments, with zeros for Prepare.
 * UsesCentralLibrary follows the usesCentralLibrary field, starts as true and is not recorded.
 */
#include <gtest/gtest.h>
#include <kvproject/SymbolSource.h>

#include <vector>

namespace {

using Call = kvproject::SymbolSource::Call;

TEST(SymbolSourceTest, RecordsEachCallAndAnswersWithThePreloadedResult) {
  kvproject::SymbolSource source;
  source.results = {{"Prepare", 7}, {"GetPortSymbols", -3}};
  ISymbolSource& host = source;
  EXPECT_EQ(host.Prepare(), 7);
  EXPECT_EQ(host.GetPortSymbols(1, 2), -3);
  EXPECT_EQ(host.GetGroundSymbols(4, 5), 0);
  EXPECT_TRUE(host.UsesCentralLibrary());
  source.usesCentralLibrary = false;
  EXPECT_FALSE(host.UsesCentralLibrary());
  EXPECT_EQ(source.calls, (std::vector<Call>{{"Prepare", 0, 0}, {"GetPortSymbols", 1, 2}, {"GetGroundSymbols", 4, 5}}));
}

}  // namespace
