/*
 * Composes one scheme in memory: the SCHEME line, sixteen SCREEN_COLOR and sixteen PRINT_COLOR
 * lines, the layer lines from the configuration, and END SCHEME. It then replaces the file's
 * contents through RewriteTextFile, so the file is written only after the name check passes.
 */
#include "pages/colour/ColorSchemeWriter.h"

#include <kvn/CLongNumbers.h>
#include <kvn/ConfigValues.h>

#include <array>
#include <sstream>
#include <string_view>
#include <vector>

#include "pages/colour/ColorSchemeReader.h"
#include "pages/colour/TextFileRewrite.h"

namespace {

constexpr std::string_view kSchemeKeyword = "SCHEME ";

void WriteColors(std::ostringstream& out, const char* keyword, const std::array<COLORREF, kPaletteSize>& colors) {
  for (int entry = 0; entry < kPaletteSize; ++entry)
    out << keyword << ' ' << entry << ' ' << static_cast<int>(colors[static_cast<std::size_t>(entry)]) << '\n';
}

}  // namespace

// 254 minus the 7 characters of "SCHEME " gives 247, so the whole SCHEME line fits in one reader
// piece.
std::size_t LongestSchemeName() { return ColorSchemeReader::kPieceLength - kSchemeKeyword.size(); }

long GetLayerValue(Kvn::iAppConfiguration& configuration, const std::string& name) {
  std::vector<std::string> values;
  // For example, "ANNOTATION" reads the setting "ANNOTATION_LAYER", and only its first value
  // counts.
  GetConfigValues(configuration, name + "_LAYER", values);
  if (values.empty()) return 0;
  return Kvn::StrtolLong32(values.front(), 10);
}

bool SaveColorScheme(const std::string& path, const std::string& name, const ColorScheme& shown,
                     Kvn::iAppConfiguration& configuration) {
  // A carriage return or line feed would end the SCHEME line early, so such a name is refused
  // before anything is written.
  if (name.size() > LongestSchemeName() || name.find_first_of("\r\n") != std::string::npos) return false;
  std::ostringstream out;
  out << kSchemeKeyword << name << "\n\n";
  WriteColors(out, "SCREEN_COLOR", shown.screenColors);
  out << '\n';
  WriteColors(out, "PRINT_COLOR", shown.printerColors);
  out << '\n';
  for (int layer = kFirstLayerIndex; layer <= kLastLayerIndex; ++layer) {
    long value = GetLayerValue(configuration, LayerSettingName(layer));
    // The second and third layer numbers are written as 0.
    if (value >= 0 && value < kPaletteSize) out << LayerKeyName(layer) << ' ' << value << " 0 0\n";
  }
  // The reader's END handling consumes the trailing "SCHEME".
  out << "\nEND SCHEME\n\n";
  return RewriteTextFile(path, out.str());
}
