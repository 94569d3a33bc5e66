/*
 * Keeps settings properties and their cached working values in step, and tells registered
 * listeners of changes. RefreshCache parses a property's texts into its cache entry;
 * WriteBackCache formats the entry back into the texts and marks it inTexts, so a repeat
 * write-back is left out until the value changes again. GetProperty writes back before copying the
 * texts out, while SetProperty and SetPropertyValues refresh the cache after changing them, and
 * SyncCaches does one or the other for every property. Each change goes through NoteChange, and
 * each setter passes listeners a float view of the new value.
 */
#include "AppConfigurationImpl.h"

#include <kvn/ConfigText.h>

#include <algorithm>
#include <charconv>

namespace Kvn {

namespace {

const std::string& FirstText(const ConfigProperty& property) {
  static const std::string empty;
  // With no values a reference to a static empty string is returned, so no caller indexes an empty
  // vector.
  return property.values.empty() ? empty : property.values.front();
}

// A float from a caller stands for its shortest decimal text (0.1f means 0.1),
// so the cache does not write binary noise into the setting's text.
double FloatAsDecimal(float value) {
  char buffer[32];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  // std::to_chars writes the shortest text that reads back as the same float, e.g. "0.1" for 0.1f,
  // which is then parsed as the double 0.1 rather than the float's exact binary value.
  return StringToNumber(std::string(buffer, written.ptr));
}

// Updates the cache entry of a name; makes it first when asked to.
template <typename Cache, typename Update>
void UpdateEntry(Cache& cache, const std::string& name, bool createEntry, Update update) {
  // operator[] inserts a default entry for a new name; without createEntry a missing name is left
  // alone.
  if (createEntry) {
    update(cache[name]);
    return;
  }
  auto entry = cache.find(name);
  if (entry != cache.end()) update(entry->second);
}

}  // namespace

AppConfigurationImpl::AppConfigurationImpl()
    : sinks(std::make_unique<std::vector<iAppConfiguration::iEventSink*>>()) {}

AppConfigurationImpl::~AppConfigurationImpl() = default;

ConfigProperty* AppConfigurationImpl::FindProperty(const std::string& name) {
  auto found = propertyIndex.find(name);
  // The pointer points into properties and holds only while that vector is not resized.
  return found == propertyIndex.end() ? nullptr : &properties[found->second];
}

bool AppConfigurationImpl::GetProperty(ConfigProperty& property) {
  ConfigProperty* stored = FindProperty(property.name);
  if (!stored) return false;
  // Written back first, so the copied texts show values changed through SetValue or
  // SetObjectAttributes.
  WriteBackCache(*stored);
  property.name = stored->name;
  property.readonly = stored->readonly;
  property.values = stored->values;
  property.inherited = stored->inherited;
  return true;
}

bool AppConfigurationImpl::SetProperty(const ConfigProperty& property) {
  if (!FindProperty(property.name)) return false;
  // Listeners are told before the texts change, with the first value as a float, or 0 when no
  // values are given.
  NotifySinks(property.name, property.values.empty() ? 0.0f : StringToFloat(property.values.front()));
  // Looked up again: a listener may have reloaded the store.
  ConfigProperty* stored = FindProperty(property.name);
  if (!stored) return false;
  size_t count = property.values.size();
  // A different count resizes both values and readonly; new readonly slots are 0, so they can be
  // written.
  if (count != stored->values.size()) {
    stored->values.resize(count);
    stored->readonly.resize(count, 0);
    NoteChange();
  }
  for (size_t i = 0; i < count; ++i) {
    // Slots with readonly 1 keep their text, and only texts that differ count as a change: stored
    // {"5","7"} with readonly {0,1} and new {"6","8"} give {"6","7"}.
    if (stored->readonly[i] != 1 && stored->values[i] != property.values[i]) {
      stored->values[i] = property.values[i];
      NoteChange();
    }
  }
  // Without createEntry only names that already have a cache entry are updated.
  RefreshCache(*stored, false);
  return true;
}

bool AppConfigurationImpl::SetPropertyValues(const std::string& name, const std::vector<std::string>& values) {
  ConfigProperty* stored = FindProperty(name);
  if (!stored) return false;
  stored->inherited = values;
  stored->values = values;
  stored->readonly.resize(values.size(), 0);
  NoteChange();
  // The caches first: a listener that reads the property must see the new
  // values, not have the old cached ones written over them.
  RefreshCache(*stored, false);
  // No notification when the list or its first text is empty.
  if (!values.empty() && !values.front().empty()) NotifySinks(stored->name, StringToFloat(values.front()));
  return true;
}

float AppConfigurationImpl::GetValue(const std::string& name) const {
  auto entry = numericCache.find(name);
  // An unknown name reads as 0.
  return entry == numericCache.end() ? 0.0f : static_cast<float>(entry->second.value);
}

bool AppConfigurationImpl::SetValue(const std::string& name, float value) {
  auto entry = numericCache.find(name);
  if (entry == numericCache.end()) return false;
  // inTexts false makes the next read or save write the new value into the texts.
  entry->second = {FloatAsDecimal(value), false};
  NoteChange();
  NotifySinks(name, value);
  return true;
}

int AppConfigurationImpl::IsObjectVisible(const std::string& name) const {
  auto entry = attributeCache.find(name);
  return entry == attributeCache.end() ? 0 : entry->second.value.visible;
}

bool AppConfigurationImpl::GetObjectAttributes(const std::string& name, ObjectAttributes& attributes) const {
  auto entry = attributeCache.find(name);
  if (entry == attributeCache.end()) return false;
  attributes = entry->second.value;
  return true;
}

bool AppConfigurationImpl::SetObjectAttributes(const std::string& name, const ObjectAttributes& attributes) {
  auto entry = attributeCache.find(name);
  if (entry == attributeCache.end()) return false;
  entry->second = {attributes, false};
  NoteChange();
  // Listeners get the visible field as the value.
  NotifySinks(name, static_cast<float>(attributes.visible));
  return true;
}

bool AppConfigurationImpl::Advise(iAppConfiguration::iEventSink* sink) {
  // A sink already advised is refused, so each listener is called once per change.
  if (std::find(sinks->begin(), sinks->end(), sink) != sinks->end()) return false;
  sinks->push_back(sink);
  return true;
}

bool AppConfigurationImpl::Unadvise(iAppConfiguration::iEventSink* sink) {
  auto found = std::find(sinks->begin(), sinks->end(), sink);
  if (found == sinks->end()) return false;
  sinks->erase(found);
  return true;
}

void AppConfigurationImpl::NotifySinks(const std::string& name, float value) {
  // A copy, so that a listener may advise or unadvise while being told.
  const std::vector<iAppConfiguration::iEventSink*> listeners = *sinks;
  for (auto* sink : listeners) sink->OnPropertyChanged(name, value);
}

void AppConfigurationImpl::NotifyAllLoaded() {
  for (size_t i = 0; i < properties.size(); ++i) {
    if (properties[i].values.empty()) continue;
    // The name is copied because a listener may change properties during the call, while the copy
    // stays valid.
    const std::string name = properties[i].name;
    NotifySinks(name, StringToFloat(properties[i].values.front()));
  }
}

void AppConfigurationImpl::RefreshCache(const ConfigProperty& property, bool createEntry) {
  // Types that are neither numeric nor attribute types have no cache entry.
  if (IsNumericType(property.type)) {
    UpdateEntry(numericCache, property.name, createEntry,
                [&](CacheEntry<double>& entry) { entry = {StringToNumber(FirstText(property)), false}; });
  } else if (IsAttributeType(property.type)) {
    UpdateEntry(attributeCache, property.name, createEntry,
                [&](CacheEntry<ObjectAttributes>& entry) {
                  ParseAttributeValues(property.type, property.values, entry.value);
                  entry.inTexts = false;
                });
  }
}

void AppConfigurationImpl::WriteBackCache(ConfigProperty& property) {
  if (IsNumericType(property.type)) {
    auto entry = numericCache.find(property.name);
    // Only the first text holds a numeric value; a property with no texts keeps its entry
    // unwritten.
    if (entry != numericCache.end() && !entry->second.inTexts && !property.values.empty()) {
      property.values.front() = NumberToString(entry->second.value);
      entry->second.inTexts = true;
    }
  } else if (IsAttributeType(property.type)) {
    auto entry = attributeCache.find(property.name);
    if (entry != attributeCache.end() && !entry->second.inTexts) {
      FormatAttributeValues(property.type, entry->second.value, property.values);
      entry->second.inTexts = true;
    }
  }
}

void AppConfigurationImpl::ForgetWrittenBack(const std::string& name) {
  // Either cache may hold the name; marking it not in the texts makes the next write-back run
  // again.
  if (auto entry = numericCache.find(name); entry != numericCache.end()) entry->second.inTexts = false;
  if (auto entry = attributeCache.find(name); entry != attributeCache.end()) entry->second.inTexts = false;
}

void AppConfigurationImpl::SyncCaches(bool toProperties) {
  for (auto& property : properties) {
    if (toProperties) {
      WriteBackCache(property);
    } else {
      // With createEntry true, every numeric or attribute property gets a cache entry.
      RefreshCache(property, true);
    }
  }
}

}  // namespace Kvn
