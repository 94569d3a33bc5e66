#pragma once
// Typed reads and writes of the library's own store
// (Kvn::iAppConfiguration::Instance), by property name or by the identifier
// of a drawing object or paper size (SettingKeyNames.h).
//
// A missing property, a property without the value asked for and an unknown
// identifier read as 0, 0.0, false or an empty text; the setters then return
// false. Locked values keep their text, as in every write to the store.
#include <kvn/SettingRecords.h>
#include <kvconfig/Metrics.h>

#include <string>
#include <vector>

// The first value, read as a decimal number (a text that does not begin with
// one reads as 0).
float GetFloatSetting(const std::string& name);
int GetIntSetting(const std::string& name);
// True for any first value but "0".
bool GetBoolSetting(const std::string& name);
std::string GetStringSetting(const std::string& name);
bool IsSettingReadOnly(const std::string& name);
// The read-only flags of every value; false when the property does not exist.
bool GetSettingFlags(const std::string& name, std::vector<char>& flags);

// Each makes the property hold this one value. A float that is not finite
// has no text that reads back, so it is refused.
bool SetFloatSetting(const std::string& name, float value);
bool SetIntSetting(const std::string& name, int value);
bool SetBoolSetting(const std::string& name, bool value);
bool SetBoolSetting(const std::string& name, int value);
bool SetStringSetting(const std::string& name, const std::string& value);

// The store's numeric cache of Bool and Int properties.
float GetNumericSetting(std::string name);
bool SetNumericSetting(std::string name, float value);
bool SetNumericFromChar(std::string name, signed char value);

// Width and height are the first two values, in the storage resolution.
bool GetSheetSize(const std::string& name, SheetSizeRecord& size);
bool SetSheetSize(const std::string& name, const SheetSizeRecord& size);
bool GetSheetSizeById(int id, SheetSizeRecord& size);
bool SetSheetSizeById(int id, const SheetSizeRecord& size);
bool GetSheetSizeFlagsById(int id, std::vector<char>& flags);

// The store's attribute cache. A getter leaves the record as it was when the
// store has no entry; a layer is written with visible, selectable and line
// thickness 0.
bool GetLayerAttributes(std::string name, LayerAttributeRecord& record);
bool SetLayerAttributes(std::string name, const LayerAttributeRecord& record);
int IsObjectVisibleByName(std::string name);
bool SetObjectAttributeRecord(std::string name, const ObjectAttributeRecord& record);
void MakeLayerAttributeRecord(LayerAttributeRecord& record, COLORREF color, int fillStyle, int lineStyle);

bool GetLayerAttributesById(int id, LayerAttributeRecord& record);
bool SetLayerAttributesById(int id, const LayerAttributeRecord& record);
int IsObjectVisibleById(int id);
bool SetObjectAttributeRecordById(int id, const ObjectAttributeRecord& record);

// The user's display unit as the library's store keeps it, and a length in
// the base resolution shown in it.
Kvn::Metrics::Unit GetDisplayUnit();
bool SetDisplayUnit(Kvn::Metrics::Unit unit);
double BaseToDisplayUnit(long length);
