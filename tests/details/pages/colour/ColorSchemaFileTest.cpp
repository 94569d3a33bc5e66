/*
 * Round-trips CColorSchemaFile through files in a temporary folder. Set and Save write the XML,
 * and Load and Find read it back by section and name. Other tests cover hand-written, broken and
 * entity-bearing input, a failed save, the Name to LABEL mapping, and the bare root that Create
 * writes. A message box is recorded only where the test installs the scripted driver.
 */
#include <gtest/gtest.h>
#include <win32/uidriver.h>

#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "TestDirs.h"
#include "pages/colour/ColorSchemaFile.h"

namespace {

class ColorSchemaFileTest : public ::testing::Test {
 protected:
  // Write creates the file and returns its path. PathOf only forms the path, for files a test
  // expects to be created or to be missing.
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = (temp_.path() / name).string();
    kvtest::WriteFile(path, text);
    return path;
  }
  std::string PathOf(const std::string& name) const { return (temp_.path() / name).string(); }

  kvtest::TempDir temp_;
  win32::ScriptedDriver user_;
};

struct Fields {
  std::string color;
  std::string text;
  bool operator==(const Fields&) const = default;
};

// A missing item maps to "-" fields, so it can never be mistaken for a found item whose fields are
// empty.
Fields FieldsOf(const SchemaItem* item) { return item ? Fields{item->GetColor(), item->GetText()} : Fields{"-", "-"}; }

}  // namespace

// Items Set under KV come back under "schematic" and ICT items under "ict". Names are written in
// upper case, and text items such as LABEL and TEXT keep their value in text rather than color.
TEST_F(ColorSchemaFileTest, WrittenFilesReadBackWithTheTextItemsColourInTheirTextField) {
  std::string path = PathOf("saved.kvc");
  {
    CColorSchemaFile document;
    std::string label = "Name";
    EXPECT_TRUE(CColorSchemaFile::MapItemName(label));
    document.Set("KV", label, "0xff00", "0x0");
    document.Set("KV", "Line", "0x80b0e0", "0x0");
    document.Set("KV", "Text", "0xff", "");
    document.Set("ICT", "Diff Pair", "0xfffbf0", "0x0");
    document.Set("ICT", "Block", "0xa6caf0", "0x123");
    ASSERT_TRUE(document.Save(path));
  }
  std::string text = kvtest::ReadFile(path);
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>\n<Schema_file version=\"1.2\">", 0), 0u) << text;
  EXPECT_NE(text.find("<item name=\"LABEL\" text=\"0xff00\"/>"), std::string::npos) << text;
  EXPECT_NE(text.find("<item name=\"LINE\" color=\"0x80b0e0\"/>"), std::string::npos) << text;
  // Items are sorted by byte order of their upper-case names. LABEL comes before LINE, and BLOCK
  // before DIFF PAIR because B comes before D.
  EXPECT_LT(text.find("LABEL"), text.find("LINE")) << "items in byte order";
  EXPECT_LT(text.find("\"BLOCK\""), text.find("\"DIFF PAIR\""));

  CColorSchemaFile read;
  ASSERT_TRUE(read.Load(path));
  EXPECT_EQ(FieldsOf(read.Find("schematic", "LABEL")), (Fields{"", "0xff00"}));
  EXPECT_EQ(FieldsOf(read.Find("schematic", "TEXT")), (Fields{"", "0xff"}));
  // Find upper-cases the name it is given, so "line" finds LINE, while a name stored in mixed case
  // can never be found.
  EXPECT_EQ(FieldsOf(read.Find("schematic", "line")), (Fields{"0x80b0e0", ""})) << "looked up in upper case";
  EXPECT_EQ(FieldsOf(read.Find("ict", "Block")), (Fields{"0xa6caf0", "0x123"}));
  EXPECT_EQ(read.Find("KV", "LINE"), nullptr) << "read items are filed by their section";
}

// Even with no items, both sections are written, as empty elements.
TEST_F(ColorSchemaFileTest, ADocumentWithoutItemsWritesBothSectionsEmpty) {
  CColorSchemaFile document;
  ASSERT_TRUE(document.Save(PathOf("empty.kvc")));
  std::string text = kvtest::ReadFile(PathOf("empty.kvc"));
  EXPECT_NE(text.find("<schema>\n    <schematic/>\n    <ict/>\n  </schema>"), std::string::npos) << text;
}

// The root element is ignored, any section name is kept, and for a repeated name the later item
// wins. An item with no name is filed under the empty name. The stray element outside schema
// raises the single parse message.
TEST_F(ColorSchemaFileTest, HandMadeFilesAreReadAsWrittenWhateverTheirRoot) {
  win32::ScopedUiDriver installed(user_);
  std::string path = Write("hand.kvc",
                           "<?xml version=\"1.0\"?>\r\n<Other>\r\n"
                           "  <schema>\r\n"
                           "    <schematic><item name=\"Line\" color=\"0x1\"/><item name=\"NET\" color=\"0x2\"/>"
                           "<item name=\"NET\" color=\"0x3\" width=\"4\"/><item color=\"0x5\"/></schematic>\r\n"
                           "    <extra><item name=\"ARC\" color=\"0x6\"/></extra>\r\n"
                           "  </schema>\r\n  <stray/>\r\n<!-- a comment -->\r\n</Other>\r\n");
  CColorSchemaFile document;
  ASSERT_TRUE(document.Load(path));
  EXPECT_EQ(document.Find("schematic", "Line"), nullptr) << "stored as \"Line\", looked up as \"LINE\"";
  EXPECT_EQ(FieldsOf(document.Find("schematic", "NET")), (Fields{"0x3", ""})) << "the later item wins";
  EXPECT_EQ(FieldsOf(document.Find("schematic", "")), (Fields{"0x5", ""}));
  EXPECT_EQ(FieldsOf(document.Find("extra", "ARC")), (Fields{"0x6", ""}));
  ASSERT_EQ(user_.MessageBoxes().size(), 1u) << "once for the stray element";
  EXPECT_EQ(user_.MessageBoxes()[0].text, "Error during XML parsing\n");
  EXPECT_EQ(user_.MessageBoxes()[0].type, MB_OK);

  // A second Load on the same object still returns true but adds nothing. PIN stays unfound
  // because the document is parsed only once.
  EXPECT_TRUE(document.Load(Write("other.kvc", "<Schema_file><schema><ict><item name=\"PIN\"/></ict></schema></Schema_file>")));
  EXPECT_EQ(document.Find("ict", "PIN"), nullptr) << "a document parses once";
}

// Only a file that cannot be opened makes Load return false. Truncated or empty content loads with
// no items and no message.
TEST_F(ColorSchemaFileTest, MissingAndBrokenFilesGiveNoItemsAndNoMessage) {
  win32::ScopedUiDriver installed(user_);
  CColorSchemaFile missing;
  EXPECT_FALSE(missing.Load(PathOf("none.kvc")));
  CColorSchemaFile broken;
  EXPECT_TRUE(broken.Load(Write("broken.kvc", "<Schema_file><schema><ict><item name=\"PIN\"")));
  EXPECT_EQ(broken.Find("ict", "PIN"), nullptr);
  CColorSchemaFile empty;
  EXPECT_TRUE(empty.Load(Write("empty.kvc", "")));
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

// The &amp; reference decodes to "&", but neither external entity gets any content into NET. Its
// fields stay empty, so the text of secret.txt never appears.
TEST_F(ColorSchemaFileTest, ReadingExpandsNoExternalEntityAndFetchesNothing) {
  Write("secret.txt", "0xbad");
  std::string path = Write("entity.kvc",
                           "<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE Schema_file [\n"
                           "  <!ENTITY secret SYSTEM \"secret.txt\">\n"
                           "  <!ENTITY remote SYSTEM \"http://192.0.2.1/colours\">\n"
                           "]>\n"
                           "<Schema_file version=\"1.2\"><schema><ict>"
                           "<item name=\"PIN\" color=\"&amp;\"/><item name=\"NET\">&secret;&remote;</item>"
                           "</ict></schema></Schema_file>\n");
  CColorSchemaFile document;
  ASSERT_TRUE(document.Load(path));
  EXPECT_EQ(FieldsOf(document.Find("ict", "PIN")), (Fields{"&", ""}));
  EXPECT_EQ(FieldsOf(document.Find("ict", "NET")), (Fields{"", ""}));
}

// Save must fail both when the target folder does not exist and when the folder cannot be written.
TEST_F(ColorSchemaFileTest, AFailedSaveReportsFailureAndKeepsTheOldFile) {
  CColorSchemaFile document;
  document.Set("KV", "LINE", "0x1", "");
  EXPECT_FALSE(document.Save(PathOf("missing-folder/new.kvc")));
  if (::geteuid() == 0) return;  // the superuser writes into any folder
  std::string path = Write("kept.kvc", "old content");
  // The folder is made read-only so no file can be created in it. Permissions are restored before
  // any expectation so the temporary folder can still be removed.
  std::filesystem::permissions(temp_.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  bool saved = document.Save(path);
  std::filesystem::permissions(temp_.path(), std::filesystem::perms::owner_all);
  EXPECT_FALSE(saved);
  EXPECT_EQ(kvtest::ReadFile(path), "old content");
}

// MapItemName changes the name in place and returns true only for the exact string "Name". Other
// spellings are left as they are.
TEST(ColorSchemaFileNames, OnlyTheExactRowNameNameBecomesLabel) {
  struct Case {
    const char* name;
    bool mapped;
    const char* after;
  } cases[] = {{"Name", true, "LABEL"}, {"NAME", false, "NAME"}, {"name", false, "name"}, {"Net", false, "Net"}};
  for (const Case& c : cases) {
    std::string name = c.name;
    EXPECT_EQ(CColorSchemaFile::MapItemName(name), c.mapped) << c.name;
    EXPECT_EQ(name, c.after);
  }
}

// Create writes an empty root carrying version 1.2 and the path as its name. After that, Load
// returns true without reading the given file. A Color_schema_file root counts as the old format
// only at version 1.0.
TEST_F(ColorSchemaFileTest, CreateWritesTheBareRootAndTheOlderFormIsRecognised) {
  std::string path = PathOf("created.kvc");
  CColorSchemaFile created;
  ASSERT_TRUE(created.Create(path));
  std::string text = kvtest::ReadFile(path);
  EXPECT_NE(text.find("<Schema_file version=\"1.2\" name=\"" + path + "\"/>"), std::string::npos) << text;
  EXPECT_FALSE(created.IsOldFormat());
  EXPECT_TRUE(created.Load(PathOf("anything.kvc"))) << "the new tree is the document's";

  CColorSchemaFile old;
  old.Load(Write("printer.kvc", "<Color_schema_file name=\"printer.kvc\" version=\"1.0\"/>"));
  EXPECT_TRUE(old.IsOldFormat());
  CColorSchemaFile newer;
  newer.Load(Write("newer.kvc", "<Color_schema_file name=\"printer.kvc\" version=\"1.2\"/>"));
  EXPECT_FALSE(newer.IsOldFormat());
}
