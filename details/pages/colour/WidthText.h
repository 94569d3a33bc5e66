#pragma once
// What a Width cell may hold: a line thickness from 1 to 10 as plain digits.
#include <algorithm>
#include <cctype>
#include <string>

namespace kvsettings {

inline constexpr const char* kWidthMessage = "Please enter a value between 1 and 10";

// No sign, no blanks: digits only (the empty text too).
inline bool IsPlainNumber(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace kvsettings
