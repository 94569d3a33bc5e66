#pragma once
// A scratch installation for the settings dialog: its "standard" folder with
// a page list, the user's configuration directory, a loaded store, and the
// recording pages offered through a COM class.
#include <kvn/AppConfiguration.h>
#include <kvsettings/Exports.h>
#include <kvsettings/ProjectConfiguration.h>
#include <win32/windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "FakeCom.h"
#include "RecordingPage.h"
#include "TestDirs.h"

namespace dialog_test {

// The COM class that hands out the recording factory, and its locator.
inline const CLSID kRecordingClass = {0x5d0c6a3e, 0x1b7f, 0x4c55, {0x9a, 0x51, 0x2f, 0x2b, 0x7c, 0x1d, 0x9e, 0x01}};
inline const char* const kRecordingLocator = "[{5d0c6a3e-1b7f-4c55-9a51-2f2b7c1d9e01}]";

// One page-list entry with its nested entries.
inline std::string Entry(const std::string& name, const std::string& classid, const std::string& locator,
                         const std::string& nested = "") {
  return "<dialog><name>" + name + "</name><classid>" + classid + "</classid><localization>" + locator +
         "</localization>" + nested + "</dialog>";
}

class SettingsInstallation {
 public:
  SettingsInstallation()
      : install_(temp_.MakeDir("install")),
        user_(temp_.MakeDir("user")),
        home_("QMB_HOME", install_),
        wdir_("WDIR", user_ + ";" + install_) {
    temp_.MakeDir("install/standard");
    registration_.emplace(kRecordingClass, nullptr, [this] {
      return static_cast<IUnknown*>(new framework_test::FakeProvider(&factory, S_OK));
    });
  }

  void WritePageList(const std::string& entries, const std::string& file = "settings.xml") const {
    std::ofstream(install_ + "/standard/" + file) << "<?xml version=\"1.0\"?>\n<settings>" << entries << "</settings>\n";
  }

  // The store as the host hands it over: loaded from the directories above.
  Kvn::iAppConfiguration& Store() {
    if (!loaded_) loaded_ = store_.Load();
    return store_;
  }

  std::string LastPage() {
    Kvn::ConfigProperty property;
    property.name = "MRU_SETTINGS";
    Store().GetProperty(property);
    return property.values.empty() ? std::string() : property.values.front();
  }

  void SetLastPage(const std::string& title) {
    Kvn::ConfigProperty property;
    property.name = "MRU_SETTINGS";
    Store().GetProperty(property);
    property.values.assign(1, title);
    property.readonly.assign(1, 0);
    Store().SetProperty(property);
  }

  int Run(kvsettings::IUpdater* updater = nullptr) {
    return kvsettings::showSettingsDialog(Store(), context, updater);
  }

  RecordingFactory factory;
  kvsettings::CProjectConfiguration context;
  std::vector<std::string> log;

 private:
  kvtest::TempDir temp_;
  std::string install_;
  std::string user_;
  kvtest::ScopedEnv home_;
  kvtest::ScopedEnv wdir_;
  std::optional<framework_test::RegisteredClass> registration_;
  Kvn::iAppConfiguration store_;
  bool loaded_ = false;
};

// The tree's entries, one line each, indented two blanks per level.
inline std::vector<std::string> TreeLines(HWND tree, HTREEITEM parent = TVI_ROOT, int depth = 0) {
  std::vector<std::string> lines;
  for (auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
       item; item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + win32::ui::TreeItemText(tree, item));
    auto nested = TreeLines(tree, item, depth + 1);
    lines.insert(lines.end(), nested.begin(), nested.end());
  }
  return lines;
}

inline HWND Tree(HWND modal) { return GetDlgItem(modal, 1000); }

// Selects the entry at `path` the way a user clicks it.
inline bool Select(HWND modal, const std::string& path) {
  return win32::ui::SelectTreeItem(Tree(modal), win32::ui::FindTreeItem(Tree(modal), path));
}

inline std::string SelectedText(HWND modal) {
  auto item = reinterpret_cast<HTREEITEM>(SendMessageA(Tree(modal), TVM_GETNEXTITEM, TVGN_CARET, 0));
  return item ? win32::ui::TreeItemText(Tree(modal), item) : std::string();
}

inline void Press(HWND modal, int id) { win32::ui::Click(GetDlgItem(modal, id)); }

}  // namespace dialog_test
