/*
 * Reads the colour reference of object and layer settings. Hexadecimal text gives an explicit
 * colour with index 0, and any other text gives a decimal palette index.
 */
#include "pages/colour/PaletteReference.h"

#include <kvn/CLongNumbers.h>
#include <kvn/ConfigValues.h>

#include <cstddef>
#include <vector>

#include "pages/colour/ColorText.h"

namespace kvsettings {

namespace {

PaletteReference ReadValue(Kvn::iAppConfiguration& configuration, const std::string& name, std::size_t index) {
  std::vector<std::string> values;
  GetConfigValues(configuration, name, values);
  // A missing setting, or one with too few values, gives the default: index 0 and no colour.
  return index < values.size() ? ReadPaletteReference(values[index]) : PaletteReference{};
}

}  // namespace

PaletteReference ReadPaletteReference(const std::string& text) {
  if (Kvn::IsHexadecimalText(text)) return {0, ParseColorText(text)};
  // For example, "3" gives index 3 and no colour.
  return {Kvn::StrtolLong32(text, 10), std::nullopt};
}

PaletteReference ReadObjectPaletteReference(Kvn::iAppConfiguration& configuration, const std::string& object) {
  return ReadValue(configuration, object, 2);
}

PaletteReference ReadLayerPaletteReference(Kvn::iAppConfiguration& configuration, const std::string& name) {
  return ReadValue(configuration, name + "_LAYER", 0);
}

}  // namespace kvsettings
