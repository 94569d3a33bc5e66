/*
 * Loads and saves every registered property between the in-memory list and the configuration
 * directories of the search path. A load resets the properties to their registered defaults, then
 * reads the directories of wdirs from last to first, so each directory read later overrides the
 * earlier ones; values read outside the user's directory also become the inherited values that a
 * save compares against. A save writes only to the user's directory, only once a load has read it,
 * and removes entries that match what is inherited. Locks found on load keep later directories
 * from changing the locked values.
 */
#include "AppConfigurationImpl.h"

#include <kvconfig/KvConfiguration.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Kvn {

namespace {

// Only a flag of exactly 1 locks; an index past the flags counts as unlocked.
bool IsLocked(const std::vector<char>& flags, size_t index) { return index < flags.size() && flags[index] == 1; }

// A flag once set stays set; a directory read later can only add locks.
void MergeLocks(std::vector<char>& flags, const std::vector<char>& newFlags) {
  // The first flags seen are taken whole; later ones fill only positions both lists have.
  if (flags.empty()) {
    flags = newFlags;
    return;
  }
  for (size_t i = 0; i < flags.size() && i < newFlags.size(); ++i) {
    if (flags[i] == 0) flags[i] = newFlags[i];
  }
}

// Gives the configuration back when it goes out of scope.
class HeldConfiguration {
public:
  explicit HeldConfiguration(const std::string& directory)
      : configuration_(IKvConfigurationManager::Instance().GetConfiguration(directory)) {}
  ~HeldConfiguration() {
    if (configuration_) IKvConfigurationManager::Instance().ReleaseConfiguration(configuration_);
  }
  HeldConfiguration(const HeldConfiguration&) = delete;
  HeldConfiguration& operator=(const HeldConfiguration&) = delete;

  IKvConfiguration* get() const { return configuration_; }
  // Gives it back now, reporting whether its changes were written.
  bool Release() {
    // exchange leaves the holder null, so the destructor does not give the configuration back a
    // second time.
    return IKvConfigurationManager::Instance().ReleaseConfiguration(std::exchange(configuration_, nullptr));
  }

private:
  IKvConfiguration* configuration_;
};

}  // namespace

bool AppConfigurationImpl::TransferAll(bool save, const std::string& projectPath) {
  return save ? Save(projectPath) : Load(projectPath);
}

bool AppConfigurationImpl::Load(const std::string& projectPath) {
  // Forgetting the saved state makes the next save write even when nothing changed.
  saved = {};
  ClearProperties();
  RegisterDefaults();
  // Stays false unless the user's directory is read below; Save refuses to write until then.
  userConfigurationRead = false;
  if (!ResolveSearchPath(projectPath)) {
    // The caches follow the defaults too, or the next read would bring back
    // values of an earlier load.
    SyncCaches(false);
    return false;
  }
  // The last entry of wdirs is read first and the first entry last, so the first entry's values
  // stand unless a lock kept them out.
  for (auto directory = wdirs.rbegin(); directory != wdirs.rend(); ++directory) {
    currentDir = *directory;
    HeldConfiguration configuration(currentDir);
    if (!configuration.get()) continue;
    if (currentDir == userDir) userConfigurationRead = true;
    TransferProperties(*configuration.get(), false);
  }
  SyncCaches(false);
  NotifyAllLoaded();
  return true;
}

bool AppConfigurationImpl::Save(const std::string& projectPath) {
  if (!ResolveSearchPath(projectPath.empty() ? lastProjectPath : projectPath)) return false;
  // No save unless the last load read the user's directory.
  if (!userConfigurationRead) return false;
  // A changed cached value counts as a change, so nothing waits in the
  // caches either.
  if (saved.revision != 0 && saved.changes == changes && saved.directory == userDir &&
      IKvConfigurationManager::Instance().KeptRevision(userDir) == saved.revision) {
    return true;
  }
  // Cleared before writing, so a save that fails never looks up to date.
  saved = {};
  SyncCaches(true);
  currentDir = userDir;
  HeldConfiguration configuration(currentDir);
  if (!configuration.get()) return false;
  TransferProperties(*configuration.get(), true);
  // Only when the changes reached the store is the saved state recorded.
  if (!configuration.Release()) return false;
  // The revision kept here lets a later save skip only while the user's configuration is still at
  // this revision.
  saved = {changes, userDir, IKvConfigurationManager::Instance().KeptRevision(userDir)};
  return true;
}

void AppConfigurationImpl::TransferProperties(IKvConfiguration& configuration, bool save) {
  for (auto& property : properties) {
    auto location = LocateProperty(property);
    // Types with no location are neither loaded nor saved.
    if (!location) continue;
    if (location->tag) {
      TransferFieldProperty(configuration, *location, property, save);
    } else {
      TransferValueProperty(configuration, *location, property, save);
    }
  }
}

void AppConfigurationImpl::TransferValueProperty(IKvConfiguration& configuration, const PropertyLocation& location,
                                                 ConfigProperty& property, bool save) {
  const std::string& keyPath = location.keyPath;
  if (save) {
    // An emptied value keeps whatever the user's configuration held before.
    if (property.values.empty() || property.values.front().empty()) return;
    if (property.type == ConfigPropertyType::List) {
      // A list equal to what it inherits is removed, so the user's configuration keeps no copy of
      // it.
      if (property.values == property.inherited) {
        configuration.RemoveValue(keyPath, property.name);
      } else {
        configuration.WriteList(keyPath, property.name, property.values);
      }
      return;
    }
    if (IsLocked(property.readonly, 0)) return;
    // A value SameSettingValue judges equal to the inherited one is removed rather than written.
    if (!property.inherited.empty() &&
        SameSettingValue(property.type, 0, property.values.front(), property.inherited.front())) {
      configuration.RemoveValue(keyPath, property.name);
    } else {
      configuration.WriteValue(keyPath, property.name, property.values.front());
    }
    return;
  }

  std::vector<std::string> texts;
  std::vector<char> flags;
  // A directory that does not hold the value changes nothing.
  if (!configuration.ReadValues(keyPath, property.name, texts, flags)) return;
  if (currentDir == userDir) {
    if (property.values.empty()) {
      property.values = texts;
    } else if (property.values.size() == texts.size()) {
      // Same length: each unlocked position takes the user's text.
      for (size_t i = 0; i < texts.size(); ++i) {
        if (!IsLocked(property.readonly, i)) property.values[i] = texts[i];
      }
    } else if (std::find(property.readonly.begin(), property.readonly.end(), 1) != property.readonly.end()) {
      return;  // a locked list keeps its length
    } else {
      // Otherwise the user's list replaces the values and their flags whole.
      property.values = texts;
      property.readonly = flags;
    }
  } else if (property.inherited.empty()) {
    // The first other directory holding the value sets both the inherited and the current values.
    property.inherited = texts;
    property.values = texts;
    property.readonly.resize(texts.size(), 0);
  } else {
    // A directory with a different length resizes all three lists; positions added start empty and
    // unlocked.
    if (texts.size() != property.values.size()) {
      property.values.resize(texts.size());
      property.inherited.resize(texts.size());
      property.readonly.resize(texts.size(), 0);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      if (!IsLocked(property.readonly, i)) property.inherited[i] = property.values[i] = texts[i];
    }
  }
  // This directory's locks are added after its values, so they hold back the directories read
  // after it, not this one.
  MergeLocks(property.readonly, flags);
}

void AppConfigurationImpl::TransferFieldProperty(IKvConfiguration& configuration, const PropertyLocation& location,
                                                 ConfigProperty& property, bool save) {
  const auto& fieldNames = location.fields;
  if (save) {
    // Keyed by field name, so the element is written with its fields in name order.
    std::map<std::string, std::string> differing;
    for (size_t i = 0; i < fieldNames.size() && i < property.values.size(); ++i) {
      // A value with no inherited counterpart always counts as differing.
      if (i >= property.inherited.size() ||
          !SameSettingValue(property.type, i, property.values[i], property.inherited[i])) {
        differing[fieldNames[i]] = property.values[i];
      }
    }
    // The user's element holds exactly the fields that differ; writing
    // replaces it where it stands, so the file keeps its order.
    if (differing.empty()) {
      configuration.RemoveElement(location.keyPath, location.tag, property.name);
    } else {
      configuration.WriteElement(location.keyPath, location.tag, property.name, differing);
    }
    return;
  }

  std::map<std::string, std::string> fields;
  std::map<std::string, bool> fieldLocks;
  bool elementLocked = false;
  if (!configuration.ReadElement(location.keyPath, location.tag, property.name, fields, fieldLocks, elementLocked)) {
    // A directory without the element resets the property to what it inherits.
    property.values = property.inherited;
  }
  for (size_t i = 0; !fields.empty() && i < fieldNames.size() && i < property.values.size(); ++i) {
    auto field = fields.find(fieldNames[i]);
    if (field != fields.end() && !IsLocked(property.readonly, i)) property.values[i] = field->second;
  }
  // Outside the user's directory the result becomes the inherited baseline, so a save writes only
  // what the user's own directory changes.
  if (currentDir != userDir) property.inherited = property.values;
  // Lock marks are rare: most elements have none to look up.
  for (size_t i = 0; !fieldLocks.empty() && i < fieldNames.size() && i < property.readonly.size(); ++i) {
    auto lock = fieldLocks.find(fieldNames[i]);
    if (lock != fieldLocks.end() && lock->second) property.readonly[i] = 1;
  }
  // A lock on the whole element locks every value, whatever the field marks say.
  if (elementLocked) std::fill(property.readonly.begin(), property.readonly.end(), 1);
}

}  // namespace Kvn
