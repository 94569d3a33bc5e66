#pragma once
// The colour texts of the Objects page, its rows and its colour-schema
// files: "0xRRGGBB" without leading zeros. Not the store's own pair
// (ColorFromText, ColorToText: zero-filled to six digits) nor the grid
// cells' (ColorFromString).
#include <win32/types.h>

#include <string>

// The text read as hexadecimal 0xRRGGBB ("0x" optional, reading stops at the
// first non-hexadecimal character, no digits give 0) as a COLORREF; bits
// above 23 are dropped.
COLORREF ParseColorText(const std::string& text);
// "0x%x" of the colour as 0xRRGGBB; the top byte of the COLORREF is dropped.
std::string FormatColorText(COLORREF color);
