/*
 * Table-driven tests for the text conversions the configuration relies on. They cover decimal
 * integer and floating-point parsing that saturates on overflow, numbers printed so they read back
 * exactly, and colour text to COLORREF and back. Each failing row streams its input so the report
 * names it.
 */
#include <kvn/ConfigText.h>

#include <gtest/gtest.h>

#include <ios>
#include <limits>

namespace {

using namespace Kvn;

// Parsing stops at the first character that cannot continue a decimal number and takes no hex
// prefix, so "12.9" gives 12 and "0x00ff00" gives 0; "99999999999" clamps to INT_MAX instead of
// wrapping.
TEST(ConfigTextTest, StringToIntReadsTheLeadingDecimalNumber) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"42", 42},           {"  -7x", -7},     {"+5", 5},        {"12.9", 12},
      {"1016000", 1016000}, {"0x00ff00", 0},   {"", 0},          {"in", 0},
      {"Default", 0},       {"- 3", 0},        {"99999999999", std::numeric_limits<int>::max()},
      {"-99999999999", std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(StringToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ConfigTextTest, StringToNumberReadsDecimalsOnly) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"1.5", 1.5},
      {" 2e3 ", 2000},
      {".5", 0.5},
      {"-1.25E-2x", -0.0125},
      {"1e", 1},
      {"29699999.02", 29699999.02},
      {"16777217", 16777217},
      // Forms the C runtime of the platform the files come from did not read.
      {"0x00ff00", 0},
      {"0x1p3", 0},
      {"inf", 0},
      {"nan", 0},
      {"e5", 0},
      {"1e400", std::numeric_limits<double>::max()},
      {"-1e400", std::numeric_limits<double>::lowest()},
      {"1e-400", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StringToNumber(c.text), c.expected) << '"' << c.text << '"';
  // 1e39 is beyond float's range, so the float reader saturates to FLT_MAX just as the double
  // reader does for 1e400.
  EXPECT_EQ(StringToFloat("1e39"), std::numeric_limits<float>::max());
  EXPECT_EQ(StringToFloat("1016000"), 1016000.0f);
}

TEST(ConfigTextTest, NumberToStringKeepsEveryDigitAndReadsBack) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1, "1"},         {0, "0"},       {-0.0, "0"},     {254000, "254000"},       {1016000, "1016000"},
      {16777217, "16777217"}, {-3, "-3"}, {1.5, "1.5"}, {0.1, "0.1"}, {29699999.02, "29699999.02"}, {1e20, "1e+20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberToString(c.value), c.text);
    // Every printed text must parse back to the identical double, so it keeps all significant
    // digits, e.g. 29699999.02 rather than a rounded form.
    EXPECT_EQ(StringToNumber(NumberToString(c.value)), c.value) << c.text;
  }
  EXPECT_EQ(IntToString(-254000), "-254000");
}

TEST(ConfigTextTest, ColoursSwapBetweenTextAndColorref) {
  struct Case {
    const char* text;
    COLORREF color;
  } cases[] = {
      {"0x123456", RGB(0x12, 0x34, 0x56)}, {"0x00FF00", RGB(0, 0xff, 0)}, {"0x80", RGB(0, 0, 0x80)},
      {"ff0000", RGB(0xff, 0, 0)},         {"", 0},                       {"0x000000,0x000000", 0},
      {"zz", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorFromText(c.text), c.color) << '"' << c.text << '"';
  EXPECT_EQ(ColorToText(RGB(0x12, 0x34, 0x56)), "0x123456");
  EXPECT_EQ(ColorToText(RGB(0, 0, 0x80)), "0x000080");
  // Bits above the low 24 are dropped when writing the text.
  EXPECT_EQ(ColorToText(0xff000000 | RGB(1, 2, 3)), "0x010203");
}

TEST(ConfigTextTest, SwapRedBlueExchangesTheOuterColourBytesBothWays) {
  struct Case {
    COLORREF color;
    COLORREF swapped;
  } cases[] = {
      {0x00123456, 0x00563412}, {RGB(0xff, 0, 0), 0x00ff0000}, {RGB(0, 0xff, 0), RGB(0, 0xff, 0)},
      {0, 0},                   {0x00ffffff, 0x00ffffff},       {0xff010203, 0x00030201},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SwapRedBlue(c.color), c.swapped) << std::hex << c.color;
    // Swapping back gives the original with its top byte cleared, since only the three colour
    // bytes survive: 0xff010203 gives 0x00030201, which gives 0x00010203.
    EXPECT_EQ(SwapRedBlue(c.swapped), c.color & 0x00ffffff) << std::hex << c.color;
  }
  // The swapped COLORREF is the number its text writes.
  EXPECT_EQ(SwapRedBlue(ColorFromText("0x123456")), 0x123456u);
}

}  // namespace
