/*
 * Checks GetWDIRs, which splits the WDIR environment variable on semicolons into a list of
 * directories, and its overload taking a project path, which puts the project's folder right after
 * the first WDIR entry. Both overloads answer false and leave an empty list when WDIR yields no
 * directory.
 */
#include "TestDirs.h"

#include <kvnutils/WdirUtils.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kvn::WdirUtils::GetWDIRs;

TEST(WdirUtilsTest, SplitsWdirKeepingOrderAndSkippingEmptyEntries) {
  kvtest::ScopedEnv wdir("WDIR", "C:\\Users\\me\\kv;;\\\\server\\share\\kv;C:\\Program Files\\Korvane;");
  // The "stale" entry must be gone afterwards, so GetWDIRs replaces the list rather than appending
  // to it.
  std::vector<std::string> directories{"stale"};
  ASSERT_TRUE(GetWDIRs(directories));
  EXPECT_THAT(directories, ElementsAre("C:\\Users\\me\\kv", "\\\\server\\share\\kv", "C:\\Program Files\\Korvane"));
}

TEST(WdirUtilsTest, NoDirectoriesIsAFailure) {
  std::vector<std::string> directories{"stale"};
  // An unset WDIR and one holding only separators both count as no directories. The list is
  // emptied, and the project overload fails as well.
  for (const std::optional<std::string>& value : {std::optional<std::string>(), std::optional<std::string>(";;")}) {
    kvtest::ScopedEnv wdir("WDIR", value);
    EXPECT_FALSE(GetWDIRs(directories));
    EXPECT_THAT(directories, IsEmpty());
    EXPECT_FALSE(GetWDIRs("C:\\designs\\board.prj", directories));
  }
}

TEST(WdirUtilsTest, ProjectFolderComesRightAfterTheUsersDirectory) {
  kvtest::TempDir temp;
  const std::string project = temp.MakeDir("board");
  kvtest::ScopedEnv wdir("WDIR", "user;shared;install");
  std::vector<std::string> directories;
  ASSERT_TRUE(GetWDIRs("C:\\designs\\board\\board.prj", directories));
  // A project file path contributes its folder with the file name dropped, and a directory path is
  // used as it is.
  EXPECT_THAT(directories, ElementsAre("user", "C:\\designs\\board", "shared", "install"));
  ASSERT_TRUE(GetWDIRs(project, directories));
  EXPECT_THAT(directories, ElementsAre("user", project, "shared", "install"));

  // When WDIR already names the project folder, it stays in its place and is not added a second
  // time.
  wdir.Set("user;" + project + ";install");
  ASSERT_TRUE(GetWDIRs(project + "/board.prj", directories));
  EXPECT_THAT(directories, ElementsAre("user", project, "install"));
}

}  // namespace
