/*
 * Tests the path checks the project pages rely on. ResolveProjectPath rewrites a text in place by
 * expanding %variables%, then $locations, then putting the project file's folder in front of a
 * relative result. CheckFileLocation judges whether the folder a file names exists, and
 * IsFileReadable whether the file opens. The fixture builds a temporary folder holding
 * lists/pins.ini, defines two locations in the global location map and points the configuration at
 * the project. Paths are written with backslashes, the form a user types.
 */
#include <gtest/gtest.h>
#include <kvpathmap/PathMap.h>
#include <kvproject/ProjectData.h>
#include <kvsettings/ProjectConfiguration.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestDirs.h"
#include "pages/project/ProjectFileChecks.h"

namespace {

namespace fs = std::filesystem;
using kvsettings::CheckFileLocation;
using kvsettings::IsFileReadable;
using kvsettings::ResolveProjectPath;

// A project on real folders: "lists/" exists beside the project file, the
// location "$LISTS" stands for it, "$GONE" for a folder that does not exist.
class ProjectFileChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lists_ = dir_.MakeDir("lists");
    // The file must exist for the readable case and for the $LISTS cases; its content does not
    // matter.
    std::ofstream(fs::path(lists_) / "pins.ini") << "[Pins]\n";
    project_.projectPath = Win(dir_.path() / "demo.prj");
    context_.project = &project_;
    // "LISTS" is defined as the relative text "lists", so it only reaches the real folder once the
    // project's folder is put in front of it.
    kvpathmap::DefineLocation("LISTS", "lists");
    // An absolute folder that does not exist, so a location can be known to the map and still fail
    // the check.
    kvpathmap::DefineLocation("GONE", "C:\\no\\such\\folder");
  }
  // The location map is global, so the definitions are cleared to keep them out of other tests.
  void TearDown() override { kvpathmap::ClearLocations(); }

  // The system's form of a Linux path: backslashes, as a user types them.
  static std::string Win(const fs::path& path) {
    // Every '/' becomes '\', e.g. "/tmp/t1/demo.prj" becomes "\tmp\t1\demo.prj".
    std::string text = path.string();
    for (char& c : text)
      if (c == '/') c = '\\';
    return text;
  }
  // The text is taken by value because ResolveProjectPath rewrites its argument; the rewritten
  // copy is returned.
  std::string Resolved(std::string text) {
    ResolveProjectPath(text, context_);
    return text;
  }

  kvtest::TempDir dir_;
  std::string lists_;
  kvproject::ProjectData project_;
  kvsettings::CProjectConfiguration context_;
};

TEST_F(ProjectFileChecksTest, ResolvesVariablesThenLocationsThenAgainstTheProject) {
  // ScopedEnv sets QMB_HOME for this test only, to the test folder in backslash form.
  kvtest::ScopedEnv home("QMB_HOME", Win(dir_.path()));
  InitLocationMap(project_.projectPath.c_str(), 0);
  const std::string folder = Win(dir_.path());
  EXPECT_EQ(Resolved("%QMB_HOME%\\lists\\pins.ini"), folder + "\\lists\\pins.ini");
  EXPECT_EQ(Resolved("$LISTS\\pins.ini"), folder + "\\lists\\pins.ini");
  EXPECT_EQ(Resolved("lists\\pins.ini"), folder + "\\lists\\pins.ini");
  EXPECT_EQ(Resolved("C:\\abs\\pins.ini"), "C:\\abs\\pins.ini");
  // An unset variable stays as literal text, and the result is then treated as relative, so the
  // project folder is put in front.
  EXPECT_EQ(Resolved("%UNSET_KV_VARIABLE%\\a.ini"), folder + "\\%UNSET_KV_VARIABLE%\\a.ini");
}

TEST_F(ProjectFileChecksTest, ABareNameWithoutLocationOrProjectFolderResolvesToNothing) {
  // A project path with no folder leaves nothing to resolve a bare name against.
  project_.projectPath = "demo.prj";
  EXPECT_EQ(Resolved("pins.ini"), "");
  // The empty result of a bare name fails the location check too.
  EXPECT_FALSE(CheckFileLocation(project_.projectPath, ""));
}

// A text longer than a path buffer fails its check rather than being cut.
TEST_F(ProjectFileChecksTest, AnExpandedTextBeyondAPathBufferResolvesToNothing) {
  // 300 characters expand past the buffer, so the whole result is dropped rather than shortened.
  kvtest::ScopedEnv longValue("KV_LONG_VALUE", std::string(300, 'a'));
  EXPECT_EQ(Resolved("%KV_LONG_VALUE%\\x.ini"), "");
  // 259 characters of relative text go past the buffer once the project folder is put in front.
  EXPECT_EQ(Resolved(std::string(259, 'b')), "");
}

TEST_F(ProjectFileChecksTest, ChecksTheFoldersLocationAndKeepsTheCurrentDirectory) {
  const std::string folder = Win(dir_.path());
  struct Case {
    std::string file;
    bool usable;
  };
  const Case cases[] = {
      {folder + "\\lists\\pins.ini", true},
      {folder + "\\lists\\not_there.ini", true},  // the folder counts, not the file
      {folder + "\\missing\\pins.ini", false},
      {"$LISTS\\pins.ini", true},
      {"$GONE\\pins.ini", false},
      {"$UNKNOWN\\pins.ini", false},  // a location the map does not know
      {(dir_.path() / "lists" / "pins.ini").string(), false},  // forward slashes only
      {"pins.ini", false},
  };
  // Each check must leave the process's current directory as it found it; it is compared after
  // every case.
  const fs::path before = fs::current_path();
  for (const Case& c : cases) {
    EXPECT_EQ(CheckFileLocation(project_.projectPath, c.file), c.usable) << c.file;
    EXPECT_EQ(fs::current_path(), before) << c.file;
  }
}

TEST_F(ProjectFileChecksTest, AFileIsReadableOnlyWhenItOpens) {
  EXPECT_TRUE(IsFileReadable(Win(fs::path(lists_) / "pins.ini")));
  EXPECT_FALSE(IsFileReadable(Win(fs::path(lists_) / "none.ini")));
  EXPECT_FALSE(IsFileReadable(""));
  // Root reads files whatever their permissions, so the unreadable case runs only for other users.
  if (::geteuid() != 0) {
    fs::permissions(fs::path(lists_) / "pins.ini", fs::perms::none);
    EXPECT_FALSE(IsFileReadable(Win(fs::path(lists_) / "pins.ini")));
  }
}

}  // namespace
