#pragma once
// Which colour the Color Schemes page's preview draws an object in. A
// setting written as a palette index ("3") names an entry of the shown
// palette; a setting that holds a colour text ("0x00ff00", the registered
// form) is read as that colour, not as the index 0 its leading digit gives.
#include <kvn/AppConfiguration.h>

#include <optional>
#include <string>

namespace kvsettings {

struct PaletteReference {
  long index = 0;
  std::optional<COLORREF> color;  // the setting held a colour text
};

PaletteReference ReadPaletteReference(const std::string& text);
// The value at index 2 of an object setting ("LINE"); the index 0 when missing.
PaletteReference ReadObjectPaletteReference(Kvn::iAppConfiguration& configuration, const std::string& object);
// The first value of a layer setting, "name" followed by "_LAYER".
PaletteReference ReadLayerPaletteReference(Kvn::iAppConfiguration& configuration, const std::string& name);

}  // namespace kvsettings
