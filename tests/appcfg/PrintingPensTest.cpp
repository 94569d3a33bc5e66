/*
 * Tests a pen table and the printing colours looked up through it, working against a config store.
 * PenFileTest writes pen files into a temp directory and checks that a file is taken only when it
 * sets all ten pens, and otherwise leaves the current pens alone. PrintingAttributesTest switches
 * printing mode through the PRINTING and PRINTFORCEBLACK settings before asking for colours.
 * PrintingRunTest adds nested begin/end calls, where the first begin freezes a snapshot of the
 * object attributes until the last end.
 */
#include "LibraryStoreTest.h"

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>
#include <kvn/PrintingPens.h>
#include <kvn/SettingAccessors.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace kvtest;

// One line per default pen, each pen numbered 20 plus its place.
const std::vector<std::string> kPenLines = {"ARC20 1 2",       "ATTRIBUTE21 1 2", "BOX22 1 2",  "CIRCLE23 1 2",
                                            "COMPONENT24 1 2", "LABEL25 1 2",     "LINE26 1 2", "NET27 0 7",
                                            "PIN28 1 2",       "TEXT29 31 0"};

// Every line gets a CRLF terminator, the last one included, and an empty vector gives an empty
// string.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Matching is by prefix, so Without("TEXT") keeps the nine lines ARC20 through PIN28 and drops
// only TEXT29.
std::vector<std::string> Without(const std::string& pen) {
  std::vector<std::string> lines;
  for (const auto& line : kPenLines) {
    if (!line.starts_with(pen)) lines.push_back(line);
  }
  return lines;
}

// The ASSERT returns from this helper only, so the caller's later checks still run after a failed
// lookup. Each message carries the pen name so that failures inside loops can be told apart.
void ExpectPen(PrintingPens& pens, const std::string& name, int number, unsigned fill, unsigned line) {
  PenRecord pen;
  ASSERT_TRUE(pens.GetPen(name, pen)) << name;
  EXPECT_EQ(pen.pen, number) << name;
  EXPECT_EQ(pen.style.fillStyle, fill) << name;
  EXPECT_EQ(pen.style.lineStyle, line) << name;
}

class PenFileTest : public ::testing::Test {
protected:
  // The path comes back as a string so that tests can hand it to LoadPenFile or overwrite the same
  // file later.
  std::string WritePens(const std::string& name, const std::vector<std::string>& lines) {
    auto path = temp_.path() / name;
    WriteFile(path, Lines(lines));
    return path.string();
  }

  // Each test gets a fresh directory and its own PrintingPens rather than the shared Instance, so
  // loaded pens never leak between tests.
  TempDir temp_;
  PrintingPens pens_;
};

// By default NET is pen 12 with fill 1, and id 2 maps to pen 10. A failed lookup by name or by id
// leaves the record untouched, so pen stays -1.
TEST_F(PenFileTest, DefaultPens) {
  EXPECT_FALSE(pens_.PensDiffer());
  ExpectPen(pens_, "NET", 12, 1, 0);
  ExpectPen(pens_, "ATTRIBUTE", 14, 0, 0);
  ExpectPen(pens_, "ARC", 2, 0, 0);
  PenRecord pen{-1, {}};
  EXPECT_TRUE(pens_.GetPenById(2, pen));
  EXPECT_EQ(pen.pen, 10);
  pen.pen = -1;
  EXPECT_FALSE(pens_.GetPen("WIRE", pen));
  EXPECT_FALSE(pens_.GetPenById(10, pen));
  EXPECT_FALSE(pens_.GetPenById(17, pen));
  EXPECT_EQ(pen.pen, -1);
}

// A file naming all ten pens replaces every default, for example ARC with 20/1/2. ResetPens then
// brings back the built-in table, so PensDiffer turns false again.
TEST_F(PenFileTest, AFileThatSetsEveryPenIsTaken) {
  EXPECT_TRUE(pens_.LoadPenFile(WritePens("all.pen", kPenLines)));
  ExpectPen(pens_, "ARC", 20, 1, 2);
  ExpectPen(pens_, "NET", 27, 0, 7);
  ExpectPen(pens_, "TEXT", 29, 31, 0);
  EXPECT_TRUE(pens_.PensDiffer());
  pens_.ResetPens();
  EXPECT_FALSE(pens_.PensDiffer());
}

// After a good load, every rejected file must leave NET at 27 and TEXT at 29.
TEST_F(PenFileTest, AnIncompleteFileLeavesThePensAsTheyWere) {
  const std::string complete = WritePens("all.pen", kPenLines);
  ASSERT_TRUE(pens_.LoadPenFile(complete));

  auto repeated = Without("TEXT");
  repeated.push_back("NET1 1 1");
  auto spoilt = Without("TEXT");
  spoilt.push_back("TEXT 3 x 1");
  auto tooLarge = Without("TEXT");
  tooLarge.push_back("TEXT 99999999999 0 0");
  // The cases are a missing pen, a duplicate that still makes ten lines, a non-numeric field, a
  // number past the int range, and an empty file.
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {
      {"no TEXT line", Without("TEXT")},
      {"NET twice instead of TEXT", repeated},
      {"TEXT without its numbers", spoilt},
      {"TEXT with a number too large", tooLarge},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    // Each case writes its own file, named after the case, so no rejected file shadows another.
    EXPECT_FALSE(pens_.LoadPenFile(WritePens(std::string(c.name) + ".pen", c.lines))) << c.name;
    ExpectPen(pens_, "NET", 27, 0, 7);
    ExpectPen(pens_, "TEXT", 29, 31, 0);
  }
  // An absent file and an empty path are rejected the same way.
  EXPECT_FALSE(pens_.LoadPenFile((temp_.path() / "missing.pen").string()));
  EXPECT_FALSE(pens_.LoadPenFile(""));
  // The file taken last is still the one taken.
  std::filesystem::remove(complete);
  // This succeeds even though the file is gone, because loading the path taken last does not read
  // the file again.
  EXPECT_TRUE(pens_.LoadPenFile(complete));
}

TEST_F(PenFileTest, TheFileTakenLastIsNotReadAgainUntilThePensAreReset) {
  const std::string path = WritePens("all.pen", kPenLines);
  ASSERT_TRUE(pens_.LoadPenFile(path));
  // The file is overwritten with an incomplete one, yet loading it still returns true with the old
  // values. After ResetPens the path is read afresh, rejected, and the defaults (NET 12) remain.
  WriteFile(path, Lines(Without("TEXT")));
  EXPECT_TRUE(pens_.LoadPenFile(path));
  ExpectPen(pens_, "NET", 27, 0, 7);

  pens_.ResetPens();
  EXPECT_FALSE(pens_.LoadPenFile(path));
  ExpectPen(pens_, "NET", 12, 1, 0);
}

// The lines are reversed, a leading comment line is added, and words are appended to the last
// line, which is ARC after the reversal. ARC still reads 20/1/2, so the extra text is ignored.
TEST_F(PenFileTest, LinesMayCarryMoreAfterTheNumbersAndNeedNoOrder) {
  std::vector<std::string> lines(kPenLines.rbegin(), kPenLines.rend());
  lines.insert(lines.begin(), "; a comment line");
  lines.back() += " trailing words";
  EXPECT_TRUE(pens_.LoadPenFile(WritePens("reordered.pen", lines)));
  ExpectPen(pens_, "ARC", 20, 1, 2);
}

// Instance hands back the same object on every call.
TEST(PrintingPensInstanceTest, IsOneObject) { EXPECT_EQ(&PrintingPens::Instance(), &PrintingPens::Instance()); }

class PrintingAttributesTest : public LibraryStoreTest {
protected:
  // Printing mode is PRINTING exactly 1; forceBlack picks between all-black output and the colour
  // list.
  void Print(bool forceBlack) {
    ASSERT_TRUE(SetNumericSetting("PRINTING", 1.0f));
    ASSERT_TRUE(SetBoolSetting("PRINTFORCEBLACK", forceBlack));
  }

  // The return value is ignored, so for unknown names this yields whatever colour the call left in
  // the fresh record.
  COLORREF PrintColor(const std::string& name) {
    ObjectAttributeRecord record;
    pens_.GetPrintingAttributes(name, record);
    return record.color;
  }

  PrintingPens pens_;
};

// When not printing, id 0 resolves to LINE with its store values, and a failed id leaves the
// caller's record as it was.
TEST_F(PrintingAttributesTest, OnScreenTheStoreGivesEverything) {
  ObjectAttributeRecord record;
  EXPECT_TRUE(pens_.GetPrintingAttributesById(0, record));
  EXPECT_EQ(record.name, "LINE");
  EXPECT_EQ(record.visible, 1);
  EXPECT_EQ(record.selectable, 1);
  EXPECT_EQ(record.color, RGB(0xFF, 0x00, 0xFF));
  EXPECT_EQ(record.lineThickness, 1);

  record.name = "kept";
  EXPECT_FALSE(pens_.GetPrintingAttributesById(17, record));
  EXPECT_EQ(record.name, "kept");
}

TEST_F(PrintingAttributesTest, ForcedBlackPrintsOnlyTheBackgroundWhite) {
  Print(true);
  ObjectAttributeRecord record;
  // BACKGROUND has no property, so the call fails, but it still sets the colour to white. Every
  // known object prints black.
  EXPECT_FALSE(pens_.GetPrintingAttributes("BACKGROUND", record));  // no such property
  EXPECT_EQ(record.color, RGB(0xFF, 0xFF, 0xFF));
  EXPECT_TRUE(pens_.GetPrintingAttributes("NET", record));
  EXPECT_EQ(record.color, RGB(0, 0, 0));
  EXPECT_EQ(record.style.fillStyle, 1u);  // everything else from the store
}

TEST_F(PrintingAttributesTest, PrintingColoursComeFromTheListByIndex) {
  Print(false);
  // Colour i has the blue part i.
  std::vector<std::string> colors;
  for (BYTE i = 0; i < 17; ++i) colors.push_back(Kvn::ColorToText(RGB(0, 0, i)));
  ASSERT_TRUE(SetConfigValues(Store(), "PRINTINGCOLORS", colors));
  const struct {
    const char* name;
    COLORREF color;
  } cases[] = {
      {"LINE", RGB(0, 0, 0)},       {"NET", RGB(0, 0, 5)},       {"BACKGROUND", RGB(0, 0, 13)},
      {"HIGHLIGHT", RGB(0, 0, 16)}, {"ATTRIBUTE", RGB(0, 0, 0)},  // not in the table: index 0
  };
  for (const auto& c : cases) EXPECT_EQ(PrintColor(c.name), c.color) << c.name;
}

TEST_F(PrintingAttributesTest, AnIndexBeyondTheListPrintsBlack) {
  // With the default list, HIGHLIGHT (index 16) lies past its 15 entries and gets black.
  Print(false);
  // The registered list has 15 colours; two of them run together in its
  // default text, so the 13th is white.
  EXPECT_EQ(PrintColor("SELECTION"), RGB(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(PrintColor("BORDER"), RGB(0, 0, 0));
  EXPECT_EQ(PrintColor("HIGHLIGHT"), RGB(0, 0, 0));

  // A one-entry list colours only index 0 (LINE), while BOX falls past the end. An empty list
  // makes even LINE black.
  ASSERT_TRUE(SetConfigValues(Store(), "PRINTINGCOLORS", {"0x0000ff"}));
  EXPECT_EQ(PrintColor("LINE"), RGB(0, 0, 0xFF));
  EXPECT_EQ(PrintColor("BOX"), RGB(0, 0, 0));
  ASSERT_TRUE(SetConfigValues(Store(), "PRINTINGCOLORS", {}));
  EXPECT_EQ(PrintColor("LINE"), RGB(0, 0, 0));
}

// Any other PRINTING value uses the screen colour from the store, which is green for NET as
// registered.
TEST_F(PrintingAttributesTest, OnlyPrintingExactlyOneUsesPrintingColours) {
  ASSERT_TRUE(SetNumericSetting("PRINTING", 2.0f));
  EXPECT_EQ(PrintColor("NET"), RGB(0, 0xFF, 0));
}

class PrintingRunTest : public PrintingAttributesTest {
protected:
  COLORREF HeldColor(int id) {
    ObjectAttributeRecord record;
    EXPECT_TRUE(pens_.GetObjectPrintAttributes(id, record));
    return record.color;
  }

  // This writes to the store directly, without going through the pens, so a running snapshot does
  // not see the change.
  static void SetNetColor(COLORREF color) { ASSERT_TRUE(Store().SetObjectAttributes("NET", 1, 1, color, 0, 0, 1)); }
};

// BeginEndPrinting returns the nesting depth. Id 5 is NET and keeps its colour from the first
// begin until the depth falls back to 0, after which reads see the store's 1,2,3.
TEST_F(PrintingRunTest, ARunHoldsTheObjectsAsTheyWereWhenItBegan) {
  EXPECT_EQ(pens_.BeginEndPrinting(true), 1);
  SetNetColor(RGB(1, 2, 3));
  EXPECT_EQ(pens_.BeginEndPrinting(true), 2);  // a nested run takes no new snapshot
  EXPECT_EQ(HeldColor(5), RGB(0, 0xFF, 0));
  ASSERT_NE(pens_.SnapshotEntry(5), nullptr);
  EXPECT_EQ(pens_.SnapshotEntry(5)->name, "NET");

  EXPECT_EQ(pens_.BeginEndPrinting(false), 1);
  EXPECT_EQ(pens_.BeginEndPrinting(false), 0);
  EXPECT_EQ(HeldColor(5), RGB(1, 2, 3));
}

// A write through the pens reaches the snapshot at once, and an id without an object, such as 17,
// is refused.
TEST_F(PrintingRunTest, WritingThroughThePensRefreshesTheSnapshot) {
  pens_.BeginEndPrinting(true);
  ObjectAttributeRecord net{"NET", 1, 1, RGB(4, 5, 6), MakeStyleWord(0, 0), 1};
  EXPECT_TRUE(pens_.SetObjectAttributesById(5, net));
  EXPECT_EQ(HeldColor(5), RGB(4, 5, 6));
  EXPECT_FALSE(pens_.SetObjectAttributesById(17, net));
}

// Id 11 is a layer, which never has a snapshot entry, so its reads and writes go to the store even
// during a run. An id of -1 has no entry and fails.
TEST_F(PrintingRunTest, LayersHaveNoSnapshotAndReadTheStore) {
  EXPECT_EQ(pens_.SnapshotEntry(11), nullptr);
  EXPECT_EQ(pens_.SnapshotEntry(-1), nullptr);
  pens_.BeginEndPrinting(true);
  ObjectAttributeRecord record;
  EXPECT_TRUE(pens_.SetObjectAttributesById(11, {"", 0, 0, RGB(7, 8, 9), {}, 0}));
  EXPECT_EQ(HeldColor(11), RGB(7, 8, 9));
  EXPECT_FALSE(pens_.GetObjectPrintAttributes(-1, record));
}

// An end at depth 0 leaves the depth at 0, so the next begin is still the first and takes the
// snapshot.
TEST_F(PrintingRunTest, AnEndWithoutABeginClosesNothing) {
  EXPECT_EQ(pens_.BeginEndPrinting(false), 0);
  EXPECT_EQ(pens_.BeginEndPrinting(true), 1);
  SetNetColor(RGB(1, 2, 3));
  EXPECT_EQ(HeldColor(5), RGB(0, 0xFF, 0));
}

}  // namespace
