/*
 * Checks the emulated environment calls. ExpandEnvironmentStringsA replaces %NAME% only for set
 * variables and leaves unset names and stray percent signs as written. It answers the size
 * including the terminator, and it writes nothing when the result does not fit.
 * SetCurrentDirectoryA takes a backslash path relative to the current directory,
 * GetCurrentDirectoryA reads back the canonical folder, and failed moves leave it where it was.
 */
#include <gtest/gtest.h>
#include <win32/environment.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "TestDirs.h"

namespace {

TEST(EnvironmentTest, ExpandsSetVariablesAndKeepsTheRestAsWritten) {
  kvtest::ScopedEnv home("KV_TEST_HOME", std::string("C:\\kv"));
  kvtest::ScopedEnv unset("KV_TEST_UNSET", std::nullopt);
  const std::pair<const char*, const char*> cases[] = {
      {"%KV_TEST_HOME%\\standard", "C:\\kv\\standard"},
      {"a%KV_TEST_HOME%%KV_TEST_HOME%", "aC:\\kvC:\\kv"},
      {"%KV_TEST_UNSET%\\x", "%KV_TEST_UNSET%\\x"},
      {"100% sure", "100% sure"},
      {"%%", "%%"},
      {"", ""},
  };
  for (const auto& [source, expanded] : cases) {
    char buffer[64];
    // The answer counts the terminating null: "C:\kv\standard" has 14 characters, so 15 is
    // expected.
    EXPECT_EQ(ExpandEnvironmentStringsA(source, buffer, sizeof buffer), std::strlen(expanded) + 1) << source;
    EXPECT_STREQ(buffer, expanded);
  }
}

TEST(EnvironmentTest, AnExpansionThatDoesNotFitWritesNothingAndAnswersTheSizeNeeded) {
  kvtest::ScopedEnv home("KV_TEST_HOME", std::string("C:\\kv"));
  char buffer[8] = "same";
  // "C:\kv\std" needs 9 characters plus the null, so 10; that is more than 8, so "same" must
  // survive.
  EXPECT_EQ(ExpandEnvironmentStringsA("%KV_TEST_HOME%\\std", buffer, 8), 10u);
  EXPECT_STREQ(buffer, "same");
  EXPECT_EQ(ExpandEnvironmentStringsA("%KV_TEST_HOME%\\st", buffer, 8), 9u);
  // "C:\kv\s" is 7 characters plus the null, exactly the 8 bytes given, so this one is written.
  EXPECT_EQ(ExpandEnvironmentStringsA("%KV_TEST_HOME%\\s", buffer, 8), 8u);
  EXPECT_STREQ(buffer, "C:\\kv\\s");
}

TEST(EnvironmentTest, TheCurrentDirectoryMovesToAMappedFolderAndReadsBack) {
  kvtest::TempDir dir;
  const std::string folder = dir.MakeDir("sub");
  kvtest::ScopedCurrentDirectory keep(dir.path());
  ASSERT_TRUE(SetCurrentDirectoryA("sub\\"));
  char buffer[4096];
  DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
  EXPECT_EQ(std::string(buffer, length), std::filesystem::canonical(folder).string());
  // A 2-byte buffer is too small, so the answer is the size needed, which is one more than the
  // length returned when it fit.
  EXPECT_EQ(GetCurrentDirectoryA(2, buffer), length + 1);
  EXPECT_FALSE(SetCurrentDirectoryA("no_such_folder"));
  EXPECT_FALSE(SetCurrentDirectoryA(""));
  // Neither refused move above changed the folder.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder));
}

}  // namespace
