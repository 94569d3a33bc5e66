/*
 * Maps the texts of Object, Layer and IctObject properties onto ObjectAttributes fields through
 * one table per type, each row naming a field by member pointer and saying whether its text is a
 * colour. Parsing and formatting walk the same table, the i-th text going with the i-th row, so a
 * property's text order has to match its table. Bool and Int count as numeric types, and
 * SameSettingValue compares two texts by their parsed values when the strings differ.
 */
#include "AttributeValues.h"

#include <kvn/ConfigText.h>

#include <span>

namespace Kvn {

namespace {

struct TextField {
  std::int32_t ObjectAttributes::*field;
  bool isColor;
};

constexpr TextField kObjectFields[] = {
    {&ObjectAttributes::visible, false},   {&ObjectAttributes::selectable, false},
    {&ObjectAttributes::color, true},      {&ObjectAttributes::fillStyle, false},
    {&ObjectAttributes::lineStyle, false}, {&ObjectAttributes::lineThickness, false},
};
constexpr TextField kLayerFields[] = {
    {&ObjectAttributes::color, true},
    {&ObjectAttributes::fillStyle, false},
    {&ObjectAttributes::lineStyle, false},
};
constexpr TextField kIctObjectFields[] = {
    {&ObjectAttributes::color, true},
    {&ObjectAttributes::fillStyle, true},
};

std::span<const TextField> TextFieldsOf(ConfigPropertyType type) {
  switch (type) {
    case ConfigPropertyType::Object:
      return kObjectFields;
    case ConfigPropertyType::Layer:
      return kLayerFields;
    case ConfigPropertyType::IctObject:
      return kIctObjectFields;
    default:
      // Every other type gets an empty span, which makes IsAttributeType false for it.
      return {};
  }
}

std::int32_t ParseField(const TextField& field, const std::string& text) {
  return field.isColor ? static_cast<std::int32_t>(ColorFromText(text)) : StringToInt(text);
}

}  // namespace

bool IsNumericType(ConfigPropertyType type) {
  return type == ConfigPropertyType::Bool || type == ConfigPropertyType::Int;
}

bool IsAttributeType(ConfigPropertyType type) { return !TextFieldsOf(type).empty(); }

void ParseAttributeValues(ConfigPropertyType type, const std::vector<std::string>& values,
                          ObjectAttributes& attributes) {
  auto fields = TextFieldsOf(type);
  // Stops at the shorter of table and texts; a Layer with two texts sets color and fillStyle and
  // leaves lineStyle as it was.
  for (size_t i = 0; i < fields.size() && i < values.size(); ++i) {
    attributes.*fields[i].field = ParseField(fields[i], values[i]);
  }
}

void FormatAttributeValues(ConfigPropertyType type, const ObjectAttributes& attributes,
                           std::vector<std::string>& values) {
  auto fields = TextFieldsOf(type);
  // Texts beyond the table are left untouched, and with fewer texts only those are rewritten.
  for (size_t i = 0; i < fields.size() && i < values.size(); ++i) {
    std::int32_t value = attributes.*fields[i].field;
    values[i] = fields[i].isColor ? ColorToText(static_cast<COLORREF>(value)) : IntToString(value);
  }
}

bool SameSettingValue(ConfigPropertyType type, size_t index, const std::string& left, const std::string& right) {
  if (left == right) return true;
  // For numeric types only index 0 is compared by number; any other index with differing strings
  // counts as different.
  if (IsNumericType(type)) return index == 0 && StringToNumber(left) == StringToNumber(right);
  auto fields = TextFieldsOf(type);
  // An index past the type's table counts as different.
  return index < fields.size() && ParseField(fields[index], left) == ParseField(fields[index], right);
}

}  // namespace Kvn
