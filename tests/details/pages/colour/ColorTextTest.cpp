#include <gtest/gtest.h>
#include <kvn/ConfigText.h>

#include <string>

#include "pages/colour/ColorString.h"
#include "pages/colour/ColorText.h"

// Three pairs of colour texts live side by side and must not be mixed up:
// the grid cells' (ColorFromString), the Objects page's (ParseColorText) and
// the store's (ColorFromText). One table shows how each reads the same text.
TEST(ColourTexts, EachReaderReadsTheSameTextItsOwnWay) {
  const COLORREF red = RGB(255, 0, 0);
  const COLORREF blue = RGB(0, 0, 255);
  struct Case {
    const char* text;
    COLORREF fromString;  // ColorFromString: decimal unless an "x" is there
    COLORREF parsed;      // ParseColorText: always hexadecimal 0xRRGGBB
    COLORREF stored;      // the store's ColorFromText
  } cases[] = {
      {"0xFF0000", red, red, red},
      {"255", blue, RGB(0, 0x02, 0x55), RGB(0, 0x02, 0x55)},
      {"ff", 0, blue, blue},
      {"", 0, 0, 0},
      {"xyz", 0, 0, 0},
      {"0x80b0e0", RGB(0x80, 0xB0, 0xE0), RGB(0x80, 0xB0, 0xE0), RGB(0x80, 0xB0, 0xE0)},
      {"0x12345678", RGB(0x34, 0x56, 0x78), RGB(0x34, 0x56, 0x78), RGB(0x34, 0x56, 0x78)},
      {"16711680", red, RGB(0x71, 0x16, 0x80), RGB(0x71, 0x16, 0x80)},
      {"-1", RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)},
      // Every reader reads into a 32-bit long: too large a number is the
      // largest long, and too small one the smallest.
      {"0x100000000", RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)},
      {"-0x100000000", 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorFromString(c.text), c.fromString) << '"' << c.text << '"';
    EXPECT_EQ(ParseColorText(c.text), c.parsed) << '"' << c.text << '"';
    EXPECT_EQ(Kvn::ColorFromText(c.text), c.stored) << '"' << c.text << '"';
  }
}

TEST(ColourTexts, EachWriterWritesItsOwnForm) {
  struct Case {
    DWORD value;
    const char* toString;  // ColorToString: the number as it is, six digits at least
    const char* formatted; // FormatColorText: 0xRRGGBB without leading zeros
    const char* stored;    // the store's ColorToText: 0xRRGGBB, six digits
  } cases[] = {
      {RGB(255, 0, 0), "0x0000ff", "0xff0000", "0xff0000"},
      {RGB(0, 255, 0), "0x00ff00", "0xff00", "0x00ff00"},
      {0, "0x000000", "0x0", "0x000000"},
      {0x1234, "0x001234", "0x341200", "0x341200"},
      {0xFF010203, "0xff010203", "0x30201", "0x030201"},
  };
  for (const Case& c : cases) {
    std::string text;
    ColorToString(text, c.value);
    EXPECT_EQ(text, c.toString);
    EXPECT_EQ(FormatColorText(c.value), c.formatted);
    EXPECT_EQ(Kvn::ColorToText(c.value), c.stored);
  }
}

TEST(ColourTexts, TheObjectsPagePairIsAnInverseAndTheCellPairIsNot) {
  for (COLORREF color : {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0x12, 0x34, 0x56), RGB(255, 255, 255)}) {
    EXPECT_EQ(ParseColorText(FormatColorText(color)), color);
    EXPECT_EQ(Kvn::ColorFromText(Kvn::ColorToText(color)), color);
    std::string text;
    ColorToString(text, color);
    EXPECT_EQ(ColorFromString(text), Kvn::SwapRedBlue(color)) << "red and blue come back exchanged";
  }
  // The cells write signed decimal, which ColorFromString reads as the number.
  EXPECT_EQ(ColorFromString(std::to_string(RGB(1, 2, 3))), RGB(3, 2, 1));
}
