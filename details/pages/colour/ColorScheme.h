#pragma once
// A named colour scheme: 16 screen and 16 printer colours, and the three
// numbers of each layer line of a scheme file at the layer's index.
#include <win32/types.h>

#include <array>
#include <string>

constexpr int kPaletteSize = 16;
// The layers of a scheme file, by index: 10 "ANNO_LAYER" to 15 "HIGHLIGHT".
constexpr int kFirstLayerIndex = 10;
constexpr int kLastLayerIndex = 15;

struct ColorScheme {
  std::string name;
  std::array<COLORREF, kPaletteSize> screenColors{};
  std::array<COLORREF, kPaletteSize> printerColors{};
  std::array<std::array<int, kPaletteSize>, 3> layerValues{};
};

// The keyword of a layer index 10..15 in scheme files; empty for any other.
std::string LayerKeyName(int index);
// The setting, without its "_LAYER", whose first value a scheme file's layer
// line of that index carries: "ANNOTATION" for 10; empty for other indexes.
std::string LayerSettingName(int index);
