#include "PropertyLocation.h"

namespace Kvn {

namespace {

constexpr const char* kRoot = "Korvane/";

constexpr const char* kObjectFields[] = {"VISIBLE", "SELECTABLE", "COLOR", "FILL_STYLE", "LINE_STYLE", "LINE_THICKNESS"};
constexpr const char* kLayerFields[] = {"COLOR", "FILL_STYLE", "LINE_STYLE"};
constexpr const char* kSizeFields[] = {"WIDTH", "HEIGHT"};
constexpr const char* kFontFields[] = {"FACE", "STYLE", "WEIGHT", "CHARSET", "ITALIC", "UNDERLINE", "STRIKEOUT", "BOLD"};
constexpr const char* kIctObjectFields[] = {"COLOR", "TEXTCOLOR"};

std::string ListGroup(const std::string& name) {
  if (name == "PRINTER" || name == "SCREEN") return "COLORS";
  if (name == "PROPERTIES_TOOLTIP" || name == "MRU_PROJECTS") return "SETTINGS";
  return {};
}

PropertyLocation Value(const std::string& group) { return {kRoot + group, nullptr, {}}; }

PropertyLocation Element(const char* group, const char* tag, std::span<const char* const> fields) {
  return {std::string(kRoot) + group + "/", tag, fields};
}

}  // namespace

std::optional<PropertyLocation> LocateProperty(const ConfigProperty& property) {
  switch (property.type) {
    case ConfigPropertyType::Bool:
    case ConfigPropertyType::Int:
    case ConfigPropertyType::String:
      return Value("SETTINGS");
    case ConfigPropertyType::List:
      return Value(ListGroup(property.name));
    case ConfigPropertyType::Layer:
      return Element("LAYERS", "layer", kLayerFields);
    case ConfigPropertyType::Object:
      return Element("OBJECTS", "object", kObjectFields);
    case ConfigPropertyType::Size:
      return Element("SIZES", "size", kSizeFields);
    case ConfigPropertyType::Font:
      return Element("FONT_MAP", "font", kFontFields);
    case ConfigPropertyType::IctObject:
      return Element("ICTOBJECTS", "object", kIctObjectFields);
  }
  return std::nullopt;
}

}  // namespace Kvn
