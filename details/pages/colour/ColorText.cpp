/*
 * Converts the stored "0xRRGGBB" texts, exchanging red and blue both ways so that text and
 * COLORREF round-trip.
 */
#include "pages/colour/ColorText.h"

#include <cstdio>

#include <kvn/CLongNumbers.h>
#include <kvn/ConfigText.h>

COLORREF ParseColorText(const std::string& text) {
  return Kvn::SwapRedBlue(static_cast<DWORD>(Kvn::StrtolLong32(text, 16)));
}

std::string FormatColorText(COLORREF color) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%x", static_cast<unsigned>(Kvn::SwapRedBlue(color)));
  return buffer;
}
