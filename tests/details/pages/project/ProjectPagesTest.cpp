// The PCB, data-book and NetNameDelimiter pages through the settings
// dialog, as a user works with them.
#include <gtest/gtest.h>
#include <kvproject/ProjectData.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ScopedThreadLocale.h"
#include "SettingsDialogUser.h"
#include "SettingsInstallation.h"
#include "resource.h"

namespace {

using namespace kvtest;
using Step = std::function<void(HWND)>;

// Every page in these tests is an "internal" entry; only its display name and class id vary.
std::string Entry(const std::string& name, const std::string& classid) { return PageEntry(name, classid, "internal"); }

class ProjectPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // PCB is listed first and the three project pages after it; the first test shows which of them
    // appear.
    installation_.WritePageList(Entry("PCB", "PCB") + Entry("Net Name Delimiter", "NetNameDelimiter") +
                                Entry("KvPartora", "PartoraDialog") + Entry("Central Library", "Central Library"));
    OpenProject();
  }

  // The pages see the project through the dialog's shared context; its path decides whether a
  // project counts as open.
  void OpenProject() { installation_.Context().project = &project_; }

  // Opens the entry and takes the steps; the last one ends the dialog.
  int Run(const std::string& entry, const std::vector<Step>& steps) {
    // Selecting the entry is always the first step; the given steps follow in order, and the
    // dialog's result is returned.
    user_.Then([entry](HWND modal) { ASSERT_TRUE(Select(modal, entry)); });
    for (const Step& step : steps) user_.Then(step);
    return installation_.Run(user_);
  }

  ScopedThreadLocale english_{kEnglish};
  // A non-empty project path, so the project pages are shown.
  kvproject::ProjectData project_{"C:\\Designs\\demo.prj"};
  SettingsInstallation installation_;
  win32::ScriptedDriver user_;
};

TEST_F(ProjectPagesTest, ProjectPagesAppearOnlyWithAProjectOpen) {
  std::vector<std::string> withProject;
  Run("PCB", {[&](HWND modal) {
    withProject = TreeLines(Tree(modal));
    Press(modal, kCancel);
  }});
  EXPECT_EQ(withProject, (std::vector<std::string>{"PCB", "Net Name Delimiter", "KvPartora", "Central Library"}));

  // With an empty path the project counts as closed and only the PCB page is offered.
  project_.projectPath.clear();
  // A fresh driver for the second dialog, with no queued steps or recorded dialogs from the first.
  user_ = win32::ScriptedDriver();
  std::vector<std::string> without;
  Run("PCB", {[&](HWND modal) {
    without = TreeLines(Tree(modal));
    Press(modal, kCancel);
  }});
  EXPECT_EQ(without, (std::vector<std::string>{"PCB"}));
}

// The PCB page keeps nothing: its fields start empty in every dialog.
TEST_F(ProjectPagesTest, PcbBrowsesReadableFilesAndStoresNothing) {
  std::string readable = ::testing::TempDir() + "board.cnf";
  { std::ofstream(readable) << "x\n"; }
  // Answers are taken in order: the first browse gets an existing file, the second a path that
  // does not exist.
  user_.AnswerFileDialog({true, readable}).AnswerFileDialog({true, "C:\\nowhere\\board.prj"});
  Run("PCB", {[&](HWND modal) {
    EXPECT_EQ(Text(modal, IDC_PCB_CONFIGURATION_FILE), "");
    EXPECT_FALSE(Checked(modal, IDC_PCB_AUTOMATIC_UPDATE));
    win32::ui::Click(Control(modal, IDC_PCB_BROWSE_CONFIGURATION_FILE));
    EXPECT_EQ(Text(modal, IDC_PCB_CONFIGURATION_FILE), readable);
    win32::ui::Type(Control(modal, IDC_PCB_PROJECT_FILE), "typed.prj");
    win32::ui::Click(Control(modal, IDC_PCB_BROWSE_PROJECT_FILE));
    // The typed "typed.prj" is not kept: the missing chosen file clears the field instead.
    EXPECT_EQ(Text(modal, IDC_PCB_PROJECT_FILE), "") << "a missing file empties the field";
    Press(modal, kOk);
  }});
  // Only the two browses opened file dialogs; the checks below read what each one was asked with.
  ASSERT_EQ(user_.FileDialogs().size(), 2u);
  EXPECT_EQ(user_.FileDialogs()[0].title, "Configuratoin file");
  EXPECT_EQ(user_.FileDialogs()[0].initialDirectory, "c:\\");
  EXPECT_EQ(user_.FileDialogs()[1].title, "Project File");
  for (const win32::FileDialogRequest& asked : user_.FileDialogs())
    EXPECT_TRUE(asked.filters.empty()) << "a bare file type as filter names no pair: " << asked.title;
  // The one message comes from the missing project file; the readable configuration file raises
  // none.
  EXPECT_EQ(MessageTexts(user_), (std::vector<std::string>{"Incorrect file name!"}));
  std::remove(readable.c_str());

  // A second dialog shows that nothing chosen in the first was kept.
  user_ = win32::ScriptedDriver();
  Run("PCB", {[](HWND modal) {
    EXPECT_EQ(Text(modal, IDC_PCB_CONFIGURATION_FILE), "");
    Press(modal, kCancel);
  }});
}

TEST_F(ProjectPagesTest, DataBookPathIsStoredAsTypedOrChosen) {
  project_.projectValues[{"DesignInfo", "PTCFile"}] = "old.ptc";
  // The first browse is cancelled and the second chooses a file.
  user_.AnswerFileDialog({false, ""}).AnswerFileDialog({true, "C:\\books\\chosen.ptc"});
  Run("KvPartora", {[&](HWND modal) {
    EXPECT_EQ(Text(modal, IDC_PTC_FILE), "old.ptc");
    win32::ui::Type(Control(modal, IDC_PTC_FILE), "typed.ptc");
    win32::ui::Click(Control(modal, IDC_PTC_BROWSE));
    // A cancelled file dialog leaves the edit untouched.
    EXPECT_EQ(Text(modal, IDC_PTC_FILE), "typed.ptc") << "a cancelled dialog keeps the typed text";
    Press(modal, kApply);
    EXPECT_EQ(project_.GetProjectValue("DesignInfo", "PTCFile"), "typed.ptc");
    win32::ui::Click(Control(modal, IDC_PTC_BROWSE));
    Press(modal, kOk);
  }});
  EXPECT_EQ(project_.GetProjectValue("DesignInfo", "PTCFile"), "C:\\books\\chosen.ptc");
  ASSERT_EQ(user_.FileDialogs().size(), 2u);
  const win32::FileDialogRequest& asked = user_.FileDialogs().front();
  EXPECT_EQ(asked.title, "KvPartora configuration file");
  EXPECT_EQ(asked.defaultExtension, "ptc");
  EXPECT_EQ(asked.filters, (std::vector<std::pair<std::string, std::string>>{
                               {"KvPartora User Configuration (*.ptc)", "*.ptc"}}));
  // Neither Apply nor OK produced a message box.
  EXPECT_TRUE(user_.MessageBoxes().empty()) << "the page never asks when left";
}

// The edit is emptied and then Cancel pressed, so the stored value must stay "old.ptc".
TEST_F(ProjectPagesTest, DataBookCancelLeavesTheProjectAlone) {
  project_.projectValues[{"DesignInfo", "PTCFile"}] = "old.ptc";
  Run("KvPartora", {[](HWND modal) {
    win32::ui::Type(Control(modal, IDC_PTC_FILE), "");
    Press(modal, kCancel);
  }});
  EXPECT_EQ(project_.GetProjectValue("DesignInfo", "PTCFile"), "old.ptc");
}

// One row of the delimiter table: the stored text, the radio shown for it, the user's click and
// the stored result.
struct DelimiterCase {
  std::string stored;
  int shown;           // the checked radio
  int chosen;          // the radio the user clicks, 0 for none
  std::string result;  // what the project holds after OK
};

// Runs the fixture once per DelimiterCase row given below.
class DelimiterPage : public ProjectPagesTest, public ::testing::WithParamInterface<DelimiterCase> {};

TEST_P(DelimiterPage, ShowsTheStoredPairAndStoresOnlyAnotherChoice) {
  const DelimiterCase& c = GetParam();
  project_.netNameDelimiters = c.stored;
  Run("Net Name Delimiter", {[&](HWND modal) {
    for (int id : {IDC_DELIMITER_NONE, IDC_DELIMITER_ROUND, IDC_DELIMITER_SQUARE})
      EXPECT_EQ(Checked(modal, id), id == c.shown) << id;
    // A zero choice means the user clicks nothing and only presses OK.
    if (c.chosen) win32::ui::Click(Control(modal, c.chosen));
    Press(modal, kOk);
  }});
  // "()" and "[]" map to the round and square radios; none maps to the empty text.
  EXPECT_EQ(project_.netNameDelimiters, c.result);
}

// An unknown stored text shows none checked but is only replaced when another radio is clicked;
// choosing none stores "".
INSTANTIATE_TEST_SUITE_P(
    Table, DelimiterPage,
    ::testing::Values(DelimiterCase{"()", IDC_DELIMITER_ROUND, 0, "()"},
                      DelimiterCase{"[]", IDC_DELIMITER_SQUARE, IDC_DELIMITER_NONE, ""},
                      DelimiterCase{"<>", IDC_DELIMITER_NONE, 0, "<>"},  // unknown text kept with none chosen
                      DelimiterCase{"<>", IDC_DELIMITER_NONE, IDC_DELIMITER_SQUARE, "[]"},
                      DelimiterCase{"", IDC_DELIMITER_NONE, IDC_DELIMITER_ROUND, "()"}));

// Two clicks end on the radio shown at the start, so "<>" is kept and no write happens.
TEST_F(ProjectPagesTest, DelimiterChosenAndChosenBackWritesNothing) {
  project_.netNameDelimiters = "<>";
  Run("Net Name Delimiter", {[](HWND modal) {
    win32::ui::Click(Control(modal, IDC_DELIMITER_ROUND));
    win32::ui::Click(Control(modal, IDC_DELIMITER_NONE));
    Press(modal, kOk);
  }});
  EXPECT_EQ(project_.netNameDelimiters, "<>");
}

}  // namespace
