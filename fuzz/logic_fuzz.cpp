// Logic-value literals: a literal with its radix marker expanded to
// binary, and the binary condensed again in every radix.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "zllib/zllogic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input = fuzz::text(data, size);
  // Expanding gives at most 4 characters per input character, or a word of
  // 32 for decimal; condensing fewer than the binary plus a marker.
  std::vector<char> binary(std::max<size_t>(4 * input.size(), 32) + 8);
  zlLogicIsBin(input.c_str());
  zlLogicIsAllZ(input.c_str());
  if (zlLogicLiteralToBin(input.c_str(), binary.data()) == 0)
    return 0;
  std::vector<char> condensed(std::char_traits<char>::length(binary.data()) + 8);
  zlLogicBinToOct(binary.data(), condensed.data(), 1);
  zlLogicBinToHex(binary.data(), condensed.data(), 1);
  zlLogicBinToDec(binary.data(), condensed.data(), 1);
  return 0;
}
