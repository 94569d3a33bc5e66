/*
 * Checks the in-memory project stores for border symbols, special components and bus contents,
 * plus a symbol attribute reader and property definitions. Save keeps the current content under a
 * path and Load puts it back. A load from an unknown path fails and leaves the content alone.
 * RecordLoads turns on a log of every path passed to Load.
 */
#include <gtest/gtest.h>
#include <kvproject/BorderSymbolsStore.h>
#include <kvproject/BusContentsStore.h>
#include <kvproject/PropertyDefinitions.h>
#include <kvproject/ComponentKindsStore.h>
#include <kvproject/SymbolAttributeReader.h>

#include <string>
#include <vector>

namespace {

TEST(BorderSymbolsStoreTest, LoadsWhatWasSavedUnderAPathAndKeepsItsContentForAnUnknownOne) {
  kvproject::BorderSymbolsStore store;
  store.RecordLoads();
  store.GetSheets()["22x17SHEET"] = "border_b";
  store.GetAttributes()["TITLE"] = "Demo";
  EXPECT_TRUE(store.Save("C:\\demo\\borders.bsy"));
  // After saving, the content is changed so that each later load shows what it does.
  store.GetSheets().clear();
  store.GetSheets()["AASHEET"] = "kept";
  // The failed load keeps "kept", while the successful one replaces the whole map, so AASHEET is
  // gone afterwards.
  EXPECT_FALSE(store.Load("C:\\demo\\other.bsy"));
  EXPECT_EQ(store.GetSheets().at("AASHEET"), "kept");
  EXPECT_TRUE(store.Load("C:\\demo\\borders.bsy"));
  EXPECT_EQ(store.GetSheets(), (IBorderSymbolsStore::Sheets{{"22x17SHEET", "border_b"}}));
  EXPECT_EQ(store.GetAttributes().at("TITLE"), "Demo");
  // The log holds failed loads as well as successful ones, in call order.
  EXPECT_EQ(store.Loads(), (std::vector<std::string>{"C:\\demo\\other.bsy", "C:\\demo\\borders.bsy"}));
}

TEST(SpecialComponentsStoreTest, IndexingAMissingKindInsertsAnEmptyListThatSaveKeeps) {
  kvproject::SpecialComponentsStore store;
  store.GetSymbols()[9] = {"lib:vcc.1"};
  // Indexing the map for a missing kind inserts an empty list, and Save keeps that entry, so both
  // kinds 3 and 9 come back.
  EXPECT_TRUE(store.GetSymbols()[3].empty());
  store.Save("pins.ini");
  store.GetSymbols().clear();
  EXPECT_TRUE(store.Load("pins.ini"));
  EXPECT_EQ(store.GetSymbols(), (ISpecialComponentsStore::Symbols{{3, {}}, {9, {"lib:vcc.1"}}}));
  EXPECT_FALSE(store.Load(""));
}

TEST(BusContentsStoreTest, ReloadsTheFileItIsPointedAt) {
  kvproject::BusContentsStore store;
  store.RecordLoads();
  // Files() holds bus contents by file name, and Load copies the named file's content. A failed
  // load leaves the earlier buses in place.
  store.Files()["a.ini"] = {{"DATA", {"D0", "D1"}}};
  EXPECT_TRUE(store.Load("a.ini"));
  EXPECT_FALSE(store.Load("missing.ini"));
  EXPECT_EQ(store.GetBuses().at("DATA"), (std::vector<std::string>{"D0", "D1"}));
  EXPECT_EQ(store.Loads().back(), "missing.ini");
}

// A host keeps its stores over many dialog calls; unasked, they keep no log.
TEST(StoreFilesTest, KeepNoLoadsUnlessAsked) {
  kvproject::SpecialComponentsStore store;
  store.Save("pins.ini");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(store.Load("pins.ini"));
  // Loads made before RecordLoads are never logged, only those after it.
  EXPECT_TRUE(store.Loads().empty());
  store.RecordLoads();
  EXPECT_TRUE(store.Load("pins.ini"));
  EXPECT_EQ(store.Loads(), (std::vector<std::string>{"pins.ini"}));
}

TEST(SymbolAttributeReaderTest, AddsAKnownSymbolsAttributesAndRefusesAnUnknownOne) {
  kvproject::SymbolAttributeReader reader;
  // Symbols are keyed by library and symbol name. Reading adds to the given map, so one kept entry
  // plus two read ones makes 3, and an unknown symbol adds nothing and answers false. IsDefined is
  // case-sensitive.
  reader.symbols[{"lib", "border"}] = {{"TITLE", "t"}, {"@hidden", "h"}};
  ISymbolAttributeReader::Attributes attributes{{"KEPT", "k"}};
  EXPECT_TRUE(reader.ReadSymbolAttributes("lib", "border", attributes));
  EXPECT_EQ(attributes.size(), 3u);
  EXPECT_FALSE(reader.ReadSymbolAttributes("lib", "other", attributes));
  EXPECT_EQ(attributes.size(), 3u);

  kvproject::PropertyDefinitions definitions;
  definitions.names = {"TITLE"};
  EXPECT_TRUE(definitions.IsDefined("TITLE"));
  EXPECT_FALSE(definitions.IsDefined("title"));
}

}  // namespace
