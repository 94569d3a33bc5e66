/*
 * Loads prepared scheme files with LoadColorSchemes and schema files with CColorSchemaFile, from
 * the fixture folder and from the sample installation. A scripted UI driver is installed around
 * each load so any message box is recorded instead of shown. Each case checks the outcome, the
 * line reported, what was read before any error, and how many messages were raised.
 */
#include <gtest/gtest.h>
#include <win32/uidriver.h>

#include <cstddef>
#include <string>
#include <vector>

#include "pages/colour/ColorSchemaFile.h"
#include "pages/colour/ColorSchemeReader.h"

// Hand-made scheme and schema files, the broken ones included, and the
// sample installation's own: each reads to what it holds, never further.
namespace {

// KV_COLOUR_FIXTURES is a folder path given to the build, and the fixture name is joined to it
// with a slash.
std::string Fixture(const std::string& name) { return std::string(KV_COLOUR_FIXTURES) + "/" + name; }

// line is the line the message names, or 0 when the file read cleanly or did not open. names lists
// the schemes in the order they were read before any stop.
struct SchemeCase {
  const char* file;
  SchemeFileResult::Outcome outcome;
  int line;
  std::vector<std::string> names;
};

}  // namespace

TEST(ColorFileFixtures, SchemeFilesGiveTheirMessageAndWhatWasReadBeforeIt) {
  using Outcome = SchemeFileResult::Outcome;
  const SchemeCase cases[] = {
      {"unknown_keywords.scm", Outcome::Read, 0, {"Plain"}},
      {"index_out_of_range.scm", Outcome::Malformed, 2, {"Wide"}},
      {"truncated_line.scm", Outcome::Malformed, 2, {"Short"}},
      {"crlf.scm", Outcome::Read, 0, {"Windows Lines"}},
      {"before_first_scheme.scm", Outcome::Malformed, 1, {}},
      {"binary.scm", Outcome::Read, 0, {}},
      {"missing.scm", Outcome::NotOpened, 0, {}},
  };
  for (const SchemeCase& c : cases) {
    win32::ScriptedDriver user;
    win32::ScopedUiDriver installed(user);
    std::vector<ColorScheme> schemes;
    SchemeFileResult result = LoadColorSchemes(Fixture(c.file), schemes);
    EXPECT_EQ(result.outcome, c.outcome) << c.file;
    EXPECT_EQ(result.line, c.line) << c.file;
    std::vector<std::string> names;
    for (const ColorScheme& scheme : schemes) names.push_back(scheme.name);
    EXPECT_EQ(names, c.names) << c.file;
    // Each outcome other than Read, NotOpened included, raises exactly one message box.
    EXPECT_EQ(user.MessageBoxes().size(), c.outcome == Outcome::Read ? 0u : 1u) << c.file;
    if (!schemes.empty()) {
      // Screen colour 2 is never set by a fixture statement, so it must stay 0 rather than take a
      // default.
      EXPECT_EQ(schemes[0].screenColors[2], 0u) << c.file << ": only what a statement set";
    }
  }
}

TEST(ColorFileFixtures, UnknownKeywordsAndWindowsLineEndsReadTheRestAsWritten) {
  win32::ScriptedDriver user;
  win32::ScopedUiDriver installed(user);
  std::vector<ColorScheme> schemes;
  LoadColorSchemes(Fixture("unknown_keywords.scm"), schemes);
  // The second call appends to the same vector instead of clearing it, which gives two schemes.
  // 255 is red in COLORREF order and 65280 (0xff00) is green.
  LoadColorSchemes(Fixture("crlf.scm"), schemes);
  ASSERT_EQ(schemes.size(), 2u);
  EXPECT_EQ(schemes[0].screenColors[1], 255u);
  EXPECT_EQ(schemes[1].screenColors[4], 65280u);
  EXPECT_EQ(schemes[1].layerValues[0][15], 13);
}

// color is the value Find should return for the item. A null color means the item must not be
// found.
TEST(ColorFileFixtures, SchemaFilesReadWhatTheyCanAndExpandNothing) {
  struct Case {
    const char* file;
    const char* category;
    const char* name;
    const char* color;  // null: not found
    std::size_t messages;
  } cases[] = {
      {"wrong_root.kvc", "schematic", "NET", "0xff00", 0},
      {"unexpected_element.kvc", "ict", "PIN", "0xe0b080", 1},
      {"truncated.kvc", "schematic", "NET", nullptr, 0},
      {"not_xml.kvc", "schematic", "NET", nullptr, 0},
      {"external_entity.kvc", "schematic", "BOX", nullptr, 0},  // refused: an entity in an attribute
  };
  // Load returns true even for truncated or non-XML input. Damage shows up only as missing items
  // or in the message count.
  for (const Case& c : cases) {
    win32::ScriptedDriver user;
    win32::ScopedUiDriver installed(user);
    CColorSchemaFile file;
    EXPECT_TRUE(file.Load(Fixture(c.file))) << c.file;
    const SchemaItem* item = file.Find(c.category, c.name);
    if (c.color) {
      ASSERT_NE(item, nullptr) << c.file;
      EXPECT_EQ(item->GetColor(), c.color) << c.file;
    } else {
      EXPECT_EQ(item, nullptr) << c.file;
    }
    EXPECT_EQ(user.MessageBoxes().size(), c.messages) << c.file;
  }
}

// The sample installation's files must read with no message. The Label item keeps its colour in
// the text field, while View keeps its colour in the colour field.
TEST(ColorFileFixtures, TheSampleInstallationsSchemesAndSchemaRead) {
  win32::ScriptedDriver user;
  win32::ScopedUiDriver installed(user);
  std::vector<ColorScheme> schemes;
  SchemeFileResult result = LoadColorSchemes(std::string(KV_SAMPLE_STANDARD) + "/colors.def", schemes);
  EXPECT_EQ(result.outcome, SchemeFileResult::Outcome::Read) << result.line;
  ASSERT_EQ(schemes.size(), 2u);
  EXPECT_EQ(schemes[0].name, "Black Background");
  EXPECT_EQ(schemes[1].name, "White Background");
  EXPECT_EQ(schemes[1].screenColors[0], RGB(255, 255, 255));

  CColorSchemaFile schema;
  ASSERT_TRUE(schema.Load(std::string(KV_SAMPLE_STANDARD) + "/korvane.kvc"));
  ASSERT_NE(schema.Find("schematic", "Label"), nullptr);
  EXPECT_EQ(schema.Find("schematic", "Label")->GetText(), "0xffff00");
  ASSERT_NE(schema.Find("ict", "View"), nullptr);
  EXPECT_EQ(schema.Find("ict", "View")->GetColor(), "0xc06000");
  EXPECT_TRUE(user.MessageBoxes().empty());
}
