/*
 * Maps a configuration property to where it is stored: a key path under one root plus, for the
 * element types, a tag and field names. The paths are built once in a function-local static, so
 * the references PropertyLocation holds stay valid for the rest of the program. Bool, Int and
 * String values share the SETTINGS path, lists go by name to COLORS, SETTINGS or the root, and
 * each element type has its own path and field list.
 */
#include "PropertyLocation.h"

namespace Kvn {

namespace {

constexpr const char* kRoot = "Korvane/";

// Field i names value i, so each list keeps the order of the values: an Object's third value is
// its COLOR.
constexpr const char* kObjectFields[] = {"VISIBLE", "SELECTABLE", "COLOR", "FILL_STYLE", "LINE_STYLE", "LINE_THICKNESS"};
constexpr const char* kLayerFields[] = {"COLOR", "FILL_STYLE", "LINE_STYLE"};
constexpr const char* kSizeFields[] = {"WIDTH", "HEIGHT"};
constexpr const char* kFontFields[] = {"FACE", "STYLE", "WEIGHT", "CHARSET", "ITALIC", "UNDERLINE", "STRIKEOUT", "BOLD"};
constexpr const char* kIctObjectFields[] = {"COLOR", "TEXTCOLOR"};

// Made once: every property of every load and save is located.
struct KeyPaths {
  std::string root = kRoot;
  std::string settings = root + "SETTINGS";
  std::string colors = root + "COLORS";
  std::string layers = root + "LAYERS/";
  std::string objects = root + "OBJECTS/";
  std::string sizes = root + "SIZES/";
  std::string fonts = root + "FONT_MAP/";
  std::string ictObjects = root + "ICTOBJECTS/";
};

const KeyPaths& Paths() {
  static const KeyPaths paths;
  return paths;
}

const std::string& ListKeyPath(const std::string& name) {
  if (name == "PRINTER" || name == "SCREEN") return Paths().colors;
  if (name == "PROPERTIES_TOOLTIP" || name == "MRU_PROJECTS") return Paths().settings;
  // Every other list, such as PRINTINGCOLORS, sits directly under the root.
  return Paths().root;
}

PropertyLocation Value(const std::string& keyPath) { return {keyPath, nullptr, {}}; }

PropertyLocation Element(const std::string& keyPath, const char* tag, std::span<const char* const> fields) {
  return {keyPath, tag, fields};
}

}  // namespace

std::optional<PropertyLocation> LocateProperty(const ConfigProperty& property) {
  switch (property.type) {
    case ConfigPropertyType::Bool:
    case ConfigPropertyType::Int:
    case ConfigPropertyType::String:
      return Value(Paths().settings);
    case ConfigPropertyType::List:
      return Value(ListKeyPath(property.name));
    case ConfigPropertyType::Layer:
      return Element(Paths().layers, "layer", kLayerFields);
    case ConfigPropertyType::Object:
      return Element(Paths().objects, "object", kObjectFields);
    case ConfigPropertyType::Size:
      return Element(Paths().sizes, "size", kSizeFields);
    case ConfigPropertyType::Font:
      return Element(Paths().fonts, "font", kFontFields);
    case ConfigPropertyType::IctObject:
      return Element(Paths().ictObjects, "object", kIctObjectFields);
  }
  return std::nullopt;
}

}  // namespace Kvn
