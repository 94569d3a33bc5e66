// Resource scripts: the input up to its first NUL as a script, the bytes
// after it as the one bitmap file the script may name ("image.bmp").
// Refusing a script is the reader's exception; anything else escaping it
// is a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "resource_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view whole(reinterpret_cast<const char*>(data), size);
  std::string script = fuzz::text(data, size);
  std::string_view image = whole.substr(std::min(whole.size(), script.size() + 1));
  win32::BitmapResource bitmap;
  win32::detail::DecodeBitmapFile(image, bitmap);
  try {
    win32::detail::ParseResourceScript(script, "fuzz.rc", {{"image.bmp", image}});
  } catch (const win32::detail::ResourceScriptError&) {
  }
  return 0;
}
