/*
 * Reads decimal or hexadecimal texts as values clamped to the 32-bit signed range, and tells
 * whether a text starts with a 0x prefix.
 */
#include <kvn/CLongNumbers.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace Kvn {

long StrtolLong32(const std::string& text, int base) {
  long long value = std::strtoll(text.c_str(), nullptr, base);
  // Clamping keeps a 64-bit long to what a 32-bit one holds: "80000000" in base 16 is 2147483648
  // and comes back as 2147483647.
  return static_cast<long>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

int AtoiLong32(const std::string& text) { return static_cast<int>(StrtolLong32(text, 10)); }

bool IsHexadecimalText(const std::string& text) {
  // Leading spaces and tabs are skipped; a lone "0" is not hexadecimal.
  std::size_t start = text.find_first_not_of(" \t");
  return start != std::string::npos && start + 1 < text.size() && text[start] == '0' &&
         (text[start + 1] == 'x' || text[start + 1] == 'X');
}

}  // namespace Kvn
