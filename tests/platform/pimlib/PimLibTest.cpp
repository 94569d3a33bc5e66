/*
 * Exercises PimLib's path helpers: environment expansion and slash handling, the rules for alias
 * names, and library folder checks on a temporary directory. The library keeps global state such
 * as aliases and read-only folders, so the folder test resets it at both ends.
 */
#include <gtest/gtest.h>
#include <pimlib/PimLib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestDirs.h"

namespace {

TEST(PimLib, PathTextsAndSeparators) {
  kvtest::ScopedEnv root("KV_TEST_PIM", std::string("C:\\Libs"));
  PIMString path("%KV_TEST_PIM%\\core\\");
  // %KV_TEST_PIM% becomes the C:\Libs set just above; the trailing backslash is then removed.
  path.ConvertEnvironmentVariables(0);
  PIMRemoveLastSlash(path);
  EXPECT_STREQ(path.c_str(), "C:\\Libs\\core");
  EXPECT_EQ(PIMGetSlash("C:\\Libs\\core"), '\\');
  EXPECT_EQ(PIMGetSlash("/libs/core"), '/');
  EXPECT_EQ(PIMGetSlash("http://host/libs\\core"), '/');
  char mounted[] = "/tmp_mnt/libs/core";
  PIMPathRemoveTmpMnt(mounted);
  EXPECT_STREQ(mounted, "/libs/core");
}

TEST(PimLib, AliasesStartWithALetterAndHoldOnlyLettersDigitsAndUnderscores) {
  EXPECT_TRUE(PIMIsValidAlias("core_2"));
  EXPECT_FALSE(PIMIsValidAlias("2core"));
  EXPECT_FALSE(PIMIsValidAlias("my lib"));
  EXPECT_FALSE(PIMIsValidAlias(""));
}

TEST(PimLib, LibraryFoldersByWhatTheyHold) {
  kvtest::TempDir dir;
  pimlib::Reset();
  std::string symbols = dir.MakeDir("symbols/sym");
  std::string mega = dir.MakeDir("mega");
  std::ofstream(dir.path() / "mega" / "sym.lib") << "x";
  std::string folder = (dir.path() / "symbols").string();
  // symbols holds a subfolder sym and mega holds a file sym.lib; mega passes only with 1 as the
  // second argument, while symbols passes with 1 and with 0.
  EXPECT_TRUE(PIMIsValidLibrary(folder.c_str(), 1));
  EXPECT_TRUE(PIMIsValidLibrary(folder.c_str(), 0));
  EXPECT_FALSE(PIMCheckMegafile(folder.c_str()));
  EXPECT_TRUE(PIMCheckMegafile(mega.c_str()));
  EXPECT_TRUE(PIMIsValidLibrary(mega.c_str(), 1));
  EXPECT_FALSE(PIMIsValidLibrary(mega.c_str(), 0));
  EXPECT_FALSE(PIMIsReadOnlyFileSystem(mega.c_str()));
  // Registered with a trailing slash, the folder still matches its unslashed form.
  pimlib::SetReadOnlyFileSystem(mega + "/");
  EXPECT_TRUE(PIMIsReadOnlyFileSystem(mega.c_str()));
  pimlib::SetAlias(folder, "core");
  // The lookup ignores a trailing backslash on the folder.
  EXPECT_STREQ(PIMFindAlias((folder + "\\").c_str()).c_str(), "core");
  EXPECT_TRUE(PIMFindAlias(mega.c_str()).IsEmpty());
  std::string made = (dir.path() / "new" / "deep").string();
  EXPECT_TRUE(PIMMakePath(made.c_str()));
  EXPECT_TRUE(std::filesystem::is_directory(made));
  pimlib::Reset();
}

}  // namespace
