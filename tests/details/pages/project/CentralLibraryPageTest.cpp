// The Central Library page through the settings dialog, on a project whose
// folders are real: "lists/" beside the project file holds the list files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProjectPageFixture.h"
#include "resource.h"

namespace {

using namespace kvtest;
namespace fs = std::filesystem;

// The settings dialog is opened at the "Central Library" entry, on a project whose CentralLibrary
// value starts empty.
class CentralLibraryPageTest : public ProjectPageFixture {
 protected:
  CentralLibraryPageTest() : ProjectPageFixture("Central Library") {
    project_.projectValues[{"DesignInfo", "CentralLibrary"}] = "";
  }

  // A central library file naming its flow version.
  std::string Library(int flowVersion) {
    // Writes central.lmc in the test directory with the given flow version and returns its path in
    // Windows form.
    fs::path file = dir_.path() / "central.lmc";
    std::ofstream(file) << "[Library]\nFlowVersion=" << flowVersion << "\n";
    return Win(file);
  }
};

// The fields show the project's values. Only the changed bus list is stored and its store
// reloaded, while the other list stores load nothing.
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

// Each case gives the edit control to fill, the message expected on Apply, and the message
// expected on leaving the page.
struct ListFileCase {
  int edit;
  std::string onApply;
  std::string onLeave;
};

class UnreachableListFile : public CentralLibraryPageTest, public ::testing::WithParamInterface<ListFileCase> {};

TEST_P(UnreachableListFile, IsRefusedOnApplyAndOnLeaving) {
  const ListFileCase& c = GetParam();
  // Apply with an unreachable file shows the first message. Choosing another page then shows the
  // second one and keeps the page selected.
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
  // Nothing was stored: PinComponents keeps its old value and Bus_Contents stays empty.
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

// Checking the remote server box enables the name field. Applying with that name empty refuses the
// whole apply, so the changed list file is neither stored nor reloaded.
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
  // rfind with position 0 only checks that the message starts with this text.
  EXPECT_EQ(user_.MessageBoxes().front().text.rfind("The selected Central Library has not been updated", 0), 0u);
  EXPECT_EQ(project_.centralLibraryPath, "");
  EXPECT_EQ(Value("CentralLibrary"), "");
}

TEST_F(CentralLibraryPageTest, ACurrentOrMissingCentralLibraryIsStoredAsTyped) {
  // Blanks around the path are kept as typed, and a central library file that does not exist is
  // accepted.
  for (const std::string& typed : {"  " + Library(3) + " ", Win(dir_.path() / "missing.lmc")}) {
    // A new scripted user for each case, so message boxes from one case are not counted in the
    // next.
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

// The list files first (each store reloads from the file just stored), the
// server, then the central library: the host takes the path before the
// project value keeps the text as typed.
TEST_F(CentralLibraryPageTest, StoresListFilesThenServerThenCentralLibrary) {
  // With this set, the fake host turns backslashes into slashes when it takes the central library
  // path.
  project_.normalisesCentralLibrary = true;
  const std::string typed = Win(dir_.path() / "missing.lmc");
  Run({[&](HWND modal) {
    TypeInto(modal, IDC_SPECIAL_COMPONENTS_FILE, "lists\\other.ini");
    TypeInto(modal, IDC_BUS_CONTENTS_FILE, "lists\\buses.ini");
    TypeInto(modal, IDC_CENTRAL_LIBRARY_FILE, typed);
    // The call log is cleared so that only what OK triggers is compared.
    project_.calls.clear();
    Press(modal, kOk);
  }});
  EXPECT_TRUE(user_.MessageBoxes().empty());
  EXPECT_EQ(project_.calls, (std::vector<std::string>{"PinComponents", "reads PinComponents", "Bus_Contents",
                                                      "reads Bus_Contents", "server", "central library path",
                                                      "CentralLibrary"}));
  EXPECT_EQ(Value("CentralLibrary"), typed) << "the project value as typed";
  std::string own = typed;
  std::replace(own.begin(), own.end(), '\\', '/');
  EXPECT_EQ(project_.centralLibraryPath, own) << "the host's own path";
}

// Answering No to the save question puts the original value back in the field and stores it. Yes
// keeps and stores the new value.
TEST_F(CentralLibraryPageTest, LeavingWithChangesAsksAndNoRestoresTheFields) {
  struct Case {
    int answer;
    std::string shownAfter;
    std::string stored;
  };
  for (const Case& c : {Case{IDNO, "lists\\pins.ini", "lists\\pins.ini"},
                        Case{IDYES, "lists\\new.ini", "lists\\new.ini"}}) {
    // Each case starts again from the original PinComponents value.
    project_.projectValues[{"DesignInfo", "PinComponents"}] = "lists\\pins.ini";
    EXPECT_EQ(LeaveChanged(c.answer, IDC_SPECIAL_COMPONENTS_FILE, "lists\\new.ini"), c.shownAfter);
    EXPECT_EQ(Value("PinComponents"), c.stored);
    ExpectOneSaveQuestion();
  }
}

}  // namespace
