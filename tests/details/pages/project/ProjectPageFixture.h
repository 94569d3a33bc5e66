#pragma once
// A project page of the settings dialog beside the PCB page, on a project
// whose folders are real: "lists/" beside the project file holds the list
// files, and the stores record what they reload.
#include <gtest/gtest.h>
#include <kvproject/BorderSymbolsStore.h>
#include <kvproject/BusContentsStore.h>
#include <kvproject/ComponentKindsStore.h>
#include <kvproject/ProjectData.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ScopedThreadLocale.h"
#include "SettingsDialogUser.h"
#include "SettingsInstallation.h"
#include "TestDirs.h"

namespace kvtest {

// A path as the system writes it.
inline std::string Win(const std::filesystem::path& path) { return WindowsPath(path); }

inline void TypeInto(HWND modal, int id, const std::string& text) {
  ASSERT_TRUE(win32::ui::Type(Control(modal, id), text));
}

// A project that records, in order, what a page tells it and which list
// files the reloading stores read. It can keep the central library path in
// a form of its own (forward slashes), which it also writes as the
// project's value, as a host that normalises the path would.
class RecordingProject : public kvproject::ProjectData {
 public:
  void SetProjectValue(const std::string& section, const std::string& key, const std::string& value) override {
    calls.push_back(key);
    ProjectData::SetProjectValue(section, key, value);
  }
  void SetServerName(const std::string& name) override {
    calls.push_back("server");
    ProjectData::SetServerName(name);
  }
  void SetCentralLibraryPath(const std::string& path) override {
    calls.push_back("central library path");
    if (!normalisesCentralLibrary) return ProjectData::SetCentralLibraryPath(path);
    std::string own = path;
    std::replace(own.begin(), own.end(), '\\', '/');
    ProjectData::SetCentralLibraryPath(own);
    ProjectData::SetProjectValue("DesignInfo", "CentralLibrary", own);
  }
  void SetLayoutTool(const std::string& name) override {
    calls.push_back("layout tool");
    ProjectData::SetLayoutTool(name);
  }
  std::string GetSpecialComponentsFile(bool expanded) override {
    calls.push_back("reads PinComponents");
    return ProjectData::GetSpecialComponentsFile(expanded);
  }
  std::string GetBorderSymbolsFile(bool expanded) override {
    calls.push_back("reads BorderSymbols");
    return ProjectData::GetBorderSymbolsFile(expanded);
  }
  std::string GetBusContentsFile(bool expanded) override {
    calls.push_back("reads Bus_Contents");
    return ProjectData::GetBusContentsFile(expanded);
  }

  std::vector<std::string> calls;
  bool normalisesCentralLibrary = false;
};

class ProjectPageFixture : public ::testing::Test {
 protected:
  using Step = std::function<void(HWND)>;

  // The page's entry name is its page id.
  explicit ProjectPageFixture(std::string page) : page_(std::move(page)) {
    installation_.WritePageList(PageEntry(page_, page_, "internal") + PageEntry("PCB", "PCB", "internal"));
    dir_.MakeDir("lists");
    project_.projectPath = Win(dir_.path() / "demo.prj");
    project_.projectValues = {{{"DesignInfo", "PinComponents"}, "lists\\pins.ini"},
                              {{"DesignInfo", "BorderSymbols"}, "lists\\borders.ini"},
                              {{"DesignInfo", "Bus_Contents"}, ""}};
    kvsettings::CProjectConfiguration& context = installation_.Context();
    context.project = &project_;
    context.specialComponents = &special_;
    context.borderSymbols = &borders_;
    context.busContents = &buses_;
    // Tests see which stores a page made reload.
    special_.RecordLoads();
    borders_.RecordLoads();
    buses_.RecordLoads();
  }

  // Opens the page and takes the steps; the last one ends the dialog.
  int Run(const std::vector<Step>& steps) {
    user_.Then([this](HWND modal) { ASSERT_TRUE(Select(modal, page_)); });
    for (const Step& step : steps) user_.Then(step);
    return installation_.Run(user_);
  }

  std::string Value(const std::string& key) { return project_.GetProjectValue("DesignInfo", key); }

  // Leaves the page for the PCB page with `text` typed into `edit`, gives
  // the save question this answer, and comes back: what the edit shows then.
  std::string LeaveChanged(int answer, int edit, const std::string& text) {
    user_ = win32::ScriptedDriver();
    user_.AnswerMessageBox(answer);
    std::string shown;
    Run({[=](HWND modal) {
           TypeInto(modal, edit, text);
           Select(modal, "PCB");
         },
         [this](HWND modal) { Select(modal, page_); },
         [&shown, edit](HWND modal) {
           shown = Text(modal, edit);
           Press(modal, kCancel);
         }});
    return shown;
  }

  // The user was asked once, in the project pages' words, whether to save.
  void ExpectOneSaveQuestion() {
    ASSERT_EQ(user_.MessageBoxes().size(), 1u);
    EXPECT_EQ(user_.MessageBoxes().front().text, "Do you want to save the changes you've made in this page?");
    EXPECT_EQ(user_.MessageBoxes().front().caption, "Project Settings");
  }

  std::string page_;
  ScopedThreadLocale english_{kEnglish};
  TempDir dir_;
  RecordingProject project_;
  kvproject::SpecialComponentsStore special_;
  kvproject::BorderSymbolsStore borders_;
  kvproject::BusContentsStore buses_;
  SettingsInstallation installation_;
  win32::ScriptedDriver user_;
};

}  // namespace kvtest
