// Which names each validator mode accepts, with the current directory as
// the place plain names are looked up.
#include <framework/FileNameValidator.h>
#include <framework/FileNameValidatorPtr.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs in a fresh directory holding "present.txt" and a folder "folder".
class InScratchDirectory : public ::testing::Test {
 protected:
  // Creates the file and folder first, then saves the current directory and switches into the
  // scratch folder. The plain names in the cases resolve there, and TearDown can restore the saved
  // directory.
  void SetUp() override {
    scratch_ = fs::temp_directory_path() / ("kv_validator_" + std::to_string(::getpid()));
    fs::create_directories(scratch_ / "folder");
    std::ofstream(scratch_ / "present.txt") << "x\n";
    saved_ = fs::current_path();
    fs::current_path(scratch_);
  }
  // Restores the working directory before deleting the folder, so the process is never left inside
  // a removed directory.
  void TearDown() override {
    fs::current_path(saved_);
    fs::remove_all(scratch_);
  }

  fs::path scratch_;
  fs::path saved_;
};

struct Verdict {
  int mode;
  const char* name;
  bool accepted;
};

class ValidatorModes : public InScratchDirectory, public ::testing::WithParamInterface<Verdict> {};

TEST_P(ValidatorModes, JudgeTheName) {
  const Verdict& verdict = GetParam();
  // Both validator classes must give the same verdict for every mode and name.
  EXPECT_EQ(CFileNameValidator(verdict.mode).isValid(verdict.name), verdict.accepted);
  EXPECT_EQ(CFileNameValidatorPtr(verdict.mode).isValid(verdict.name), verdict.accepted);
}

// Mode 0 accepts only the plain name of an existing regular file. Mode 1 accepts any plain name,
// even an empty or missing one, but rejects paths with a drive or a root. Modes 2 and -1 accept
// none of the names tried here.
INSTANTIATE_TEST_SUITE_P(Table, ValidatorModes,
                         ::testing::Values(Verdict{0, "present.txt", true},       //
                                           Verdict{0, "missing.txt", false},      //
                                           Verdict{0, "folder", false},           // no file to read
                                           Verdict{0, "", false},                 //
                                           Verdict{0, ".\\present.txt", false},   // not a plain name
                                           Verdict{0, "./present.txt", false},    //
                                           Verdict{1, "present.txt", true},       //
                                           Verdict{1, "missing.txt", true},       //
                                           Verdict{1, "", true},                  //
                                           Verdict{1, "C:\\work\\a.prj", false},  //
                                           Verdict{1, "/work/a.prj", false},      //
                                           Verdict{2, "present.txt", false},      //
                                           Verdict{-1, "missing.txt", false}));

TEST_F(InScratchDirectory, ReadableTakesSystemPathTexts) {
  std::string systemForm = (scratch_ / "present.txt").string();
  std::replace(systemForm.begin(), systemForm.end(), '/', '\\');
  // isReadable accepts backslash paths, with a drive prefix or relative, and resolves ".." in
  // them. "folder\present.txt" fails because no such file exists.
  EXPECT_TRUE(CFileNameValidator::isReadable("C:" + systemForm));
  EXPECT_TRUE(CFileNameValidator::isReadable("folder\\..\\present.txt"));
  EXPECT_FALSE(CFileNameValidator::isReadable("folder\\present.txt"));
}

TEST_F(InScratchDirectory, AChosenPathIsJudgedOnItsFile) {
  std::string present = (scratch_ / "present.txt").string();
  std::string missing = (scratch_ / "missing.txt").string();
  std::string folder = (scratch_ / "folder").string();
  // isValidChosen judges a full path by its file. Mode 0 needs an existing regular file, mode 1
  // accepts a missing file, and mode 2 rejects even an existing one.
  EXPECT_TRUE(CFileNameValidatorPtr(0).isValidChosen(present));
  EXPECT_FALSE(CFileNameValidatorPtr(0).isValidChosen(missing));
  EXPECT_FALSE(CFileNameValidatorPtr(0).isValidChosen(folder));
  EXPECT_TRUE(CFileNameValidatorPtr(1).isValidChosen(missing));
  EXPECT_FALSE(CFileNameValidatorPtr(2).isValidChosen(present));
}

}  // namespace
