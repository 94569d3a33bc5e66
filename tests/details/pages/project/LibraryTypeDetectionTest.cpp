/*
 * Checks DetectLibraryType on the folders of a LibraryTree and on edge inputs, then the helpers
 * around it: the icon tables, the alias read from lib.cfg, the alias made from a folder name, and
 * ProtectedLibraryCall. Each detection case gives a folder and the type the box shows. It then
 * expects the type to propose, or 0 when the box keeps its choice, and the icon. LibraryTree
 * resets pimlib and the path map both when built and when destroyed, so read-only marks and
 * defined locations never carry over between tests.
 */
#include <gtest/gtest.h>

#include <zllib/zlexc.h>

#include <cstdlib>
#include <ostream>

#include "LibraryFixture.h"
#include "pages/project/LibraryAlias.h"
#include "pages/project/LibraryCalls.h"
#include "pages/project/LibraryTypeDetector.h"
#include "pages/project/LibraryTypeIcons.h"

namespace {

using kvsettings::DetectLibraryType;
using kvsettings::LibraryDetection;
using kvsettings::TypeBoxChange;

struct DetectionCase {
  const char* folder;  // below the tree's root
  int currentType;
  int type;  // the type named, 0 for none
  int icon;
};

// Names each case by folder and shown type in gtest output, for example "mega shown as type 3".
void PrintTo(const DetectionCase& c, std::ostream* out) { *out << c.folder << " shown as type " << c.currentType; }

class LibraryTypeDetection : public ::testing::TestWithParam<DetectionCase> {
 protected:
  kvtest::LibraryTree tree_;
};

TEST_P(LibraryTypeDetection, ClassifiesALocalFolder) {
  const DetectionCase& c = GetParam();
  // Only "cfg" is marked read-only; every other case sees writeable folders.
  pimlib::SetReadOnlyFileSystem(tree_.Path("cfg"));
  LibraryDetection outcome = DetectLibraryType(tree_.Path(c.folder), c.currentType);
  // Every local folder, even one that is not a library, gives result 1 and enables the type box.
  EXPECT_EQ(outcome.result, 1);
  EXPECT_EQ(outcome.typeBox, TypeBoxChange::Enable);
  EXPECT_EQ(outcome.type, c.type);
  EXPECT_EQ(outcome.icon, c.icon);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, LibraryTypeDetection,
    ::testing::Values(
        DetectionCase{"writeable", 2, 0, IDI_LIB_READONLY},             // the user's choice stands
        DetectionCase{"writeable", 3, 1, IDI_LIB_WRITEABLE},            // no megafile: never "Megafile"
        DetectionCase{"plain", 1, 0, IDI_LIB_WRITEABLE_INVALID},        // not a library for the host
        DetectionCase{"mega", 1, 3, IDI_LIB_MEGAFILE},                  // a megafile is forced
        DetectionCase{"mega", 3, 0, IDI_LIB_MEGAFILE},                  // ... named only when it changes
        DetectionCase{"numbered", 1, 0, IDI_LIB_WRITEABLE},             // numbered symbols: the choice stands
        DetectionCase{"cfg", 1, 2, IDI_LIB_READONLY},                   // a read-only file system
        DetectionCase{"writeable/", 3, 1, IDI_LIB_WRITEABLE}));         // a trailing separator is dropped

TEST(LibraryTypeDetectionOf, AnEmptyPathClearsTheIconAndLeavesTheRest) {
  LibraryDetection outcome = DetectLibraryType("", 3);
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(outcome.type, 0);
  EXPECT_EQ(outcome.typeBox, TypeBoxChange::Leave);
  EXPECT_EQ(outcome.icon, LibraryDetection::kClearIcon);
}

// Both a location defined with kvpathmap ($LIBS) and an environment variable (%...%) are expanded
// before the folder is examined. The resolved path also loses its trailing slash.
TEST(LibraryTypeDetectionOf, SoftNamesAndVariablesAreResolvedFirst) {
  kvtest::LibraryTree tree;
  kvpathmap::DefineLocation("LIBS", tree.Root());
  EXPECT_EQ(DetectLibraryType("$LIBS/mega", 1).type, 3);
  kvtest::ScopedEnv variable("KV_TEST_LIBRARIES", tree.Root());
  EXPECT_EQ(DetectLibraryType("%KV_TEST_LIBRARIES%/mega", 1).type, 3);
  EXPECT_EQ(kvsettings::ResolvedLibraryPath("$LIBS/mega/"), tree.Path("mega"));
}

// A first argument of 1 picks the URL icons, as the next test shows. The text is taken as a URL
// but refused, so the type box is left alone and only the crossed-out icon for the shown type is
// set.
TEST(LibraryTypeDetectionOf, AUrlWithoutItsThreeSeparatorsIsNotValidAndLeavesTheType) {
  LibraryDetection outcome = DetectLibraryType("ftp://", 2);
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(outcome.type, 0);
  EXPECT_EQ(outcome.typeBox, TypeBoxChange::Leave);
  EXPECT_EQ(outcome.icon, static_cast<int>(kvsettings::InvalidIconFor(1, 2)));
}

TEST(LibraryTypeIcons, EachTypeHasItsIconAndACrossedOutOne) {
  EXPECT_EQ(kvsettings::ValidIconFor(0, 0), IDI_LIB_PROJECT);
  EXPECT_EQ(kvsettings::InvalidIconFor(0, 3), IDI_LIB_MEGAFILE_INVALID);
  EXPECT_EQ(kvsettings::ValidIconFor(1, 1), IDI_LIB_URL_READONLY);
  EXPECT_EQ(kvsettings::ValidIconFor(1, 2), IDI_LIB_URL_READONLY_RED);
  EXPECT_EQ(kvsettings::InvalidIconFor(1, 3), IDI_LIB_URL_MEGAFILE_INVALID);
}

// The comment line is skipped, the blanks around "core" are stripped, and the second alias line is
// ignored.
TEST(LibraryAliases, TheFirstAliasLineOfLibCfgCountsStripped) {
  kvtest::LibraryTree tree;
  EXPECT_EQ(kvsettings::ReadLibraryAlias(tree.Path("cfg")), "core");
  EXPECT_EQ(kvsettings::ReadLibraryAlias(tree.Path("plain")), "") << "no lib.cfg";
}

TEST(LibraryAliases, AFolderNameBecomesANameWithoutBlanks) {
  EXPECT_EQ(kvsettings::FolderAlias("C:\\libs\\my lib"), "my_lib");
  EXPECT_EQ(kvsettings::FolderAlias("C:\\libs\\a  b "), "a_b");
  EXPECT_EQ(kvsettings::FolderAlias("/libs/a__b"), "a_b");
  EXPECT_EQ(kvsettings::FolderAlias("plain"), "plain");
}

void Raise(void*) { zlRaiseText(ZL_EXC_ALL, "test", 3, "raised"); }

// ProtectedLibraryCall returns false when the callee raises and true when it returns normally.
TEST(LibraryCalls, ARaiseInTheUtilityLibraryEndsOnlyTheCall) {
  EXPECT_FALSE(kvsettings::ProtectedLibraryCall(Raise, nullptr));
  EXPECT_TRUE(kvsettings::ProtectedLibraryCall([](void*) {}, nullptr));
}

}  // namespace
