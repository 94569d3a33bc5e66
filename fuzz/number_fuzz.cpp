// Number texts and engineering units: every reader of a number text on the
// same input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "zllib/zlnum.h"

namespace {

void suffixIndex(void* text) {
  zlCvtSiSuffixIndex(static_cast<const char*>(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input = fuzz::text(data, size);
  const char* text = input.c_str();
  char* end = nullptr;
  for (int radix : {0, 2, 8, 10, 16, 36})
    zlStrToInt64(text, &end, radix);
  zlStrToHex(text, &end);
  zlStrToDouble(text, &end);
  zlStrToEngUnits(text, &end);
  for (int scale = 0; scale < ZL_SI_ROWS; ++scale)
    zlStrToEngValue(text, &end, scale, "F");
  fuzz::protect(suffixIndex, input.data());
  return 0;
}
