#pragma once
// Plain records that the typed accessors and the printing pens exchange.
#include <win32/types.h>

#include <cstdint>
#include <string>

// The fill style in bits 0 to 4 and the line style in bits 5 to 7 of a 32-bit
// word. Writing either replaces only its own bits, so a style wider than its
// field keeps its low bits (fill style 33 is 1); the rest of the word carries
// nothing and is not copied.
struct StyleWord {
  std::uint32_t fillStyle : 5 = 0;
  std::uint32_t lineStyle : 3 = 0;
};
static_assert(sizeof(StyleWord) == 4);

inline StyleWord MakeStyleWord(int fillStyle, int lineStyle) {
  StyleWord style;
  style.fillStyle = static_cast<std::uint32_t>(fillStyle);
  style.lineStyle = static_cast<std::uint32_t>(lineStyle);
  return style;
}

struct LayerAttributeRecord {
  COLORREF color = 0;
  StyleWord style;
};

struct ObjectAttributeRecord {
  std::string name;
  BYTE visible = 0;
  BYTE selectable = 0;
  COLORREF color = 0;
  StyleWord style;
  std::int32_t lineThickness = 0;
};

// Lengths in the storage resolution.
struct SheetSizeRecord {
  std::int32_t reserved = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

struct PenRecord {
  std::int32_t pen = 0;
  StyleWord style;
};
