#pragma once
// A scratch installation for the settings dialog: the user's, a shared and
// the installation's configuration directories (named by WDIR and QMB_HOME),
// the page list in the installation's "standard" folder, the store loaded
// from them, and the dialog run through the library's entry point while a
// scripted user acts.
#include <kvn/AppConfiguration.h>
#include <kvsettings/Exports.h>
#include <kvsettings/ProjectConfiguration.h>
#include <win32/uidriver.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ConfigDirs.h"

namespace kvtest {

// One page-list entry with its nested entries.
inline std::string PageEntry(const std::string& name, const std::string& classid, const std::string& locator,
                             const std::string& nested = "") {
  return "<dialog><name>" + name + "</name><classid>" + classid + "</classid><localization>" + locator +
         "</localization>" + nested + "</dialog>";
}

class SettingsInstallation {
 public:
  SettingsInstallation() { std::filesystem::create_directories(StandardFolder()); }

  void WritePageList(const std::string& entries, const std::string& file = "settings.xml") const {
    WriteStandardFile(file, "<?xml version=\"1.0\"?>\n<settings>" + entries + "</settings>\n");
  }
  // Another file of the installation's "standard" folder.
  void WriteStandardFile(const std::string& file, const std::string& content) const {
    std::ofstream(StandardFolder() + "/" + file) << content;
  }

  // What the installation's configuration holds, before the store loads.
  void WriteInstallation(const std::string& body) const { dirs_.Write(Dir::Install, body); }

  // The store as the host hands it over: loaded from the directories above.
  Kvn::iAppConfiguration& Store() {
    if (!loaded_) loaded_ = store_.Load();
    return store_;
  }
  kvsettings::CProjectConfiguration& Context() { return context_; }

  // The first value, and every value, the store holds now.
  std::string Value(const std::string& name) {
    Kvn::ConfigProperty property = Get(Store(), name);
    return property.values.empty() ? std::string() : property.values.front();
  }
  std::vector<std::string> Values(const std::string& name) { return Get(Store(), name).values; }
  void SetValue(const std::string& name, const std::string& text) { Set(Store(), name, {text}); }

  // What the dialog saved into the user's own configuration.
  std::optional<std::vector<std::string>> Saved(const std::string& name) const {
    return dirs_.Values(Dir::User, "Korvane/SETTINGS", name);
  }

  // Runs the dialog with the user's steps; the result of the entry point.
  int Run(win32::ScriptedDriver& user, kvsettings::IUpdater* updater = nullptr) {
    win32::ScopedUiDriver installed(user);
    return kvsettings::showSettingsDialog(Store(), context_, updater);
  }
  int Run(win32::ScriptedDriver& user, const std::string& pageListFile) {
    win32::ScopedUiDriver installed(user);
    return kvsettings::showSettingsDialog(Store(), context_, pageListFile, nullptr);
  }

 private:
  std::string StandardFolder() const { return dirs_.Path(Dir::Install) + "/standard"; }

  ConfigDirs dirs_;
  Kvn::iAppConfiguration store_;
  bool loaded_ = false;
  kvsettings::CProjectConfiguration context_;
};

}  // namespace kvtest
