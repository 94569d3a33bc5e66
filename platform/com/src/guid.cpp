/*
 * Parses the 38-character braced GUID form. Length, braces and dash positions are checked first,
 * then each hex group is read into its field.
 */
#include <com/guid.h>

#include <cstddef>

namespace com {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads `digits` hex digits at `position` into `value`.
template <class Number>
bool ReadHex(std::string_view text, std::size_t position, std::size_t digits, Number& value) {
  // Digits are shifted in most significant first, and the result is then narrowed to Number, so
  // the digit count has to fit the field (8 digits for Data1). There is no bounds check, because
  // the caller has already checked the length.
  unsigned long long result = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    int digit = HexValue(text[position + i]);
    if (digit < 0) return false;
    result = (result << 4) | static_cast<unsigned>(digit);
  }
  value = static_cast<Number>(result);
  return true;
}

}  // namespace

bool ParseGuid(std::string_view text, GUID& guid) {
  // {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}
  //  1        10   15   20   25
  constexpr std::size_t kLength = 38;
  if (text.size() != kLength || text.front() != '{' || text.back() != '}') return false;
  for (std::size_t dash : {9u, 14u, 19u, 24u}) {
    if (text[dash] != '-') return false;
  }
  // The result is built in a local and copied out only when every group is read, so guid stays
  // untouched on any failure.
  GUID parsed;
  bool ok = ReadHex(text, 1, 8, parsed.Data1) && ReadHex(text, 10, 4, parsed.Data2) &&
            ReadHex(text, 15, 4, parsed.Data3) && ReadHex(text, 20, 2, parsed.Data4[0]) &&
            ReadHex(text, 22, 2, parsed.Data4[1]);
  // The last six bytes follow position 25 two digits apart with no separators; byte 7 starts at 25
  // + 2*5 = 35.
  for (std::size_t i = 0; ok && i < 6; ++i) ok = ReadHex(text, 25 + 2 * i, 2, parsed.Data4[2 + i]);
  if (ok) guid = parsed;
  return ok;
}

}  // namespace com
