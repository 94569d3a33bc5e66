/*
 * Converts the grid's colour cell texts to and from numbers. Reading exchanges red and blue;
 * writing zero-fills six hexadecimal digits unchanged.
 */
#include "pages/colour/ColorString.h"

#include <cstdio>

#include <kvn/CLongNumbers.h>
#include <kvn/ConfigText.h>

COLORREF ColorFromString(const std::string& text) {
  // Any "x" or "X" anywhere in the text selects base 16.
  int base = text.find_first_of("xX") == std::string::npos ? 10 : 16;
  return Kvn::SwapRedBlue(static_cast<DWORD>(Kvn::StrtolLong32(text, base)));
}

void ColorToString(std::string& text, DWORD number) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%06x", static_cast<unsigned>(number));
  text = buffer;
}
