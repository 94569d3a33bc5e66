/*
 * Exercises the colour scheme file reader and writer against real files in a temporary user
 * directory. The fixture loads the configuration store before each test, writes the test text to a
 * file and passes it to LoadColorSchemes. LoadColorSchemes appends one ColorScheme per SCHEME line
 * to schemes_ and reports an outcome, plus the line number when a line is malformed. Loading runs
 * with the scripted driver installed, so each message box the reader raises is recorded instead of
 * shown. Several tests write with SaveColorScheme, whose layer lines come from the store, and then
 * read the file back to check that writer and reader agree.
 */
#include <gtest/gtest.h>
#include <kvn/AppConfiguration.h>
#include <kvn/ConfigValues.h>
#include <win32/uidriver.h>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "ConfigDirs.h"
#include "pages/colour/ColorSchemeReader.h"
#include "pages/colour/ColorSchemeWriter.h"

#include <unistd.h>

namespace {

class ColorSchemeFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(store_.Load()); }

  // Puts the text in a file of that name inside the fixture's user directory and returns the full
  // path, which tests then hand to the reader or the writer.
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = (std::filesystem::path(dirs_.Path(kvtest::Dir::User)) / name).string();
    kvtest::WriteFile(path, text);
    return path;
  }
  // The driver is installed only for this call, so message boxes raised while reading land in
  // user_. Read schemes are added after whatever schemes_ already holds.
  SchemeFileResult Load(const std::string& text) {
    win32::ScopedUiDriver installed(user_);
    return LoadColorSchemes(Write("test.scm", text), schemes_);
  }
  // Every entry differs from the others: entry i is RGB(i, 2i, 255 - i) on screen and RGB(255 - i,
  // i, 0) on paper. Screen entry 0 is therefore RGB(0, 0, 255), the COLORREF 16711680 that the
  // writer's first SCREEN_COLOR line must carry.
  static ColorScheme Palette() {
    ColorScheme shown;
    for (int i = 0; i < kPaletteSize; ++i) {
      shown.screenColors[static_cast<std::size_t>(i)] = RGB(i, 2 * i, 255 - i);
      shown.printerColors[static_cast<std::size_t>(i)] = RGB(255 - i, i, 0);
    }
    return shown;
  }

  kvtest::ConfigDirs dirs_;
  Kvn::iAppConfiguration store_;
  win32::ScriptedDriver user_;
  // Reading adds to what is already here rather than replacing it, which the first test relies on
  // by putting a record in first.
  std::vector<ColorScheme> schemes_;
};

}  // namespace

TEST_F(ColorSchemeFileTest, ReadsSchemesInFileOrderAfterTheRecordsAlreadyThere) {
  // The record put in here stays at index 0, so the file's two schemes land at indexes 1 and 2.
  schemes_.emplace_back().name = "Current Colors";
  // Keywords match in any letter case and trailing words are ignored. Blank lines and unknown
  // keywords are skipped, and a bar after leading spaces does not start a comment. Colour values
  // are decimal COLORREF numbers, so 255 is RGB(255, 0, 0) and 16711680 (0xFF0000) is RGB(0, 0,
  // 255). Lines may end in CRLF or LF, and a tab separates like a space.
  SchemeFileResult result = Load(
      "| standard schemes\r\n"
      "SCHEME  Dark Blue\r\n"
      "screen_color 0 255\r\n"
      "Print_Color 15 16711680 trailing words\r\n"
      "ANNO_LAYER 3 4 5\r\n"
      "\r\n"
      "   | not a comment: an unknown keyword\r\n"
      "COLOUR_WHEEL 1 2\r\n"
      "END SCHEME\r\n"
      "SCREEN_COLOR 1 65280\r\n"
      "SCHEME\tLight\n"
      "SCREEN_COLOR 2 zz\n"
      "END\n");
  EXPECT_EQ(result.outcome, SchemeFileResult::Outcome::Read);
  EXPECT_TRUE(user_.MessageBoxes().empty());
  ASSERT_EQ(schemes_.size(), 3u);
  const ColorScheme& dark = schemes_[1];
  EXPECT_EQ(dark.name, " Dark Blue") << "the name starts after one separator";
  EXPECT_EQ(dark.screenColors[0], RGB(255, 0, 0));
  EXPECT_EQ(dark.screenColors[1], RGB(0, 255, 0)) << "after END the scheme still takes statements";
  EXPECT_EQ(dark.printerColors[15], RGB(0, 0, 255));
  // The three numbers of ANNO_LAYER fill entry 10 of the three layer value arrays, one number per
  // array, in order.
  EXPECT_EQ(dark.layerValues[0][10], 3);
  EXPECT_EQ(dark.layerValues[1][10], 4);
  EXPECT_EQ(dark.layerValues[2][10], 5);
  EXPECT_EQ(schemes_[2].name, "Light");
  EXPECT_EQ(schemes_[2].screenColors[2], 0u) << "a colour without digits is 0";
}

TEST_F(ColorSchemeFileTest, MalformedLinesStopTheReadingWithAMessageAndKeepWhatWasRead) {
  struct Case {
    const char* text;
    int line;
    std::size_t schemes;
  } cases[] = {
      {"SCHEME A\nSCREEN_COLOR 16 255\nSCHEME B\n", 2, 1},
      {"SCHEME A\nSCREEN_COLOR -1 255\n", 2, 1},
      {"SCHEME A\nPRINT_COLOR 3\n", 2, 1},
      {"SCHEME A\nSCREEN_COLOR\n", 2, 1},
      {"SCHEME A\nHIGHLIGHT 16 0 0\n", 2, 1},
      {"SCHEME A\nBORDER_LAYER 1 0\n", 2, 1},
      {"SCREEN_COLOR 0 255\nSCHEME A\n", 1, 0},  // nothing to fill before the first scheme
      {"HIGHLIGHT 1 0 0\n", 1, 0},
  };
  for (const Case& c : cases) {
    schemes_.clear();
    SchemeFileResult result = Load(c.text);
    EXPECT_EQ(result.outcome, SchemeFileResult::Outcome::Malformed) << c.text;
    EXPECT_EQ(result.line, c.line) << c.text;
    EXPECT_EQ(schemes_.size(), c.schemes) << c.text;
  }
  ASSERT_EQ(user_.MessageBoxes().size(), std::size(cases));
  EXPECT_NE(user_.MessageBoxes()[0].text.find("test.scm has an error in line 2"), std::string::npos)
      << user_.MessageBoxes()[0].text;
  EXPECT_EQ(user_.MessageBoxes()[0].type, MB_OK);
}

// No file exists at this path, so the outcome is NotOpened and one message is shown.
TEST_F(ColorSchemeFileTest, AFileThatCannotBeOpenedIsReported) {
  win32::ScopedUiDriver installed(user_);
  SchemeFileResult result = LoadColorSchemes(dirs_.Path(kvtest::Dir::User) + "/standard/colors.def", schemes_);
  EXPECT_EQ(result.outcome, SchemeFileResult::Outcome::NotOpened);
  ASSERT_EQ(user_.MessageBoxes().size(), 1u);
  EXPECT_NE(user_.MessageBoxes()[0].text.find("Unable to open the color scheme file"), std::string::npos);
}

// "SCHEME " is 7 characters, so the first 254-character piece holds 247 name characters. The other
// 53 characters form a line of their own, which starts with no known keyword and is skipped;
// SCHEME B still reads as the second scheme.
TEST_F(ColorSchemeFileTest, ALongLineIsReadInPiecesOf254Characters) {
  std::string name(300, 'n');
  SchemeFileResult result = Load("SCHEME " + name + "\nSCHEME B\n");
  EXPECT_EQ(result.outcome, SchemeFileResult::Outcome::Read);
  ASSERT_EQ(schemes_.size(), 2u);
  EXPECT_EQ(schemes_[0].name, std::string(247, 'n')) << "the rest reads as an unknown keyword";
}

// A file of four thousand schemes reads whole (bench/ holds the figure for
// the time it takes).
TEST_F(ColorSchemeFileTest, ALargeFileReadsWhole) {
  constexpr int kSchemes = 4000;
  std::string text;
  for (int n = 0; n < kSchemes; ++n) {
    text += "SCHEME S" + std::to_string(n) + "\n";
    for (int entry = 0; entry < kPaletteSize; ++entry)
      text += "SCREEN_COLOR " + std::to_string(entry) + " " + std::to_string(n * 16 + entry) + "\n";
    text += "PRINT_COLOR 15 " + std::to_string(n) + "\nVALUE_LAYER 4 0 0\nEND SCHEME\n";
  }
  ASSERT_EQ(Load(text).outcome, SchemeFileResult::Outcome::Read);
  ASSERT_EQ(schemes_.size(), static_cast<size_t>(kSchemes));
  // Mismatches are counted, so a broken read gives one failed expectation instead of thousands.
  int wrong = 0;
  for (int n = 0; n < kSchemes; ++n) {
    const ColorScheme& scheme = schemes_[static_cast<size_t>(n)];
    // Scheme 3, for example, must be named "S3" (one separator dropped), with screen entry 7 equal
    // to 3 * 16 + 7 = 55 and printer entry 15 equal to 3.
    wrong += scheme.name == "S" + std::to_string(n) && scheme.screenColors[7] == static_cast<COLORREF>(n * 16 + 7) &&
                     scheme.printerColors[15] == static_cast<COLORREF>(n)
                 ? 0
                 : 1;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

// The store keeps layer values as "0x%06x" colour texts, which read as the
// decimal 0, so a written scheme carries six layer lines of zeros, the
// background's included, and reads back whole.
TEST_F(ColorSchemeFileTest, AWrittenSchemeReadsBackWithItsColoursAndSixLayerLinesOfZeros) {
  // Each layer setting holds a hexadecimal text. The writer reads it as a decimal number, which
  // stops at the x, so every layer line written below is zeros.
  SetConfigValue(store_, "ANNOTATION_LAYER", "0x000003");
  SetConfigValue(store_, "SELECTION_LAYER", "0x00000f");
  SetConfigValue(store_, "BACKGROUND_LAYER", "0x0000ff");
  SetConfigValue(store_, "VALUE_LAYER", "0x000004");
  SetConfigValue(store_, "BORDER_LAYER", "0xffff00");
  SetConfigValue(store_, "HIGHLIGHT_LAYER", "0x000010");
  std::string path = dirs_.Path(kvtest::Dir::User) + "/Dark.Blue.scm";
  ASSERT_TRUE(SaveColorScheme(path, "Dark", Palette(), store_));
  std::string text = kvtest::ReadFile(path);
  // The name line is followed by a blank line, and Palette's entry 0, RGB(0, 0, 255), is written
  // as its COLORREF number 16711680.
  EXPECT_EQ(text.rfind("SCHEME Dark\n\nSCREEN_COLOR 0 16711680\n", 0), 0u) << text;
  EXPECT_NE(text.find("\n\nANNO_LAYER 0 0 0\nSELECTION_LAYER 0 0 0\nWINDOW_BACKGROUND 0 0 0\nVALUE_LAYER 0 0 0\n"
                      "BORDER_LAYER 0 0 0\nHIGHLIGHT 0 0 0\n\nEND SCHEME\n\n"),
            std::string::npos)
      << text;

  win32::ScopedUiDriver installed(user_);
  ASSERT_EQ(LoadColorSchemes(path, schemes_).outcome, SchemeFileResult::Outcome::Read);
  ASSERT_EQ(schemes_.size(), 1u);
  EXPECT_EQ(schemes_[0].name, "Dark");
  EXPECT_EQ(schemes_[0].screenColors, Palette().screenColors);
  EXPECT_EQ(schemes_[0].printerColors, Palette().printerColors);
  // These entries come from the written zero layer lines, not from the store's settings.
  EXPECT_EQ(schemes_[0].layerValues[0][11], 0);
  EXPECT_EQ(schemes_[0].layerValues[0][13], 0);
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

// A layer value is the leading decimal number of the stored text, as atol
// reads it: every "0x%06x" text the store gives reads as 0.
TEST_F(ColorSchemeFileTest, LayerValuesAreReadAsDecimalNumbers) {
  for (const char* text : {"0x000007", "0x00000c", "0XFF", "0xffff00", "7", ""}) {
    SetConfigValue(store_, "VALUE_LAYER", text);
    EXPECT_EQ(GetLayerValue(store_, "VALUE"), 0) << '"' << text << '"';
  }
  // A layer that has no setting at all also reads as 0.
  EXPECT_EQ(GetLayerValue(store_, "NO_SUCH"), 0);
}

TEST_F(ColorSchemeFileTest, AFailedWriteReportsFailureAndKeepsTheOldFile) {
  std::string path = Write("old.scm", "SCHEME Old\n");
  // A refused save leaves the existing file byte for byte as it was.
  EXPECT_FALSE(SaveColorScheme(path, "two\nlines", Palette(), store_)) << "a name a line cannot carry";
  EXPECT_EQ(kvtest::ReadFile(path), "SCHEME Old\n");
  // A missing parent directory makes the save fail as well.
  EXPECT_FALSE(SaveColorScheme(dirs_.Path(kvtest::Dir::User) + "/missing/new.scm", "New", Palette(), store_));
}

// A name that the reader would take in two pieces is refused: it would come
// back cut, and its rest would be read as a statement of its own.
TEST_F(ColorSchemeFileTest, ANameReadsBackWholeOrIsRefused) {
  std::string path = Write("long.scm", "SCHEME Old\n");
  // "Dark HIGHLIGHT " is 15 characters, so the name totals LongestSchemeName() characters,
  // asserted to be 247. The keyword inside the name must stay part of the name when it is read
  // back.
  const std::string longest = "Dark HIGHLIGHT " + std::string(LongestSchemeName() - 15, 'n');
  ASSERT_EQ(longest.size(), 247u);
  // The first name is one character too long. The second is 240 + 22 = 262 characters with a layer
  // statement in its tail. Both are refused, and the file keeps its old text.
  for (const std::string& refused : {longest + "n", std::string(240, 'x') + " HIGHLIGHT_LAYER 1 0 0"}) {
    EXPECT_FALSE(SaveColorScheme(path, refused, Palette(), store_)) << refused.size();
    EXPECT_EQ(kvtest::ReadFile(path), "SCHEME Old\n");
  }
  ASSERT_TRUE(SaveColorScheme(path, longest, Palette(), store_));
  win32::ScopedUiDriver installed(user_);
  ASSERT_EQ(LoadColorSchemes(path, schemes_).outcome, SchemeFileResult::Outcome::Read);
  ASSERT_EQ(schemes_.size(), 1u);
  EXPECT_EQ(schemes_[0].name, longest);
  EXPECT_EQ(schemes_[0].screenColors, Palette().screenColors);
}

// The file is given owner read/write and group read. The rewrite must keep exactly that mode and
// leave no file whose name contains ".~" beside it.
TEST_F(ColorSchemeFileTest, ARewrittenFileKeepsItsPermissions) {
  namespace fs = std::filesystem;
  std::string path = Write("kept.scm", "SCHEME Old\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(SaveColorScheme(path, "New", Palette(), store_));
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(kvtest::ReadFile(path).rfind("SCHEME New\n", 0), 0u);
  for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
    EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << "a temporary file was left behind";
}
