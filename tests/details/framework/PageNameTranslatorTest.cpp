// The title translator over the library's own title strings.
#include <framework/PageNameTranslator.h>
#include <gtest/gtest.h>
#include <mfc/afxwin.h>
#include <resource.h>
#include <win32/resources.h>

#include <string>
#include <vector>

#include "ScopedLanguages.h"

namespace {

// The library's objects are linked into this program, so its resources are
// the program's.
HINSTANCE LibraryModule() { return AfxGetResourceHandle(); }

// The way the settings dialog fills its translator.
void LoadTitles(CPageNameTranslator& translator) {
  // The id range includes 20034, which has no text, and German finds no text at all, yet
  // loadStrings must still report success, so its result does not tell how many titles were
  // loaded.
  EXPECT_TRUE(translator.loadStrings(LibraryModule(), IDS_TITLE_FIRST, IDS_TITLE_LAST));
}

struct Shown {
  const char* pageListTitle;
  const char* expected;
};

TEST(PageNameTranslator, JapaneseInterfaceShowsTheTableTitlesInJapanese) {
  CPageNameTranslator translator(kEnglish, kJapanese);
  LoadTitles(translator);
  // Lookup ignores letter case, as the three spellings of nets show. The match is on the whole
  // title: Unit is not found although Units is. Titles without a Japanese text, such as PCB, and
  // the empty string come back unchanged.
  const std::vector<Shown> cases = {
      {"Units", "単位"},
      {"Strokes, Pan and Zoom", "ストローク、パン、ズーム"},
      {"Interconnectivity Table", "ICT"},
      {"Slice and Dice", "スライス&ダイス"},
      {"KvPartora", "KvPartora"},
      {"Fixed Functions", "固定機能"},
      {"nets", "ネット"},
      {"NETS", "ネット"},
      {"nEtS", "ネット"},
      {"projects", "プロジェクト"},
      {"PCB", "PCB"},
      {"Unit", "Unit"},
      {"", ""},
  };
  for (const Shown& shown : cases)
    EXPECT_STREQ(translator.translate(shown.pageListTitle), shown.expected) << shown.pageListTitle;
}

TEST(PageNameTranslator, EnglishInterfaceShowsTheTableSpelling) {
  CPageNameTranslator translator(kEnglish, kEnglish);
  LoadTitles(translator);
  // With English on both sides, each title maps to its own table spelling, so any letter case of
  // the input comes back in the table's capitalisation.
  EXPECT_STREQ(translator.translate("units"), "Units");
  EXPECT_STREQ(translator.translate("run ON startup"), "Run on Startup");
  EXPECT_STREQ(translator.translate("Central Library"), "Central Library");
}

TEST(PageNameTranslator, UntranslatedTitleComesBackAsTheArgumentItself) {
  for (LANGID target : {kEnglish, kJapanese, kGerman}) {
    CPageNameTranslator translator(kEnglish, target);
    LoadTitles(translator);
    const char* title = "PCB";
    // EXPECT_EQ compares pointers here, so an unmapped title must return the very pointer that was
    // passed in.
    EXPECT_EQ(translator.translate(title), title);
  }
}

TEST(PageNameTranslator, OtherLanguageMapsNothing) {
  CPageNameTranslator translator(kEnglish, kGerman);
  LoadTitles(translator);
  const char* title = "units";
  EXPECT_EQ(translator.translate(title), title);
  // loadString asks for the target language only; German has no text, and the English one is not
  // taken in its place.
  EXPECT_FALSE(translator.loadString(LibraryModule(), IDS_TITLE_UNITS)) << "no German text, no English fallback";
}

TEST(PageNameTranslator, LoadStringNeedsBothLanguagesExactly) {
  CPageNameTranslator translator(kEnglish, kJapanese);
  EXPECT_TRUE(translator.loadString(LibraryModule(), IDS_TITLE_GRID));
  EXPECT_FALSE(translator.loadString(LibraryModule(), 20034)) << "unused id";
  EXPECT_FALSE(translator.loadString(LibraryModule(), IDS_TITLE_GRID + 100000));

  // SUBLANG_NEUTRAL differs from the SUBLANG_DEFAULT in kJapanese, and the lookup needs the exact
  // id, so nothing is added and Grid stays untranslated.
  CPageNameTranslator sublanguage(kEnglish, MAKELANGID(LANG_JAPANESE, SUBLANG_NEUTRAL));
  EXPECT_FALSE(sublanguage.loadString(LibraryModule(), IDS_TITLE_GRID));
  EXPECT_STREQ(sublanguage.translate("Grid"), "Grid");
}

TEST(PageNameTranslator, EveryTitleIdHasBothLanguagesExceptTheUnusedOne) {
  for (UINT id = IDS_TITLE_FIRST; id <= IDS_TITLE_LAST; ++id) {
    std::string english;
    std::string japanese;
    // Every id in the title range needs both texts, except 20034, which must have neither.
    bool expected = id != 20034;
    EXPECT_EQ(win32::FindStringResource(LibraryModule(), id, kEnglish, english), expected) << id;
    EXPECT_EQ(win32::FindStringResource(LibraryModule(), id, kJapanese, japanese), expected) << id;
  }
}

TEST(PageNameTranslator, LaterEntryForTheSameTextWins) {
  CPageNameTranslator translator;
  translator.add("Nets", "first");
  // Keys are compared in one letter case, so NETS replaces the Nets entry instead of adding a
  // second one.
  translator.add("NETS", "second");
  EXPECT_STREQ(translator.translate("nets"), "second");
}

TEST(PageNameTranslator, CaseFoldingLeavesMultibyteTextWhole) {
  CPageNameTranslator translator;
  translator.add("ネット list", "found");
  EXPECT_STREQ(translator.translate("ネット LIST"), "found");
  // Folding changes the Latin letters and keeps the Japanese bytes as they are, so one extra
  // Japanese character makes the lookup miss.
  EXPECT_STREQ(translator.translate("ネットー LIST"), "ネットー LIST");
}

TEST(PageNameTranslator, SettingLanguagesForgetsEveryMapping) {
  CPageNameTranslator translator(kEnglish, kJapanese);
  LoadTitles(translator);
  translator.add("Extra", "extra");
  // setLanguages clears the loaded titles and the hand-added entries alike, even when the
  // languages stay the same.
  translator.setLanguages(kEnglish, kJapanese);
  EXPECT_STREQ(translator.translate("Units"), "Units");
  EXPECT_STREQ(translator.translate("Extra"), "Extra");
}

TEST(PageNameTranslator, NullTextStaysNull) {
  CPageNameTranslator translator(kEnglish, kJapanese);
  LoadTitles(translator);
  // A null title is returned as null and is not looked up.
  EXPECT_EQ(translator.translate(nullptr), nullptr);
}

}  // namespace
