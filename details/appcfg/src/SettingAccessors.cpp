/*
 * Reads and writes named settings in the single application configuration store as floats, ints,
 * bools, strings, sheet sizes, layer and object attributes and the display unit. Readers look a
 * property up through FindSetting and use its first value, falling back to 0, false or an empty
 * string when the property or its values are missing. Writers turn values into text for
 * SetConfigValue or SetConfigValues, while numeric and object-attribute calls go straight to the
 * store. The ById variants map an identifier to a property name through the name tables; an
 * identifier with no name fails.
 */
#include <kvn/SettingAccessors.h>

#include <kvn/ConfigText.h>
#include <kvn/ConfigValues.h>
#include <kvn/SettingKeyNames.h>

#include <zllib/zlcvt.h>

#include <cmath>
#include <cstddef>
#include <optional>

namespace {

Kvn::iAppConfiguration& Store() { return Kvn::iAppConfiguration::Instance(); }

// The store fills the property found under the name; a failed lookup becomes an empty optional, so
// callers can tell an absent setting from an empty one.
std::optional<Kvn::ConfigProperty> FindSetting(const std::string& name) {
  Kvn::ConfigProperty property;
  property.name = name;
  if (!Store().GetProperty(property)) return std::nullopt;
  return property;
}

std::optional<std::string> FirstValue(const std::string& name) {
  auto property = FindSetting(name);
  if (!property || property->values.empty()) return std::nullopt;
  return property->values.front();
}

// A property may have been given fewer values than its type carries; a
// missing one reads as an empty text.
const std::string& ValueAt(const Kvn::ConfigProperty& property, size_t index) {
  // Static, so the returned reference stays valid after the call.
  static const std::string missing;
  return index < property.values.size() ? property.values[index] : missing;
}

// The property name behind an identifier of one of the name tables.
std::optional<std::string> KeyName(bool (*table)(int, std::string&), int id) {
  std::string name;
  return table(id, name) ? std::optional(name) : std::nullopt;
}

std::optional<std::string> ObjectName(int id) { return KeyName(ObjectKeyName, id); }
std::optional<std::string> SheetSizeName(int id) { return KeyName(SheetSizeKeyName, id); }

}  // namespace

float GetFloatSetting(const std::string& name) {
  auto value = FirstValue(name);
  return value ? Kvn::StringToFloat(*value) : 0.0f;
}

int GetIntSetting(const std::string& name) {
  auto value = FirstValue(name);
  return value ? Kvn::StringToInt(*value) : 0;
}

bool GetBoolSetting(const std::string& name) {
  auto value = FirstValue(name);
  // Any value other than the exact text "0" reads as true, including an empty text or "false".
  return value && *value != "0";
}

std::string GetStringSetting(const std::string& name) { return FirstValue(name).value_or(std::string()); }

bool IsSettingReadOnly(const std::string& name) {
  auto property = FindSetting(name);
  // Only the first readonly flag decides; a property with no flags counts as writable.
  return property && !property->readonly.empty() && property->readonly.front() != 0;
}

bool GetSettingFlags(const std::string& name, std::vector<char>& flags) {
  auto property = FindSetting(name);
  if (!property) return false;
  // The flags are copied as stored, so a property found with no flags still returns true with an
  // empty vector.
  flags = property->readonly;
  return true;
}

bool SetFloatSetting(const std::string& name, float value) {
  // NaN and infinities are refused here and never reach the store as text.
  if (!std::isfinite(value)) return false;
  return SetStringSetting(name, zlCvtDtoa(value));
}

bool SetIntSetting(const std::string& name, int value) { return SetStringSetting(name, zlCvtItoa(value)); }

bool SetBoolSetting(const std::string& name, bool value) { return SetStringSetting(name, value ? "1" : "0"); }

// Any nonzero int is stored as "1", e.g. 5 becomes "1".
bool SetBoolSetting(const std::string& name, int value) { return SetBoolSetting(name, value != 0); }

bool SetStringSetting(const std::string& name, const std::string& value) {
  return SetConfigValue(Store(), name, value);
}

float GetNumericSetting(std::string name) { return Store().GetValue(name); }

bool SetNumericSetting(std::string name, float value) { return Store().SetValue(name, value); }

bool SetNumericFromChar(std::string name, signed char value) {
  return Store().SetValue(name, static_cast<float>(value));
}

bool GetSheetSize(const std::string& name, SheetSizeRecord& size) {
  auto property = FindSetting(name);
  if (!property) return false;
  // A property with fewer than two values passes an empty text to StringToInt for each missing
  // one.
  size.width = Kvn::StringToInt(ValueAt(*property, 0));
  size.height = Kvn::StringToInt(ValueAt(*property, 1));
  return true;
}

bool SetSheetSize(const std::string& name, const SheetSizeRecord& size) {
  // Width and height are written as two values in that order, matching the indexes that
  // GetSheetSize reads.
  return SetConfigValues(Store(), name, {Kvn::IntToString(size.width), Kvn::IntToString(size.height)});
}

bool GetSheetSizeById(int id, SheetSizeRecord& size) {
  auto name = SheetSizeName(id);
  return name && GetSheetSize(*name, size);
}

bool SetSheetSizeById(int id, const SheetSizeRecord& size) {
  auto name = SheetSizeName(id);
  return name && SetSheetSize(*name, size);
}

bool GetSheetSizeFlagsById(int id, std::vector<char>& flags) {
  auto name = SheetSizeName(id);
  return name && GetSettingFlags(*name, flags);
}

bool GetLayerAttributes(std::string name, LayerAttributeRecord& record) {
  int visible = 0, selectable = 0, fillStyle = 0, lineStyle = 0, lineThickness = 0;
  COLORREF color = 0;
  // The store call also fills visibility, selectability and line thickness, but the record keeps
  // only the color and the style word.
  if (!Store().GetObjectAttributes(name, visible, selectable, color, fillStyle, lineStyle, lineThickness)) {
    return false;
  }
  MakeLayerAttributeRecord(record, color, fillStyle, lineStyle);
  return true;
}

bool SetLayerAttributes(std::string name, const LayerAttributeRecord& record) {
  // Visibility, selectability and line thickness are written as 0 here; only
  // SetObjectAttributeRecord takes them from a record.
  return Store().SetObjectAttributes(name, 0, 0, record.color, record.style.fillStyle, record.style.lineStyle, 0);
}

int IsObjectVisibleByName(std::string name) { return Store().IsObjectVisible(name); }

bool SetObjectAttributeRecord(std::string name, const ObjectAttributeRecord& record) {
  return Store().SetObjectAttributes(name, record.visible, record.selectable, record.color, record.style.fillStyle,
                                     record.style.lineStyle, record.lineThickness);
}

void MakeLayerAttributeRecord(LayerAttributeRecord& record, COLORREF color, int fillStyle, int lineStyle) {
  record.color = color;
  record.style = MakeStyleWord(fillStyle, lineStyle);
}

bool GetLayerAttributesById(int id, LayerAttributeRecord& record) {
  auto name = ObjectName(id);
  return name && GetLayerAttributes(*name, record);
}

bool SetLayerAttributesById(int id, const LayerAttributeRecord& record) {
  auto name = ObjectName(id);
  return name && SetLayerAttributes(*name, record);
}

int IsObjectVisibleById(int id) {
  auto name = ObjectName(id);
  // An identifier with no object name reads as not visible (0).
  return name ? IsObjectVisibleByName(*name) : 0;
}

bool SetObjectAttributeRecordById(int id, const ObjectAttributeRecord& record) {
  auto name = ObjectName(id);
  return name && SetObjectAttributeRecord(*name, record);
}

Kvn::Metrics::Unit GetDisplayUnit() { return GetConfigUnit(Store()); }

bool SetDisplayUnit(Kvn::Metrics::Unit unit) { return SetConfigUnit(Store(), unit); }

// The length is taken in the current base resolution, and the display unit is read from the store
// on each call.
double BaseToDisplayUnit(long length) {
  return Kvn::Metrics::Convert(length, GetBaseResolution()).To(GetDisplayUnit());
}
