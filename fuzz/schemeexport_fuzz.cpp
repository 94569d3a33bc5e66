// A scheme export read back: a name (the input's first line) and the
// palettes (the bytes after it) written as a scheme file; a name the writer
// takes must come back whole, with every colour, as the file's one scheme.
#include <kvn/AppConfiguration.h>
#include <win32/uidriver.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "pages/colour/ColorSchemeReader.h"
#include "pages/colour/ColorSchemeWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string whole(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = std::min(whole.find('\n'), whole.size());
  const std::string name = fuzz::text(data, lineEnd);
  ColorScheme shown;
  const std::string rest = whole.substr(std::min(lineEnd + 1, whole.size()));
  for (size_t i = 0; i < kPaletteSize * 2 && (i + 1) * 3 <= rest.size(); ++i) {
    COLORREF color = 0;
    std::memcpy(&color, rest.data() + i * 3, 3);
    (i < kPaletteSize ? shown.screenColors : shown.printerColors)[i % kPaletteSize] = color;
  }
  static Kvn::iAppConfiguration store;  // never loaded: no layer lines
  const std::string path = (fuzz::scratch() / "export.scm").string();
  if (!SaveColorScheme(path, name, shown, store)) return 0;

  win32::ScriptedDriver user;
  win32::ScopedUiDriver installed(user);
  std::vector<ColorScheme> schemes;
  if (LoadColorSchemes(path, schemes).outcome != SchemeFileResult::Outcome::Read || schemes.size() != 1 ||
      schemes[0].name != name || schemes[0].screenColors != shown.screenColors ||
      schemes[0].printerColors != shown.printerColors)
    std::abort();
  return 0;
}
