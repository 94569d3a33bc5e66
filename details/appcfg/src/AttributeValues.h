#pragma once
// How the texts of the cached property types map onto the numbers the
// caches hold, and how two texts compare as settings.
#include <kvn/AppConfiguration.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Kvn {

// An attribute-cache entry. A Layer fills color, fillStyle and lineStyle; an
// IctObject keeps its text colour in fillStyle.
struct ObjectAttributes {
  std::int32_t visible = 0;
  std::int32_t selectable = 0;
  std::int32_t color = 0;  // COLORREF
  std::int32_t fillStyle = 0;
  std::int32_t lineStyle = 0;
  std::int32_t lineThickness = 0;
};

bool IsNumericType(ConfigPropertyType type);    // Bool, Int
bool IsAttributeType(ConfigPropertyType type);  // Layer, Object, IctObject

// Texts to fields and back, by the type's field order; only the texts that
// exist are read or written.
void ParseAttributeValues(ConfigPropertyType type, const std::vector<std::string>& values,
                          ObjectAttributes& attributes);
void FormatAttributeValues(ConfigPropertyType type, const ObjectAttributes& attributes,
                           std::vector<std::string>& values);

// Whether two texts of value `index` mean the same setting. Cached values are
// compared as the numbers the cache makes of them, since the cache writes a
// value back in its own spelling ("0x00FF00" comes back as "0x00ff00");
// every other text compares exactly.
bool SameSettingValue(ConfigPropertyType type, size_t index, const std::string& left, const std::string& right);

}  // namespace Kvn
