#pragma once
// Colours as the host prints them and its scripts give them: "0xRRGGBB",
// the form the settings store keeps.
#include <win32/types.h>

#include <cstdio>
#include <string>

inline std::string ColorText(COLORREF color) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
  return text;
}

// False for anything but "0x" and six hexadecimal digits.
inline bool ParseColorText(const std::string& text, COLORREF& color) {
  unsigned int rgb = 0;
  char rest = 0;
  if (text.size() != 8 || std::sscanf(text.c_str(), "0x%6x%c", &rgb, &rest) != 1) return false;
  color = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  return true;
}
