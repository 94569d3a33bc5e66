#pragma once
// The settings store behind Kvn::iAppConfiguration. Properties live in
// registration order; Bool and Int values are mirrored in a numeric cache,
// Layer, Object and IctObject values in an attribute cache. The caches are
// the working copy: they are written back into the texts when a property is
// read and before it is saved.
#include "AttributeValues.h"
#include "PropertyLocation.h"

#include <kvn/AppConfiguration.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class IKvConfiguration;

namespace Kvn {

class AppConfigurationImpl {
public:
  AppConfigurationImpl();
  ~AppConfigurationImpl();
  AppConfigurationImpl(const AppConfigurationImpl&) = delete;
  AppConfigurationImpl& operator=(const AppConfigurationImpl&) = delete;

  bool GetProperty(ConfigProperty& property);
  bool SetProperty(const ConfigProperty& property);
  bool SetPropertyValues(const std::string& name, const std::vector<std::string>& values);
  float GetValue(const std::string& name) const;
  bool SetValue(const std::string& name, float value);
  int IsObjectVisible(const std::string& name) const;
  bool GetObjectAttributes(const std::string& name, ObjectAttributes& attributes) const;
  bool SetObjectAttributes(const std::string& name, const ObjectAttributes& attributes);
  bool Advise(iAppConfiguration::iEventSink* sink);
  bool Unadvise(iAppConfiguration::iEventSink* sink);

  // Registration (RegisteredProperties.cpp).
  bool AddProperty(const std::string& name, ConfigPropertyType type, const std::string& defaultText);
  bool RegisterDefaults();
  void ClearProperties();
  const std::vector<ConfigProperty>& Properties() const { return properties; }

  // Persistence (PropertyTransfer.cpp, SearchPath.cpp).
  bool TransferAll(bool save, const std::string& projectPath);

private:
  // Fills the caches from the texts, or writes them back into the texts.
  void SyncCaches(bool toProperties);
  ConfigProperty* FindProperty(const std::string& name);
  // Sets the cache entry from the texts (existing entries only, unless
  // createEntry), or writes the entry back into the texts.
  void RefreshCache(const ConfigProperty& property, bool createEntry);
  void WriteBackCache(ConfigProperty& property);
  // The property's texts no longer show its cached value.
  void ForgetWrittenBack(const std::string& name);
  void NotifySinks(const std::string& name, float value);
  // Every change of a property or a cached value goes through here.
  void NoteChange() { ++changes; }
  void NotifyAllLoaded();

  bool ResolveSearchPath(const std::string& projectPath);
  bool Load(const std::string& projectPath);
  bool Save(const std::string& projectPath);
  void TransferProperties(IKvConfiguration& configuration, bool save);
  void TransferValueProperty(IKvConfiguration& configuration, const PropertyLocation& location,
                             ConfigProperty& property, bool save);
  void TransferFieldProperty(IKvConfiguration& configuration, const PropertyLocation& location,
                             ConfigProperty& property, bool save);

  std::vector<ConfigProperty> properties;
  // Where each name is in properties: every read and write looks one up.
  std::unordered_map<std::string, size_t> propertyIndex;
  std::vector<std::string> wdirs;
  std::string userDir;
  std::string currentDir;
  std::string lastProjectPath;
  // A cached value, and whether the property's texts already show it (so
  // that writing it back again, on every read and save, can be left out).
  template <typename Value>
  struct CacheEntry {
    Value value{};
    bool inTexts = false;
  };
  // Double, not float: integer settings keep every digit.
  std::unordered_map<std::string, CacheEntry<double>> numericCache;
  std::unordered_map<std::string, CacheEntry<ObjectAttributes>> attributeCache;
  std::unique_ptr<std::vector<iAppConfiguration::iEventSink*>> sinks;
  // Whether the last load read the user's configuration; saving needs it.
  bool userConfigurationRead = false;
  // Changes so far, and what the last save left: the count then, the
  // directory it wrote to and the configuration manager's number of that
  // release. While all three still hold, a save would write what the
  // configuration already holds, so it is left out.
  unsigned long long changes = 0;
  struct SavedState {
    unsigned long long changes = 0;
    std::string directory;
    std::uint64_t revision = 0;  // 0: nothing saved since the last load
  } saved;
};

}  // namespace Kvn
