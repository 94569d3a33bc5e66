#pragma once
// Where a property lives in a configuration: its key path and, for the
// element-like types, the element tag and the field names of its values.
#include <kvn/AppConfiguration.h>

#include <optional>
#include <span>
#include <string>

namespace Kvn {

struct PropertyLocation {
  const std::string& keyPath;  // lives as long as the program
  const char* tag = nullptr;  // null for values and lists
  std::span<const char* const> fields;  // field i holds value i
};

// Nothing for a type the configuration does not store.
std::optional<PropertyLocation> LocateProperty(const ConfigProperty& property);

}  // namespace Kvn
