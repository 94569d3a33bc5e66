#pragma once
// The colour texts of the mapping grid's colour cells: a cell holds the
// COLORREF number as decimal text, or hexadecimal when the text holds an "x".
// Not the stored colour texts (ParseColorText, the store's ColorFromText).
#include <win32/types.h>

#include <string>

// The low three bytes of the text's number with red and blue exchanged, so
// "0xFF0000" is red and "255" blue; the top byte is dropped; no number is 0.
COLORREF ColorFromString(const std::string& text);
// "0x%06x" of the number, bytes as they are: not the inverse of
// ColorFromString, which reads the text back with red and blue exchanged.
void ColorToString(std::string& text, DWORD number);
