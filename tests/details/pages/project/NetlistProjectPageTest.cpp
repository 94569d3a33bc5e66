// The Netlist Project page through the settings dialog, on a project whose
// folders are real ("lists/" beside the project file) and an installation
// whose "pcbsystem.ini" names the layout tools.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ProjectPageFixture.h"
#include "resource.h"

namespace {

using namespace kvtest;
namespace fs = std::filesystem;

// Two tools share a display name; one is not offered; one names nothing.
constexpr const char* kTools =
    "; layout tools\n"
    "[PCBSYSTEM Alpha]\ndisplay=true\ndisplay_name=Board\ncns=alpha.cns\ncfg=alpha.cfg\n"
    "[PCBSYSTEM Beta]\ndisplay_name=Board\ncns=beta.cns\ncfg=beta.cfg\n"
    "[PCBSYSTEM Gamma]\ndisplay=false\ndisplay_name=Gamma\ncns=gamma.cns\ncfg=gamma.cfg\n"
    "[PCBSYSTEM Plain]\n"
    "[Options]\ndisplay=true\n";

// Cns and Cfg build the paths a tool's files are shown with; an empty file name leaves just the
// folder with its trailing backslash.
std::string Cns(const std::string& file) { return "%QMB_HOME%\\standard\\kesp\\" + file; }
std::string Cfg(const std::string& file) { return "%QMB_HOME%\\standard\\" + file; }

// ASSERT_TRUE returns only from the current void function, so a failed click ends Click and the
// test step continues.
void Click(HWND modal, int id) { ASSERT_TRUE(win32::ui::Click(Control(modal, id))); }
// Returns CB_GETCURSEL's answer, which is -1 when no entry is selected.
int ComboIndex(HWND modal, int id) { return static_cast<int>(SendMessageA(Control(modal, id), CB_GETCURSEL, 0, 0)); }

class NetlistProjectPageTest : public ProjectPageFixture {
 protected:
  // Every test starts with the kTools list installed and the project using Beta, the second
  // "Board".
  NetlistProjectPageTest() : ProjectPageFixture("Netlist Project") {
    installation_.WriteStandardFile("pcbsystem.ini", kTools);
    project_.layoutTool = "Beta";
  }

  // nullopt means the key was never written, which is different from a stored empty string.
  std::optional<std::string> Stored(const std::string& key) {
    auto value = project_.projectValues.find({"DesignInfo", key});
    if (value == project_.projectValues.end()) return std::nullopt;
    return value->second;
  }
  // Total reloads of the three list files; a refused page must cause none.
  std::size_t Reloads() { return special_.Loads().size() + borders_.Loads().size() + buses_.Loads().size(); }
};

// Opens the page on the fixture's project and presses OK without changing anything.
TEST_F(NetlistProjectPageTest, ShowsTheProjectAndStoresEveryValueOnOk) {
  project_.serverName = "cfgserver";
  project_.projectValues[{"DesignInfo", "CnsFileName"}] = "own.cns";
  Run({[](HWND modal) {
    EXPECT_EQ(Text(modal, IDC_SPECIAL_COMPONENTS_FILE), "lists\\pins.ini");
    EXPECT_EQ(Text(modal, IDC_BORDER_SYMBOLS_FILE), "lists\\borders.ini");
    EXPECT_EQ(Text(modal, IDC_PROPERTY_DEFINITIONS_FILE), "%QMB_HOME%\\standard\\netlist.prp") << "the standard file";
    EXPECT_TRUE(Checked(modal, IDC_USE_REMOTE_SERVER));
    EXPECT_EQ(Text(modal, IDC_SERVER_NAME), "cfgserver");
    // Alpha and Beta share "Board", Gamma is left out by display=false, and Plain, which has no
    // display name, is listed as "xxx".
    EXPECT_EQ(ComboItems(modal, IDC_LAYOUT_TOOL), (Texts{"Board", "Board", "xxx"}));
    EXPECT_EQ(ComboIndex(modal, IDC_LAYOUT_TOOL), 1) << "the project's own tool, the second \"Board\"";
    // The stored CnsFileName turns the switch on and shows that file instead of the tool's.
    EXPECT_TRUE(Checked(modal, IDC_CUSTOM_CONSTRAINTS));
    EXPECT_EQ(Text(modal, IDC_CONSTRAINTS_FILE), "own.cns");
    EXPECT_TRUE(Enabled(modal, IDC_CONSTRAINTS_FILE));
    EXPECT_TRUE(Enabled(modal, IDC_BROWSE_CONSTRAINTS));
    EXPECT_FALSE(Checked(modal, IDC_CUSTOM_LAYOUT_CONFIGURATION));
    EXPECT_EQ(Text(modal, IDC_LAYOUT_CONFIGURATION_FILE), Cfg("beta.cfg")) << "the tool's own file";
    EXPECT_FALSE(Enabled(modal, IDC_LAYOUT_CONFIGURATION_FILE));
    EXPECT_FALSE(Enabled(modal, IDC_BROWSE_LAYOUT_CONFIGURATION));
    Press(modal, kOk);
  }});
  EXPECT_TRUE(user_.MessageBoxes().empty()) << "the standard file is not tested while untouched";
  EXPECT_EQ(Value("PinComponents"), "lists\\pins.ini");
  EXPECT_EQ(Value("PropertyDefinitions"), "%QMB_HOME%\\standard\\netlist.prp");
  EXPECT_EQ(special_.Loads().size(), 1u) << "every list is stored and reloaded, changed or not";
  EXPECT_EQ(borders_.Loads().size(), 1u);
  EXPECT_EQ(buses_.Loads().size(), 1u);
  EXPECT_EQ(project_.serverName, "cfgserver");
  EXPECT_EQ(project_.layoutTool, "Beta");
  EXPECT_EQ(Value("CnsFileName"), "own.cns");
  EXPECT_EQ(Stored("PcbCfgFileName"), "") << "a cleared switch drops the custom file, never the tool's own";
}

// The server first, then the list files (each store reloads from the file
// just stored), the property definitions and the layout tool with its files.
TEST_F(NetlistProjectPageTest, StoresTheServerFirstThenTheListFiles) {
  Run({[this](HWND modal) {
    // Cleared inside the step, so only the calls made by OK are compared.
    project_.calls.clear();
    Press(modal, kOk);
  }});
  EXPECT_TRUE(user_.MessageBoxes().empty());
  EXPECT_EQ(project_.calls,
            (std::vector<std::string>{"server", "Bus_Contents", "reads Bus_Contents", "PinComponents",
                                      "reads PinComponents", "BorderSymbols", "reads BorderSymbols",
                                      "PropertyDefinitions", "layout tool", "CnsFileName", "PcbCfgFileName"}));
}

// Equal display names: each entry keeps its own tool, so the paths shown and
// the tool stored are those of the entry chosen.
TEST_F(NetlistProjectPageTest, TheToolShownIsTheToolStored) {
  // Entry 0 is Alpha and entry 1 is Beta, although both read "Board". The project starts at Plain,
  // so each choice is a change.
  struct Case {
    int entry;
    std::string tool;
  };
  for (const Case& c : {Case{0, "Alpha"}, Case{1, "Beta"}}) {
    project_.layoutTool = "Plain";
    // A fresh driver each round, so no scripted answer or record carries over.
    user_ = win32::ScriptedDriver();
    Run({[&](HWND modal) {
      ASSERT_TRUE(win32::ui::ChooseComboItemAt(Control(modal, IDC_LAYOUT_TOOL), c.entry));
      EXPECT_EQ(Text(modal, IDC_CONSTRAINTS_FILE), Cns(c.tool == "Alpha" ? "alpha.cns" : "beta.cns"));
      EXPECT_EQ(Text(modal, IDC_LAYOUT_CONFIGURATION_FILE), Cfg(c.tool == "Alpha" ? "alpha.cfg" : "beta.cfg"));
      Press(modal, kOk);
    }});
    EXPECT_EQ(project_.layoutTool, c.tool) << c.entry;
  }
}

TEST_F(NetlistProjectPageTest, ChoosingAToolShowsItsOwnFilesAndClearsTheSwitches) {
  project_.layoutTool = "Alpha";
  project_.projectValues[{"DesignInfo", "CnsFileName"}] = "own.cns";
  project_.projectValues[{"DesignInfo", "PcbCfgFileName"}] = "own.cfg";
  Run({[](HWND modal) {
    // Choosing "xxx" selects Plain, which names no files, and clears both switches even though the
    // project had custom files.
    ASSERT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_LAYOUT_TOOL), "xxx"));
    EXPECT_FALSE(Checked(modal, IDC_CUSTOM_CONSTRAINTS));
    EXPECT_FALSE(Checked(modal, IDC_CUSTOM_LAYOUT_CONFIGURATION));
    EXPECT_EQ(Text(modal, IDC_CONSTRAINTS_FILE), Cns("")) << "a tool without a file names the folder";
    EXPECT_EQ(Text(modal, IDC_LAYOUT_CONFIGURATION_FILE), Cfg(""));
    EXPECT_TRUE(Enabled(modal, IDC_CONSTRAINTS_FILE)) << "the edits keep their state";
    Press(modal, kOk);
  }});
  // Both custom files are stored as empty strings rather than left unwritten.
  EXPECT_EQ(project_.layoutTool, "Plain");
  EXPECT_EQ(Stored("CnsFileName"), "");
  EXPECT_EQ(Stored("PcbCfgFileName"), "");
}

TEST_F(NetlistProjectPageTest, CustomFilesAreChosenInTheirOwnFileDialogs) {
  // Answers are used in order: the first file dialog picks a file and the second is cancelled.
  user_.AnswerFileDialog({true, "C:\\rules\\board.cns"}).AnswerFileDialog({false, ""});
  Run({[](HWND modal) {
    // Click reports false because Browse is disabled while the switch is cleared.
    EXPECT_FALSE(win32::ui::Click(Control(modal, IDC_BROWSE_CONSTRAINTS))) << "off while the tool's file is used";
    Click(modal, IDC_CUSTOM_CONSTRAINTS);
    Click(modal, IDC_BROWSE_CONSTRAINTS);
    EXPECT_EQ(Text(modal, IDC_CONSTRAINTS_FILE), "C:\\rules\\board.cns");
    Click(modal, IDC_CUSTOM_LAYOUT_CONFIGURATION);
    Click(modal, IDC_BROWSE_LAYOUT_CONFIGURATION);
    EXPECT_EQ(Text(modal, IDC_LAYOUT_CONFIGURATION_FILE), Cfg("beta.cfg")) << "a cancelled dialog changes nothing";
    Press(modal, kOk);
  }});
  EXPECT_EQ(Value("CnsFileName"), "C:\\rules\\board.cns");
  EXPECT_EQ(Value("PcbCfgFileName"), Cfg("beta.cfg")) << "a set switch stores the text shown";
  // Exactly two dialogs were opened; the first is checked in full, the second only for its title
  // and extension.
  ASSERT_EQ(user_.FileDialogs().size(), 2u);
  const win32::FileDialogRequest& constraints = user_.FileDialogs()[0];
  EXPECT_EQ(constraints.title, "Constraints Definition");
  EXPECT_EQ(constraints.defaultExtension, "cns");
  EXPECT_EQ(constraints.filters, (std::vector<std::pair<std::string, std::string>>{
                                     {"Constraints Definition (*.cns)", "*.cns"}, {"All Files (*.*)", "*.*"}}));
  EXPECT_EQ(user_.FileDialogs()[1].title, "PCB Configuration");
  EXPECT_EQ(user_.FileDialogs()[1].defaultExtension, "cfg");
}

// The list read from the installation's file, and what the page shows and
// keeps for the project's tool.
struct ToolListCase {
  std::string name;
  std::optional<std::string> file;  // none: no "pcbsystem.ini"
  std::string projectTool;
  Texts listed;
  int chosen;  // -1 for none
  // Text expected in the constraints field; it is empty when the project's tool has no section.
  std::string constraintsShown;
};

class ToolList : public NetlistProjectPageTest, public ::testing::WithParamInterface<ToolListCase> {};

TEST_P(ToolList, IsReadFromTheInstallationAndKeepsAnUnlistedTool) {
  const ToolListCase& c = GetParam();
  // A case without a file removes pcbsystem.ini from the installation's standard folder.
  if (c.file)
    installation_.WriteStandardFile("pcbsystem.ini", *c.file);
  else
    fs::remove(fs::path(std::getenv("QMB_HOME")) / "standard" / "pcbsystem.ini");
  project_.layoutTool = c.projectTool;
  Run({[&](HWND modal) {
    EXPECT_EQ(ComboItems(modal, IDC_LAYOUT_TOOL), c.listed);
    EXPECT_EQ(ComboIndex(modal, IDC_LAYOUT_TOOL), c.chosen);
    EXPECT_EQ(Text(modal, IDC_CONSTRAINTS_FILE), c.constraintsShown);
    Press(modal, kOk);
  }});
  EXPECT_EQ(project_.layoutTool, c.projectTool) << "with nothing chosen the project keeps its tool";
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

// HiddenTool shows that a tool left out of the list still supplies its constraints file.
// UnknownTool, with no section at all, shows nothing, and DisplayIsCaseSensitive lists nothing for
// display=TRUE.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolList,
    ::testing::Values(ToolListCase{"MissingFile", std::nullopt, "Beta", {}, -1, ""},
                      ToolListCase{"NoToolSection", "[Options]\ndisplay=true\n", "Beta", {}, -1, ""},
                      ToolListCase{"EmptyToolSection", "[PCBSYSTEM Bare]\n", "Bare", {"xxx"}, 0, Cns("")},
                      ToolListCase{"HiddenTool", kTools, "Gamma", {"Board", "Board", "xxx"}, -1, Cns("gamma.cns")},
                      ToolListCase{"DisplayIsCaseSensitive", "[PCBSYSTEM Loud]\ndisplay=TRUE\ncns=loud.cns\n", "Loud",
                                   {}, -1, Cns("loud.cns")},
                      ToolListCase{"UnknownTool", kTools, "Omega", {"Board", "Board", "xxx"}, -1, ""}),
    [](const ::testing::TestParamInfo<ToolListCase>& info) { return info.param.name; });

// A refused value: the exact message on Apply (nothing at all stored) and,
// for a list file, again on leaving (the page stays).
struct RefusalCase {
  std::string name;
  // Control id of the field that gets the refused text.
  int edit;
  std::string typed;
  Texts messages;  // on Apply, then on leaving (a changed file asks to save: No)
};

class Refusal : public NetlistProjectPageTest, public ::testing::WithParamInterface<RefusalCase> {};

// The first step edits, applies and tries to leave; the second cancels the dialog.
TEST_P(Refusal, StoresNothing) {
  const RefusalCase& c = GetParam();
  Run({[&](HWND modal) {
         // Setting the remote switch first makes the server name a value that gets checked.
         if (c.edit == IDC_SERVER_NAME) Click(modal, IDC_USE_REMOTE_SERVER);
         TypeInto(modal, c.edit, c.typed);
         // Choosing entry 0 also changes the tool, so the test shows that a refusal does not store
         // the tool either.
         ASSERT_TRUE(win32::ui::ChooseComboItemAt(Control(modal, IDC_LAYOUT_TOOL), 0));
         Press(modal, kApply);
         // Moving to "PCB" runs the leave check. A list file repeats its refusal and the page
         // stays, while a changed property file asks to save and is answered No.
         Select(modal, "PCB");
       },
       [](HWND modal) { Press(modal, kCancel); }});
  EXPECT_EQ(MessageTexts(user_), c.messages);
  // Only the first box's caption is checked.
  EXPECT_EQ(user_.MessageBoxes().front().caption, "Error");
  EXPECT_EQ(Reloads(), 0u);
  // The tool stays Beta and no value is written, so Apply stored nothing from the page.
  EXPECT_EQ(project_.layoutTool, "Beta");
  EXPECT_EQ(Value("PinComponents"), "lists\\pins.ini");
  EXPECT_EQ(Value("Bus_Contents"), "");
  EXPECT_EQ(Stored("PropertyDefinitions"), std::nullopt);
  EXPECT_EQ(Stored("CnsFileName"), std::nullopt);
}

// Each list file refused on Apply is refused again, as a location, when leaving; an empty server
// name gives only one message.
INSTANTIATE_TEST_SUITE_P(
    Table, Refusal,
    ::testing::Values(
        RefusalCase{"SpecialComponents", IDC_SPECIAL_COMPONENTS_FILE, "nowhere\\pins.ini",
                    {"Invalid Special Components file.", "Invalid Special Components file location."}},
        RefusalCase{"BorderSymbols", IDC_BORDER_SYMBOLS_FILE, "nowhere\\borders.ini",
                    {"Invalid Borders Symbol file.", "Invalid Borders Symbol file location."}},
        RefusalCase{"BusContents", IDC_BUS_CONTENTS_FILE, "nowhere\\buses.ini",
                    {"Invalid Bus Contents file.", "Invalid Bus Contents file location."}},
        RefusalCase{"MissingPropertyDefinitions", IDC_PROPERTY_DEFINITIONS_FILE, "lists\\missing.prp",
                    {"Invalid Property Definitions file.", "Do you want to save the changes you've made in this page?"}},
        RefusalCase{"EmptiedPropertyDefinitions", IDC_PROPERTY_DEFINITIONS_FILE, "",
                    {"Invalid Property Definitions file.", "Do you want to save the changes you've made in this page?"}},
        RefusalCase{"EmptyServerName", IDC_SERVER_NAME, "", {"Server name is empty."}}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(NetlistProjectPageTest, AChangedReadablePropertyDefinitionsFileIsStored) {
  { std::ofstream(dir_.path() / "lists" / "own.prp") << "Company\n"; }
  // A readable file beside the project, so changing the field to it is accepted.
  Run({[](HWND modal) {
    TypeInto(modal, IDC_PROPERTY_DEFINITIONS_FILE, "lists\\own.prp");
    Press(modal, kOk);
  }});
  EXPECT_TRUE(user_.MessageBoxes().empty());
  EXPECT_EQ(Value("PropertyDefinitions"), "lists\\own.prp");
}

TEST_F(NetlistProjectPageTest, LeavingWithChangedFilesAsksAndNoRestoresTheFields) {
  struct Case {
    int answer;
    std::string shownAfter;
    std::optional<std::string> stored;
  };
  // No puts the standard file back in the field and stores nothing; Yes stores the typed file and
  // keeps it shown.
  for (const Case& c : {Case{IDNO, "%QMB_HOME%\\standard\\netlist.prp", std::nullopt},
                        Case{IDYES, "lists\\pins.prp", "lists\\pins.prp"}}) {
    { std::ofstream(dir_.path() / "lists" / "pins.prp") << "Company\n"; }
    // The file is rewritten and the stored value removed each round, so both answers start from
    // the same project.
    project_.projectValues.erase({"DesignInfo", "PropertyDefinitions"});
    EXPECT_EQ(LeaveChanged(c.answer, IDC_PROPERTY_DEFINITIONS_FILE, "lists\\pins.prp"), c.shownAfter);
    EXPECT_EQ(Stored("PropertyDefinitions"), c.stored);
    ExpectOneSaveQuestion();
  }
}

TEST_F(NetlistProjectPageTest, LeavingAfterChangingOnlyTheServerOrToolAsksNothing) {
  Run({[](HWND modal) {
         // Server and tool change but no file field does, so leaving for "PCB" asks nothing.
         Click(modal, IDC_USE_REMOTE_SERVER);
         TypeInto(modal, IDC_SERVER_NAME, "other");
         ASSERT_TRUE(win32::ui::ChooseComboItemAt(Control(modal, IDC_LAYOUT_TOOL), 0));
         Select(modal, "PCB");
       },
       [](HWND modal) {
         EXPECT_EQ(SelectedEntry(modal), "PCB");
         Press(modal, kCancel);
       }});
  EXPECT_TRUE(user_.MessageBoxes().empty());
  // Cancel then drops both changes: the server name stays empty and the tool stays Beta.
  EXPECT_EQ(project_.serverName, "");
  EXPECT_EQ(project_.layoutTool, "Beta");
}

TEST_F(NetlistProjectPageTest, ThePageIsOfferedOnlyWithAProjectOpen) {
  for (bool open : {true, false}) {
    // Clearing the project path means no project is open; the second round then lists only "PCB".
    if (!open) project_.projectPath.clear();
    user_ = win32::ScriptedDriver();
    Texts entries;
    // Then queues a step that records the tree's entries before cancelling.
    user_.Then([&](HWND modal) {
      entries = TreeLines(Tree(modal));
      Press(modal, kCancel);
    });
    installation_.Run(user_);
    EXPECT_EQ(entries, (open ? Texts{"Netlist Project", "PCB"} : Texts{"PCB"}));
  }
}

TEST_F(NetlistProjectPageTest, TheJapanesePageHasTheSameControls) {
  // Under a Japanese thread locale the captions change, while paths, list entries and tool files
  // stay the same.
  ScopedThreadLocale japanese(kJapanese);
  Run({[](HWND modal) {
    EXPECT_EQ(Text(modal, IDC_SPECIAL_COMPONENTS_FILE), "lists\\pins.ini");
    EXPECT_EQ(Text(modal, IDC_USE_REMOTE_SERVER), "リモート サーバー構成マネージャーを使用する");
    EXPECT_EQ(ComboItems(modal, IDC_LAYOUT_TOOL), (Texts{"Board", "Board", "xxx"}));
    EXPECT_EQ(Text(modal, IDC_LAYOUT_CONFIGURATION_FILE), Cfg("beta.cfg"));
    Press(modal, kCancel);
  }});
}

}  // namespace
