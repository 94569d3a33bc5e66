/*
 * Checks the two static helpers that turn an object setting's list of values into text and back.
 * JoinValues puts a blank and a comma between items. SplitValues cuts at commas, trims every piece
 * except the last and drops empty pieces.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "pages/editor/DisplayDialog.h"

namespace {

using kvsettings::CDisplayDialog;
using ::testing::ElementsAreArray;

TEST(DisplayValuesTest, JoinValuesSeparatesTheItemsWithBlankComma) {
  struct Case {
    std::vector<std::string> values;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{"NAME"}, "NAME"},
      {{"NAME", "VALUE", "REFDES"}, "NAME ,VALUE ,REFDES"},
      {{"", "A", ""}, " ,A ,"},
  };
  for (const Case& c : cases) EXPECT_EQ(CDisplayDialog::JoinValues(c.values), c.text);
}

TEST(DisplayValuesTest, SplitValuesTrimsEveryPieceButTheLastAndDropsEmptyOnes) {
  struct Case {
    const char* text;
    std::vector<std::string> values;
  } cases[] = {
      {"", {}},
      {"NAME", {"NAME"}},
      {"NAME ,VALUE ,REFDES", {"NAME", "VALUE", "REFDES"}},
      {"  a b ,\tc\r\n", {"a b", "\tc\r\n"}},
      {"NAME, VALUE", {"NAME", " VALUE"}},
      {",, ,A,,", {"A"}},
      {" , ", {" "}},
      {"Größe ,グリッド", {"Größe", "グリッド"}},
  };
  // In " , " the first piece trims to nothing and is dropped, while the last piece keeps its
  // blank; multibyte text passes through untouched.
  for (const Case& c : cases) {
    EXPECT_THAT(CDisplayDialog::SplitValues(c.text), ElementsAreArray(c.values)) << '"' << c.text << '"';
  }
}

TEST(DisplayValuesTest, SplitValuesReadsBackWhatJoinValuesWrote) {
  const std::vector<std::string> values{"PART_NUMBER", "Value 2", "x "};
  // The round trip holds because trimming removes the blank that JoinValues put before each comma;
  // here only the last value keeps its own trailing blank.
  EXPECT_EQ(CDisplayDialog::SplitValues(CDisplayDialog::JoinValues(values)), values);
}

}  // namespace
