#pragma once
// The editor pages as a user meets them: a scratch installation (the user's,
// a shared and the installation's configuration directories, and the page
// list in the installation's "standard" folder), the store loaded from it,
// and the settings dialog run through the library's entry point while a
// scripted user selects pages, types, spins and clicks.
#include <gtest/gtest.h>
#include <kvn/AppConfiguration.h>
#include <kvsettings/Exports.h>
#include <kvsettings/ProjectConfiguration.h>
#include <win32/windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ConfigDirs.h"
#include "scoped_thread_locale.h"

namespace pages_test {

// One page-list entry of the library's own pages, with its nested entries.
inline std::string Entry(const std::string& name, const std::string& classid, const std::string& nested = "") {
  return "<dialog><name>" + name + "</name><classid>" + classid + "</classid><localization>internal</localization>" +
         nested + "</dialog>";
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

class PageInstallation {
 public:
  PageInstallation() { std::filesystem::create_directories(dirs_.Path(kvtest::Dir::Install) + "/standard"); }

  // The page list: the given entries under a "Schematic Editor" group entry.
  void WriteEditorPages(const std::string& entries) const {
    std::ofstream(dirs_.Path(kvtest::Dir::Install) + "/standard/settings.xml")
        << "<?xml version=\"1.0\"?>\n<settings>" << Entry("Schematic Editor", "Empty", entries) << "</settings>\n";
  }

  // What the installation's configuration holds, before the store loads.
  void Prepare(const std::vector<Setting>& settings, const std::vector<ObjectVisibility>& objects = {}) const {
    std::string values;
    for (const Setting& setting : settings) values += kvtest::Value(setting.name, setting.text, setting.locked);
    std::string elements;
    for (const ObjectVisibility& object : objects) {
      elements += kvtest::Element("object", object.name, {{"VISIBLE", object.visible}},
                                  object.locked ? std::set<std::string>{"VISIBLE"} : std::set<std::string>{});
    }
    if (!elements.empty()) elements = kvtest::Key("Korvane/OBJECTS/", elements);
    dirs_.Write(kvtest::Dir::Install, kvtest::Key("Korvane/SETTINGS", values) + elements);
  }

  Kvn::iAppConfiguration& Store() {
    if (!loaded_) loaded_ = store_.Load();
    return store_;
  }

  // The first value the store holds now.
  std::string Value(const std::string& name) {
    Kvn::ConfigProperty property = kvtest::Get(Store(), name);
    return property.values.empty() ? std::string() : property.values.front();
  }

  // Every value the store holds now.
  std::vector<std::string> Values(const std::string& name) { return kvtest::Get(Store(), name).values; }

  // What the dialog saved into the user's own configuration.
  std::optional<std::vector<std::string>> Saved(const std::string& name) const {
    return dirs_.Values(kvtest::Dir::User, "Korvane/SETTINGS", name);
  }

  // Runs the dialog with the user's steps; the result of the entry point.
  int Run(win32::ScriptedDriver& user) {
    win32::ScopedUiDriver installed(user);
    return kvsettings::showSettingsDialog(Store(), context_, nullptr);
  }

 private:
  ScopedThreadLocale english_{kEnglish};
  kvtest::ConfigDirs dirs_;
  Kvn::iAppConfiguration store_;
  bool loaded_ = false;
  kvsettings::CProjectConfiguration context_;
};

// What the user reaches in the dialog: the shown page's controls come first.
inline HWND Control(HWND modal, int id) { return win32::ui::Find(modal, id); }
inline HWND Tree(HWND modal) { return GetDlgItem(modal, 1000); }

inline bool Select(HWND modal, const std::string& path) {
  return win32::ui::SelectTreeItem(Tree(modal), win32::ui::FindTreeItem(Tree(modal), path));
}

inline std::string SelectedEntry(HWND modal) {
  auto item = reinterpret_cast<HTREEITEM>(SendMessageA(Tree(modal), TVM_GETNEXTITEM, TVGN_CARET, 0));
  return item ? win32::ui::TreeItemText(Tree(modal), item) : std::string();
}

inline std::string Text(HWND modal, int id) { return win32::GetWindowTextString(Control(modal, id)); }
inline bool Checked(HWND modal, int id) { return SendMessageA(Control(modal, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
inline bool Enabled(HWND modal, int id) { return IsWindowEnabled(Control(modal, id)) != FALSE; }

// A combo box's list, and the text of its selected item (empty when none is).
inline std::vector<std::string> ComboItems(HWND modal, int id) {
  std::vector<std::string> items;
  HWND combo = Control(modal, id);
  for (LRESULT i = 0; i < SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i) {
    std::string text(static_cast<std::size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, i, 0)), '\0');
    SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    items.push_back(text);
  }
  return items;
}
inline std::string ComboSelection(HWND modal, int id) {
  LRESULT selected = SendMessageA(Control(modal, id), CB_GETCURSEL, 0, 0);
  return selected == CB_ERR ? std::string() : ComboItems(modal, id).at(static_cast<std::size_t>(selected));
}

// The dialog's buttons.
constexpr int kOk = IDOK;
constexpr int kCancel = IDCANCEL;
constexpr int kApply = 1056;
inline bool Press(HWND modal, int button) { return win32::ui::Click(GetDlgItem(modal, button)); }

// The texts of the message boxes the user was shown.
inline std::vector<std::string> MessageTexts(const win32::ScriptedDriver& user) {
  std::vector<std::string> texts;
  for (const win32::MessageBoxRequest& request : user.MessageBoxes()) texts.push_back(request.text);
  return texts;
}

using Texts = std::vector<std::string>;

}  // namespace pages_test
