#pragma once
// Conversions between the texts the store keeps and the numbers and colours
// its caches hold.
#include <win32/types.h>

#include <string>

namespace Kvn {

// The leading decimal number of a text (blanks skipped, optional sign; a
// float may have a fraction and an exponent). No number gives 0, so
// "0x00ff00", "inf" and "nan" read as 0; a number out of range gives the
// largest value of its sign.
int StringToInt(const std::string& text);
float StringToFloat(const std::string& text);
double StringToNumber(const std::string& text);

std::string IntToString(int value);
// Whole numbers as plain integer texts with every digit ("1016000"), other
// numbers in the shortest text that reads back as the same number.
std::string NumberToString(double value);

// "0xRRGGBB" (hexadecimal, "0x" optional, no digits give 0, read into a
// 32-bit long like every colour text: CLongNumbers.h) to the COLORREF
// 0x00BBGGRR, and back to "0x%06x"; the top byte of a COLORREF is dropped.
COLORREF ColorFromText(const std::string& text);
std::string ColorToText(COLORREF color);
// Exchanges the red and blue bytes: 0x00BBGGRR to 0x00RRGGBB and back. The
// top byte is dropped, as it is from a colour's text.
COLORREF SwapRedBlue(COLORREF color);

}  // namespace Kvn
