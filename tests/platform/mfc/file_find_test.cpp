/*
 * Checks CFileFind over a temporary tree. Matches come back in case-insensitive name order (A.1
 * before b.1), each path keeps the folder text exactly as the pattern spelled it, including mixed
 * separators, and directories are reported. A pattern with no match, or one in a missing folder,
 * fails.
 */
#include <gtest/gtest.h>
#include <mfc/afxwin.h>

#include <fstream>
#include <string>
#include <vector>

#include "TestDirs.h"

namespace {

TEST(FileFind, StepsThroughTheMatchesInNameOrderWithThePatternsFolder) {
  kvtest::TempDir dir;
  dir.MakeDir("lib/sym/sub");
  for (const char* name : {"b.1", "A.1", "c.2"}) std::ofstream(dir.path() / "lib" / "sym" / name) << "x";
  std::string folder = (dir.path() / "lib").string();

  CFileFind search;
  ASSERT_TRUE(search.FindFile((folder + "\\sym/*.1").c_str()));
  std::vector<std::string> found;
  // FindNextFile returns FALSE when it moves onto the last match, so the body still reads that
  // final entry before the loop stops.
  for (BOOL more = TRUE; more;) {
    more = search.FindNextFile();
    found.push_back(search.GetFilePath().GetString());
  }
  EXPECT_EQ(found, (std::vector<std::string>{folder + "\\sym/A.1", folder + "\\sym/b.1"}));

  ASSERT_TRUE(search.FindFile((folder + "\\sym\\*.*").c_str()));
  std::vector<std::string> all;
  for (BOOL more = TRUE; more;) {
    more = search.FindNextFile();
    all.push_back(std::string(search.GetFileName().GetString()) + (search.IsDirectory() ? "/" : ""));
  }
  EXPECT_EQ(all, (std::vector<std::string>{"A.1", "b.1", "c.2", "sub/"}));
  EXPECT_FALSE(search.FindFile((folder + "\\sym\\*.3").c_str()));
  EXPECT_FALSE(search.FindFile((folder + "\\none\\*.*").c_str()));
}

}  // namespace
