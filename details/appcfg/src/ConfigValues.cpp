/*
 * Reads and writes the values of named properties of an iAppConfiguration, one value or a whole
 * list at a time, plus the unit setting. Each getter fetches a property by filling in only its
 * name and calling GetProperty. SetConfigValue and SetConfigValueAt first read the property the
 * same way, change its values and hand the whole property back to SetProperty, so what GetProperty
 * filled in goes back with it; SetConfigValues sends a fresh property instead. The unit helpers go
 * through the single-value getter and setter under the key UnitTraits gives.
 */
#include <kvn/ConfigValues.h>

#include <cstdio>
#include <cstdlib>

namespace {

Kvn::ConfigProperty ReadProperty(Kvn::iAppConfiguration& configuration, const std::string& name) {
  Kvn::ConfigProperty property;
  property.name = name;
  configuration.GetProperty(property);
  return property;
}

// The store keeps one flag per value; anything else is a broken store that
// must not be written through.
void RequireOneFlagPerValue(const Kvn::ConfigProperty& prop) {
  if (prop.values.size() == prop.readonly.size()) return;
  std::fputs("details/appcfg: GetConfigValues: Assertion `prop.values.size() == prop.readonly.size()' failed.\n",
             stderr);
  // Ends the program rather than hand the caller value and flag lists that no longer pair up index
  // by index.
  std::abort();
}

}  // namespace

void GetConfigValue(Kvn::iAppConfiguration& configuration, const std::string& name, std::string& value,
                    bool& readonly) {
  Kvn::ConfigProperty property = ReadProperty(configuration, name);
  // An absent or empty property clears the value but leaves readonly as the caller set it.
  if (property.values.empty()) {
    value.clear();
    return;
  }
  value = property.values.front();
  // A property without flags reads as writable.
  readonly = !property.readonly.empty() && property.readonly.front() != 0;
}

void GetConfigValue(Kvn::iAppConfiguration& configuration, const std::string& name, std::string& value) {
  bool readonly = false;
  GetConfigValue(configuration, name, value, readonly);
}

bool SetConfigValue(Kvn::iAppConfiguration& configuration, const std::string& name, const std::string& value) {
  Kvn::ConfigProperty property = ReadProperty(configuration, name);
  // Whatever the property held, it is stored with exactly one value afterwards: a three-value list
  // becomes a one-value list.
  property.values.assign(1, value);
  return configuration.SetProperty(property);
}

void GetConfigValues(Kvn::iAppConfiguration& configuration, const std::string& name,
                     std::vector<std::string>& values, std::vector<char>& readonly) {
  Kvn::ConfigProperty property = ReadProperty(configuration, name);
  RequireOneFlagPerValue(property);
  // Appends rather than replaces: texts already in the caller's vectors stay in front, and both
  // vectors grow by the same count.
  values.insert(values.end(), property.values.begin(), property.values.end());
  readonly.insert(readonly.end(), property.readonly.begin(), property.readonly.end());
}

void GetConfigValues(Kvn::iAppConfiguration& configuration, const std::string& name,
                     std::vector<std::string>& values) {
  std::vector<char> readonly;
  GetConfigValues(configuration, name, values, readonly);
}

bool SetConfigValueAt(Kvn::iAppConfiguration& configuration, int index, const std::string& name,
                      const std::string& value) {
  Kvn::ConfigProperty property = ReadProperty(configuration, name);
  // An index outside the current values is refused without writing, so this call never makes the
  // list longer.
  if (index < 0 || static_cast<size_t>(index) >= property.values.size()) return false;
  property.values[static_cast<size_t>(index)] = value;
  return configuration.SetProperty(property);
}

bool SetConfigValues(Kvn::iAppConfiguration& configuration, const std::string& name,
                     const std::vector<std::string>& values) {
  // Starts from an empty property, so only the name and the values reach SetProperty.
  Kvn::ConfigProperty property;
  property.name = name;
  property.values = values;
  return configuration.SetProperty(property);
}

Kvn::Metrics::Unit GetConfigUnit(Kvn::iAppConfiguration& configuration) {
  std::string abbreviation;
  GetConfigValue(configuration, Kvn::Metrics::UnitTraits::GetUnitCfgKey(), abbreviation);
  // A property that is missing or empty reaches FindUnitByAbbreviation as an empty text.
  return Kvn::Metrics::FindUnitByAbbreviation(abbreviation);
}

bool SetConfigUnit(Kvn::iAppConfiguration& configuration, Kvn::Metrics::Unit unit) {
  return SetConfigValue(configuration, Kvn::Metrics::UnitTraits::GetUnitCfgKey(),
                        Kvn::Metrics::UnitTraits(unit).Abbreviation());
}
