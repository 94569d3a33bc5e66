/*
 * Checks CSymbolLibs, which lists libraries in search order, each with a name, a stored path, a
 * resolved path and a type. They are added one by one or loaded from the SymbolLibraries section
 * of an ini file or of an opened project file. Row flattens each library so that a whole list can
 * be compared at once, and the fixture defines the SITE location that $SITE paths resolve through.
 */
#include <gtest/gtest.h>
#include <kvpathmap/PathMap.h>
#include <kvproject/ProjectFileUtilitiesLight.h>
#include <kvproject/SymbolLibs.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "TestDirs.h"

namespace {

// One library as plain values; the defaulted == compares all four fields.
struct Row {
  std::string name, stored, resolved;
  int type;
  bool operator==(const Row&) const = default;
};

std::vector<Row> RowsOf(const NProjectTools::CSymbolLibs& libs) {
  std::vector<Row> rows;
  for (Kvn::ISymbolLibrary* library : libs.GetLibList())
    rows.push_back({library->GetName(), library->GetStoredPath(), library->GetResolvedPath(), library->GetType()});
  return rows;
}

class SymbolLibsTest : public ::testing::Test {
 protected:
  void SetUp() override { kvpathmap::DefineLocation("SITE", "C:\\site"); }
  void TearDown() override { kvpathmap::ClearLocations(); }

  // The ofstream is a temporary and is closed at the end of the statement, so the file is complete
  // before its full path is returned.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_.path() / name) << text;
    return (dir_.path() / name).string();
  }

  kvtest::TempDir dir_;
};

TEST_F(SymbolLibsTest, AddsInSearchOrderAndAnswersFalseForARefusedName) {
  NProjectTools::CSymbolLibs libs;
  EXPECT_TRUE(libs.AddLibrary("own", "own.lib", "C:\\p\\own.lib", 0));
  EXPECT_TRUE(libs.AddLibrary("std", "$SITE\\std", "C:\\site\\std", 2));
  // Refusal ignores case: refusing "more" blocks "MORE". A refused add answers false and leaves
  // the list unchanged.
  libs.RefuseLibrary("more");
  EXPECT_FALSE(libs.AddLibrary("MORE", "m", "m", 1));
  EXPECT_EQ(RowsOf(libs), (std::vector<Row>{{"own", "own.lib", "C:\\p\\own.lib", 0}, {"std", "$SITE\\std", "C:\\site\\std", 2}}));
  libs.Clear();
  EXPECT_TRUE(libs.GetLibList().empty());
}

TEST_F(SymbolLibsTest, LoadsAnIniFileResolvingLocationsAndRelativePaths) {
  // The section name matches in any case, and numbering stops at the first gap: with no Lib4 the
  // Lib5 entry is never read. A relative stored path is joined to the file's folder with "/",
  // $SITE resolves through the location map, and the earlier "old" entry is replaced.
  const std::string ini = Write("libs.ini",
                                "[symbollibraries]\n"
                                "Lib1=rel|sub\\rel.lib|1\n"
                                "Lib2=site|$SITE\\std|2\n"
                                "Lib3=abs|C:\\abs\\a.lib|3\n"
                                "Lib5=unreached|x|1\n");
  NProjectTools::CSymbolLibs libs;
  libs.AddLibrary("old", "o", "o", 1);
  EXPECT_TRUE(libs.Load(ini));
  const std::string folder = dir_.path().string() + "/";
  EXPECT_EQ(RowsOf(libs), (std::vector<Row>{{"rel", "sub\\rel.lib", folder + "sub\\rel.lib", 1},
                                            {"site", "$SITE\\std", "C:\\site\\std", 2},
                                            {"abs", "C:\\abs\\a.lib", "C:\\abs\\a.lib", 3}}));
}

TEST_F(SymbolLibsTest, LoadsAnOpenedProjectFileAndAnUnreadableFileLeavesTheListEmpty) {
  const std::string prj = Write("other.prj", "[DesignInfo]\nName=x\n[SymbolLibraries]\nLib1=own|own.lib|0\n");
  NProjectTools::CProjectFileUtilitiesLight file;
  ASSERT_TRUE(file.openProjectFile(prj));
  // GetValue ignores case in both section and key, and gives the empty text once the file is
  // closed.
  EXPECT_EQ(file.GetValue("designinfo", "NAME"), "x");
  NProjectTools::CSymbolLibs libs;
  EXPECT_TRUE(libs.Load(file));
  EXPECT_EQ(RowsOf(libs).size(), 1u);
  file.closeProjectFile();
  EXPECT_EQ(file.GetValue("DesignInfo", "Name"), "");

  // Loading a missing file fails and empties the list, which still held one library before this
  // call.
  EXPECT_FALSE(file.openProjectFile((dir_.path() / "missing.prj").string()));
  EXPECT_FALSE(libs.Load((dir_.path() / "missing.ini").string()));
  EXPECT_TRUE(libs.GetLibList().empty());
}

// A file naming sixteen thousand libraries loads whole, from one read of
// the file (bench/ holds the figure for the time it takes).
TEST_F(SymbolLibsTest, LoadsAFileOfSixteenThousandLibraries) {
  // The 16000 entries in [SymbolLibraries] must all load in order. The Lib1 line under [Other]
  // must not, so only the named section is read. Mismatches are counted to keep the failure output
  // to one line.
  constexpr int kLibraries = 16000;
  std::string text = "[SymbolLibraries]\n";
  for (int n = 1; n <= kLibraries; ++n) text += "Lib" + std::to_string(n) + "=lib" + std::to_string(n) + "|$SITE\\l|2\n";
  text += "[Other]\nLib1=not a library|x|1\n";
  const std::string ini = Write("big.ini", text);
  NProjectTools::CSymbolLibs libs;
  ASSERT_TRUE(libs.Load(ini));
  const std::vector<Row> rows = RowsOf(libs);
  ASSERT_EQ(rows.size(), static_cast<size_t>(kLibraries));
  int wrong = 0;
  for (int n = 1; n <= kLibraries; ++n) {
    wrong += rows[static_cast<size_t>(n - 1)] == Row{"lib" + std::to_string(n), "$SITE\\l", "C:\\site\\l", 2} ? 0 : 1;
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
