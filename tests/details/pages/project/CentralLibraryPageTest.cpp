// The Central Library page through the settings dialog, on a project whose
// folders are real: "lists/" beside the project file holds the list files.
#include <gtest/gtest.h>
#include <kvproject/BorderSymbolsStore.h>
#include <kvproject/BusContentsStore.h>
#include <kvproject/ProjectData.h>
#include <kvproject/ComponentKindsStore.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ScopedThreadLocale.h"
#include "SettingsDialogUser.h"
#include "SettingsInstallation.h"
#include "TestDirs.h"
#include "resource.h"

namespace {

using namespace kvtest;
using Step = std::function<void(HWND)>;
namespace fs = std::filesystem;

std::string Win(const fs::path& path) { return WindowsPath(path); }

void TypeInto(HWND modal, int id, const std::string& text) { ASSERT_TRUE(win32::ui::Type(Control(modal, id), text)); }

class CentralLibraryPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation_.WritePageList(PageEntry("Central Library", "Central Library", "internal") +
                                PageEntry("PCB", "PCB", "internal"));
    dir_.MakeDir("lists");
    project_.projectPath = Win(dir_.path() / "demo.prj");
    project_.projectValues = {{{"DesignInfo", "PinComponents"}, "lists\\pins.ini"},
                              {{"DesignInfo", "BorderSymbols"}, "lists\\borders.ini"},
                              {{"DesignInfo", "Bus_Contents"}, ""},
                              {{"DesignInfo", "CentralLibrary"}, ""}};
    kvsettings::CProjectConfiguration& context = installation_.Context();
    context.project = &project_;
    context.specialComponents = &special_;
    context.borderSymbols = &borders_;
    context.busContents = &buses_;
  }

  int Run(const std::vector<Step>& steps) {
    user_.Then([](HWND modal) { ASSERT_TRUE(Select(modal, "Central Library")); });
    for (const Step& step : steps) user_.Then(step);
    return installation_.Run(user_);
  }

  std::string Value(const std::string& key) { return project_.GetProjectValue("DesignInfo", key); }

  // A central library file naming its flow version.
  std::string Library(int flowVersion) {
    fs::path file = dir_.path() / "central.lmc";
    std::ofstream(file) << "[Library]\nFlowVersion=" << flowVersion << "\n";
    return Win(file);
  }

  ScopedThreadLocale english_{kEnglish};
  TempDir dir_;
  kvproject::ProjectData project_;
  kvproject::SpecialComponentsStore special_;
  kvproject::BorderSymbolsStore borders_;
  kvproject::BusContentsStore buses_;
  SettingsInstallation installation_;
  win32::ScriptedDriver user_;
};

TEST_F(CentralLibraryPageTest, ShowsTheProjectAndStoresOnlyChangedValues) {
  project_.serverName = "cfgserver";
  Run({[](HWND modal) {
         EXPECT_EQ(Text(modal, IDC_SPECIAL_COMPONENTS_FILE), "lists\\pins.ini");
         EXPECT_EQ(Text(modal, IDC_BORDER_SYMBOLS_FILE), "lists\\borders.ini");
         EXPECT_TRUE(Checked(modal, IDC_USE_REMOTE_SERVER));
         EXPECT_EQ(Text(modal, IDC_SERVER_NAME), "cfgserver");
         TypeInto(modal, IDC_BUS_CONTENTS_FILE, "lists\\buses.ini");
         TypeInto(modal, IDC_SERVER_NAME, "other");
       },
       [](HWND modal) { Press(modal, kOk); }});
  EXPECT_EQ(Value("Bus_Contents"), "lists\\buses.ini") << "stored as typed";
  EXPECT_EQ(buses_.Loads().size(), 1u) << "the changed list's store reloads";
  EXPECT_TRUE(special_.Loads().empty());
  EXPECT_TRUE(borders_.Loads().empty());
  EXPECT_EQ(project_.serverName, "other");
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

struct ListFileCase {
  int edit;
  std::string onApply;
  std::string onLeave;
};

class UnreachableListFile : public CentralLibraryPageTest, public ::testing::WithParamInterface<ListFileCase> {};

TEST_P(UnreachableListFile, IsRefusedOnApplyAndOnLeaving) {
  const ListFileCase& c = GetParam();
  Run({[&](HWND modal) {
         TypeInto(modal, c.edit, "nowhere\\list.ini");
         Press(modal, kApply);
         Select(modal, "PCB");
       },
       [](HWND modal) {
         EXPECT_EQ(SelectedEntry(modal), "Central Library") << "the page stays";
         Press(modal, kCancel);
       }});
  EXPECT_EQ(MessageTexts(user_), (std::vector<std::string>{c.onApply, c.onLeave}));
  ASSERT_FALSE(user_.MessageBoxes().empty());
  EXPECT_EQ(user_.MessageBoxes().front().caption, "Error");
  EXPECT_EQ(Value("PinComponents"), "lists\\pins.ini");
  EXPECT_EQ(Value("Bus_Contents"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreachableListFile,
    ::testing::Values(
        ListFileCase{IDC_SPECIAL_COMPONENTS_FILE, "Invalid Special Components file.",
                     "Invalid Special Components file location."},
        ListFileCase{IDC_BORDER_SYMBOLS_FILE, "Invalid Borders Symbol file.", "Invalid Borders Symbol file location."},
        ListFileCase{IDC_BUS_CONTENTS_FILE, "Invalid Bus Contents file.", "Invalid Bus Contents file location."}));

TEST_F(CentralLibraryPageTest, AnEmptyServerNameStoresNothingAtAll) {
  Run({[](HWND modal) {
         EXPECT_FALSE(Enabled(modal, IDC_SERVER_NAME)) << "no server: the name cannot be typed";
         win32::ui::Click(Control(modal, IDC_USE_REMOTE_SERVER));
         EXPECT_TRUE(Enabled(modal, IDC_SERVER_NAME));
         TypeInto(modal, IDC_SPECIAL_COMPONENTS_FILE, "lists\\other.ini");
       },
       [](HWND modal) {
         Press(modal, kApply);
         Press(modal, kCancel);
       }});
  EXPECT_EQ(MessageTexts(user_), (std::vector<std::string>{"Server name is empty."}));
  EXPECT_EQ(Value("PinComponents"), "lists\\pins.ini");
  EXPECT_TRUE(special_.Loads().empty());
}

TEST_F(CentralLibraryPageTest, AnOutdatedCentralLibraryIsRefused) {
  std::string library = Library(1);
  Run({[&](HWND modal) {
         TypeInto(modal, IDC_CENTRAL_LIBRARY_FILE, library);
         Press(modal, kApply);
       },
       [](HWND modal) { Press(modal, kCancel); }});
  ASSERT_EQ(user_.MessageBoxes().size(), 1u);
  EXPECT_EQ(user_.MessageBoxes().front().text.rfind("The selected Central Library has not been updated", 0), 0u);
  EXPECT_EQ(project_.centralLibraryPath, "");
  EXPECT_EQ(Value("CentralLibrary"), "");
}

TEST_F(CentralLibraryPageTest, ACurrentOrMissingCentralLibraryIsStoredAsTyped) {
  for (const std::string& typed : {"  " + Library(3) + " ", Win(dir_.path() / "missing.lmc")}) {
    user_ = win32::ScriptedDriver();
    Run({[&](HWND modal) {
           TypeInto(modal, IDC_CENTRAL_LIBRARY_FILE, typed);
           Press(modal, kOk);
         }});
    EXPECT_TRUE(user_.MessageBoxes().empty()) << typed;
    EXPECT_EQ(project_.centralLibraryPath, typed);
    EXPECT_EQ(Value("CentralLibrary"), typed);
  }
}

TEST_F(CentralLibraryPageTest, LeavingWithChangesAsksAndNoRestoresTheFields) {
  struct Case {
    int answer;
    std::string shownAfter;
    std::string stored;
  };
  for (const Case& c : {Case{IDNO, "lists\\pins.ini", "lists\\pins.ini"},
                        Case{IDYES, "lists\\new.ini", "lists\\new.ini"}}) {
    project_.projectValues[{"DesignInfo", "PinComponents"}] = "lists\\pins.ini";
    user_ = win32::ScriptedDriver();
    user_.AnswerMessageBox(c.answer);
    Run({[](HWND modal) {
           TypeInto(modal, IDC_SPECIAL_COMPONENTS_FILE, "lists\\new.ini");
           Select(modal, "PCB");
         },
         [](HWND modal) { Select(modal, "Central Library"); },
         [&](HWND modal) {
           EXPECT_EQ(Text(modal, IDC_SPECIAL_COMPONENTS_FILE), c.shownAfter);
           Press(modal, kCancel);
         }});
    EXPECT_EQ(Value("PinComponents"), c.stored);
    ASSERT_EQ(user_.MessageBoxes().size(), 1u);
    EXPECT_EQ(user_.MessageBoxes().front().text, "Do you want to save the changes you've made in this page?");
    EXPECT_EQ(user_.MessageBoxes().front().caption, "Project Settings");
  }
}

}  // namespace
