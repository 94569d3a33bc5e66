// Scheme text files: every record read until the end or the first
// malformed line, its messages answered by a scripted user.
#include <win32/uidriver.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "pages/colour/ColorSchemeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = fuzz::writeFile("colors.def", data, size).string();
  win32::ScriptedDriver user;
  win32::ScopedUiDriver installed(user);
  std::vector<ColorScheme> schemes;
  LoadColorSchemes(path, schemes);
  return 0;
}
