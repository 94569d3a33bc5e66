/*
 * Checks that kvsettings::CDirHandler makes a given directory current, follows each
 * ChangeDirectory to the directory of the path it gets, and on destruction makes current again the
 * directory that was current before it was built; without a directory it changes nothing.
 */
#include <gtest/gtest.h>
#include <win32/files.h>

#include <filesystem>
#include <string>

#include "TestDirs.h"
#include "pages/project/DirHandler.h"

namespace {

namespace fs = std::filesystem;

TEST(DirHandler, MakesTheDirectoryCurrentAndTheFirstOneCurrentAgainAtItsEnd) {
  kvtest::TempDir dir;
  std::string project = dir.MakeDir("project");
  std::string libs = dir.MakeDir("libs");
  fs::path before = fs::current_path();
  {
    kvsettings::CDirHandler handler(project.c_str());
    EXPECT_EQ(fs::current_path(), fs::path(project));
    handler.ChangeDirectory((libs + "/sym.lib").c_str());
    EXPECT_EQ(fs::current_path(), fs::path(libs)) << "a file path counts by its directory";
    // A null path leaves the current directory as it is.
    handler.ChangeDirectory(nullptr);
    EXPECT_EQ(fs::current_path(), fs::path(libs));
  }
  EXPECT_EQ(fs::current_path(), before);
}

TEST(DirHandler, WithoutADirectoryChangesNothing) {
  fs::path before = fs::current_path();
  { kvsettings::CDirHandler handler; }
  EXPECT_EQ(fs::current_path(), before);
}

}  // namespace
