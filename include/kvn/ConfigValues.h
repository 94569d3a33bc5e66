#pragma once
// What pages use to read and write single settings of the store, the user's
// display unit, and the resolutions lengths are stored and shown in.
//
// The value functions give an empty result for a name that is not
// registered; the setters return false when nothing could be stored there.
// Locked values keep their text silently (the setters still return true).
#include <kvn/AppConfiguration.h>

#include <kvconfig/Metrics.h>

#include <cstdint>
#include <string>
#include <vector>

// The first value and its read-only flag; an empty text (flag untouched) when
// the property has no value.
void GetConfigValue(Kvn::iAppConfiguration& configuration, const std::string& name, std::string& value,
                    bool& readonly);
void GetConfigValue(Kvn::iAppConfiguration& configuration, const std::string& name, std::string& value);
// The property's values become this one text.
bool SetConfigValue(Kvn::iAppConfiguration& configuration, const std::string& name, const std::string& value);
// Appends every value and every flag; the vectors are not emptied first.
void GetConfigValues(Kvn::iAppConfiguration& configuration, const std::string& name,
                     std::vector<std::string>& values, std::vector<char>& readonly);
void GetConfigValues(Kvn::iAppConfiguration& configuration, const std::string& name,
                     std::vector<std::string>& values);
// Replaces one existing value; an index outside the values stores nothing.
bool SetConfigValueAt(Kvn::iAppConfiguration& configuration, int index, const std::string& name,
                      const std::string& value);
bool SetConfigValues(Kvn::iAppConfiguration& configuration, const std::string& name,
                     const std::vector<std::string>& values);

// The display unit is kept as its abbreviation in the setting named by
// UnitTraits::GetUnitCfgKey().
Kvn::Metrics::Unit GetConfigUnit(Kvn::iAppConfiguration& configuration);
bool SetConfigUnit(Kvn::iAppConfiguration& configuration, Kvn::Metrics::Unit unit);

// Process-wide resolutions. Storage is the resolution of every "_HR" setting
// (TenNanometre); base is set once at start-up; fixed never changes.
Kvn::Metrics::Resolution GetStorageResolution();
void SetStorageResolution(Kvn::Metrics::Resolution resolution);
Kvn::Metrics::Resolution GetBaseResolution();
void SetBaseResolution(Kvn::Metrics::Resolution resolution);
Kvn::Metrics::Resolution GetSecondaryResolution();
void SetSecondaryResolution(Kvn::Metrics::Resolution resolution);
Kvn::Metrics::Resolution GetFixedResolution();

// A length from one process-wide resolution to another, as they are now.
std::int32_t BaseToSecondary(std::int32_t length);
std::int32_t BaseToStorage(std::int32_t length);
std::int32_t StorageToBase(std::int32_t length);
std::int32_t BaseToFixed(std::int32_t length);
std::int32_t FixedToBase(std::int32_t length);
std::int32_t StorageToFixed(std::int32_t length);
std::int32_t FixedToStorage(std::int32_t length);

// A stack of resolutions; an empty stack stands for the base resolution.
void PushResolution(Kvn::Metrics::Resolution resolution);
void PopResolution();
Kvn::Metrics::Resolution TopResolution();
std::int32_t TopToBase(std::int32_t length);
