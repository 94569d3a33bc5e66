#pragma once
// The editor pages as a user meets them: the scratch installation with the
// pages under a "Schematic Editor" group entry, the installation's settings
// prepared before the store loads, and the user's reach into the dialog.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ScopedThreadLocale.h"
#include "SettingsDialogUser.h"
#include "SettingsInstallation.h"

namespace pages_test {

using namespace kvtest;

// One page-list entry of the library's own pages, with its nested entries.
inline std::string Entry(const std::string& name, const std::string& classid, const std::string& nested = "") {
  return PageEntry(name, classid, "internal", nested);
}

// A setting as the installation's configuration holds it.
struct Setting {
  std::string name;
  std::string text;
  bool locked = false;
};

// An object setting's visibility (its first value, the element's "VISIBLE"
// field) as the installation's configuration holds it.
struct ObjectVisibility {
  std::string name;
  std::string visible;
  bool locked = false;
};

class PageInstallation : public SettingsInstallation {
 public:
  // The page list: the given entries under a "Schematic Editor" group entry.
  void WriteEditorPages(const std::string& entries) const {
    WritePageList(Entry("Schematic Editor", "Empty", entries));
  }

  void Prepare(const std::vector<Setting>& settings, const std::vector<ObjectVisibility>& objects = {}) const {
    std::string values;
    for (const Setting& setting : settings) values += kvtest::Value(setting.name, setting.text, setting.locked);
    std::string elements;
    for (const ObjectVisibility& object : objects) {
      elements += Element("object", object.name, {{"VISIBLE", object.visible}},
                          object.locked ? std::set<std::string>{"VISIBLE"} : std::set<std::string>{});
    }
    if (!elements.empty()) elements = Key("Korvane/OBJECTS/", elements);
    WriteInstallation(Key("Korvane/SETTINGS", values) + elements);
  }

 private:
  ScopedThreadLocale english_{kEnglish};
};

}  // namespace pages_test
