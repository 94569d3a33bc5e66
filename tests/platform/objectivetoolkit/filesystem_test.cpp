/*
 * Checks SECFileSystem against a real temporary folder and a table of names. FileExists must be
 * true only for an existing file, whether its path is written with slashes or backslashes.
 * GetNormalizedPath must resolve . and .., doubled and trailing separators and bare drive names,
 * and take relative names from the current folder.
 */
#include <gtest/gtest.h>
#include <objectivetoolkit/filesystem.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Rewrites forward slashes as backslashes, e.g. "/tmp/a" becomes "\tmp\a", so both spellings of
// one file can be tried.
std::string Backslashed(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

}  // namespace

TEST(FileSystem, OnlyAnExistingFileExists) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "kv_filesystem_test";
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the file is on disk before
  // FileExists looks.
  std::ofstream(folder / "start.kvs") << "run\n";
  SECFileSystem files;
  EXPECT_TRUE(files.FileExists((folder / "start.kvs").c_str()));
  EXPECT_TRUE(files.FileExists(Backslashed((folder / "start.kvs").string()).c_str())) << "system path texts are mapped";
  EXPECT_FALSE(files.FileExists(folder.c_str())) << "a folder is no file";
  EXPECT_FALSE(files.FileExists((folder / "missing.kvs").c_str()));
  EXPECT_FALSE(files.FileExists(""));
  std::filesystem::remove_all(folder);
}

TEST(FileSystem, NormalisedNamesAreAbsoluteAndTidy) {
  struct Case {
    const char* name;
    const char* normalised;
  };
  // The third case shows a .. above the root being dropped rather than kept, and the last shows
  // that an empty name stays empty.
  const Case cases[] = {
      {"C:\\scripts\\.\\old\\..\\start.kvs", "C:\\scripts\\start.kvs"},
      {"c:/scripts//forms/", "c:\\scripts\\forms"},
      {"\\work\\..\\..\\sheet.kvf", "\\sheet.kvf"},
      {"C:", "C:\\"},
      {"", ""},
  };
  SECFileSystem files;
  for (const Case& c : cases) EXPECT_STREQ(files.GetNormalizedPath(c.name), c.normalised) << c.name;

  // The expected prefix is the current folder in backslashed form, since normalised names use
  // backslashes.
  const std::string current = Backslashed(std::filesystem::current_path().string());
  EXPECT_EQ(std::string(files.GetNormalizedPath("sub\\..\\start.kvs")), current + "\\start.kvs")
      << "a relative name is taken from the current folder";
}
