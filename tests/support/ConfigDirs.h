/*
 * Builds the three directories in a temporary tree and points WDIR at them in user, shared,
 * installation order, with QMB_HOME at the installation one. A test writes each directory's file
 * with Write, using bodies made from the fragment builders, then reads a directory back through
 * the configuration manager, which is obtained and released around each read. Get and Set wrap one
 * property call on a store, and RecordingSink collects change events in order.
 */
#pragma once
// Test scaffolding for the settings store: three configuration directories
// (the user's, a shared one and the installation's) named by WDIR and
// QMB_HOME, files written in the configuration format, and a listener that
// records what it is told.
#include "TestDirs.h"

#include <kvconfig/KvConfiguration.h>
#include <kvn/AppConfiguration.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvtest {

enum class Dir { User, Shared, Install };

class ConfigDirs {
public:
  // These initializers rely on the member order: temp_ is declared first, so it exists before
  // MakeDir, and paths_ is filled before Path is read for WDIR and QMB_HOME.
  explicit ConfigDirs(const std::string& installName = "install")
      : paths_{temp_.MakeDir("user"), temp_.MakeDir("shared"), temp_.MakeDir(installName)},
        wdir_("WDIR", Path(Dir::User) + ";" + Path(Dir::Shared) + ";" + Path(Dir::Install)),
        home_("QMB_HOME", Path(Dir::Install)) {}

  // The enum's values 0, 1 and 2 index paths_ in the order the constructor filled it.
  const std::string& Path(Dir dir) const { return paths_[static_cast<int>(dir)]; }
  std::filesystem::path File(Dir dir) const { return std::filesystem::path(Path(dir)) / kConfigurationFileName; }
  ScopedEnv& Wdir() { return wdir_; }
  ScopedEnv& Home() { return home_; }

  void Write(Dir dir, const std::string& body) const {
    // The body is wrapped in the XML declaration and the configuration root, so callers pass only
    // fragments.
    WriteFile(File(dir), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<configuration>" + body + "</configuration>\n");
  }

  // What a directory's configuration holds; nothing when it lacks the entry.
  std::optional<std::vector<std::string>> Values(Dir dir, const std::string& keyPath, const std::string& name) const {
    std::vector<std::string> values;
    std::vector<char> locks;
    // Lock flags are read but dropped; only the values and whether they were found are returned.
    bool found = WithConfiguration(dir, [&](IKvConfiguration& c) { return c.ReadValues(keyPath, name, values, locks); });
    return found ? std::optional(values) : std::nullopt;
  }
  std::optional<std::map<std::string, std::string>> Element(Dir dir, const std::string& keyPath, const std::string& tag,
                                                            const std::string& name) const {
    std::map<std::string, std::string> fields;
    std::map<std::string, bool> locks;
    bool locked = false;
    // Field locks and the element's own lock are dropped; only the fields come back.
    bool found = WithConfiguration(
        dir, [&](IKvConfiguration& c) { return c.ReadElement(keyPath, tag, name, fields, locks, locked); });
    return found ? std::optional(fields) : std::nullopt;
  }
  std::vector<std::string> Names(Dir dir, const std::string& keyPath) const {
    std::vector<std::string> names;
    // The result of the read is ignored, so a missing configuration or key both give an empty
    // list.
    WithConfiguration(dir, [&](IKvConfiguration& c) { return c.ReadNames(keyPath, names); });
    return names;
  }

private:
  // Returns false without calling `read` when the manager has no configuration for the directory;
  // otherwise it releases the configuration once `read` returns.
  bool WithConfiguration(Dir dir, const std::function<bool(IKvConfiguration&)>& read) const {
    auto& manager = IKvConfigurationManager::Instance();
    IKvConfiguration* configuration = manager.GetConfiguration(Path(dir));
    if (!configuration) return false;
    bool result = read(*configuration);
    manager.ReleaseConfiguration(configuration);
    return result;
  }

  TempDir temp_;
  std::string paths_[3];
  ScopedEnv wdir_;
  ScopedEnv home_;
};

// Fragments of a configuration file.
inline std::string LockMark(bool locked) { return locked ? " locked=\"1\"" : ""; }

inline std::string Key(const std::string& path, const std::string& body) {
  return "<key path=\"" + path + "\">" + body + "</key>";
}
inline std::string Value(const std::string& name, const std::string& text, bool locked = false) {
  return "<value name=\"" + name + "\" text=\"" + text + "\"" + LockMark(locked) + "/>";
}
// lockedItems holds positions, so {1} locks the second item.
inline std::string List(const std::string& name, const std::vector<std::string>& items,
                        const std::set<size_t>& lockedItems = {}) {
  std::string xml = "<list name=\"" + name + "\">";
  for (size_t i = 0; i < items.size(); ++i) {
    xml += "<item text=\"" + items[i] + "\"" + LockMark(lockedItems.count(i) > 0) + "/>";
  }
  return xml + "</list>";
}
// Fields are written in the given order, lockedFields marks fields by name, and `locked` marks the
// whole element.
inline std::string Element(const std::string& tag, const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& fields,
                           const std::set<std::string>& lockedFields = {}, bool locked = false) {
  std::string xml = "<element tag=\"" + tag + "\" name=\"" + name + "\"" + LockMark(locked) + ">";
  for (const auto& [field, text] : fields) {
    xml += "<field name=\"" + field + "\" text=\"" + text + "\"" + LockMark(lockedFields.count(field) > 0) + "/>";
  }
  return xml + "</element>";
}

// Every call is appended before onCall, if one is set, sees it, so a callback can inspect the
// calls recorded so far, including the current one.
struct RecordingSink : Kvn::iAppConfiguration::iEventSink {
  void OnPropertyChanged(const std::string& name, float value) override {
    calls.emplace_back(name, value);
    if (onCall) onCall(name, value);
  }
  std::vector<std::pair<std::string, float>> calls;
  std::function<void(const std::string&, float)> onCall;
};

// Only the name is set before the call; the result of GetProperty is ignored, so the caller sees
// whatever the store put in the property.
inline Kvn::ConfigProperty Get(Kvn::iAppConfiguration& store, const std::string& name) {
  Kvn::ConfigProperty property;
  property.name = name;
  store.GetProperty(property);
  return property;
}

// The result is SetProperty's own return value.
inline bool Set(Kvn::iAppConfiguration& store, const std::string& name, const std::vector<std::string>& values) {
  Kvn::ConfigProperty property;
  property.name = name;
  property.values = values;
  return store.SetProperty(property);
}

}  // namespace kvtest
