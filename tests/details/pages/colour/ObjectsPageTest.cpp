/*
 * Drives the whole settings dialog through a scripted user to check the Objects page. SetUp lists
 * the Objects and Grid editor pages, and Show queues a step that selects the Objects page,
 * followed by the test's own step. installation_.Run plays the queued steps against the modal
 * dialog and returns its result. The steps read grid cells, window visibility and the preview
 * control's last recorded paint, click the view and schema buttons, and use file-dialog and
 * message-box answers queued on the same driver. After Run, the tests check the dialogs requested,
 * the messages shown and what the installation saved.
 */
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/GridUser.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

// Used to read the written schema, and to check that an existing file keeps its text.
std::string ReadAll(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

class ObjectsPageTest : public ::testing::Test {
 protected:
  void SetUp() override { installation_.WriteEditorPages(Entry("Objects", "Objects") + Entry("Grid", "Grid")); }
  // The schema files in these tests are written under the folder this variable names.
  static std::string Home() { return std::getenv("QMB_HOME"); }

  void Show(const std::function<void(HWND)>& step) {
    user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Objects"); }).Then(step);
  }
  static HWND SchematicGrid(HWND modal) { return Control(modal, IDC_SCHEMATIC_GRID); }
  static HWND IctGrid(HWND modal) { return Control(modal, IDC_ICT_GRID); }
  static bool Click(HWND modal, int id) { return win32::ui::Click(Control(modal, id)); }
  static std::vector<std::string> Drawn(HWND modal, const std::string& op) {
    std::vector<std::string> drawn;
    for (const win32::GdiCall& call : win32::LastPaintOf(Control(modal, IDC_COLOR_PREVIEW)).calls)
      if (call.op == op) drawn.push_back(call.text);
    return drawn;
  }
  // The colour of the pen the net's last segment was drawn with.
  static COLORREF NetColor(HWND modal) {
    // The net's last segment in the schematic sample ends at (120, 45). 0xFFFFFFFF means no such
    // segment was drawn; the RGB macro always leaves the top byte zero, so no real colour can
    // equal it.
    for (const win32::GdiCall& call : win32::LastPaintOf(Control(modal, IDC_COLOR_PREVIEW)).calls)
      if (call.op == "LineTo" && call.args == std::vector<long>{120, 45}) return call.penInfo.color;
    return 0xFFFFFFFF;
  }

  PageInstallation installation_;
  win32::ScriptedDriver user_;
};

// The schematic view starts checked with its grid shown. Clicking the ICT view swaps the grids,
// and the preview repaints as the table: 12 header texts and 26 cell texts. Switching back
// restores the schematic sample and its net colour.
TEST_F(ObjectsPageTest, OpeningShowsTheSchematicGridItsRowsAndItsPreview) {
  installation_.Prepare({});
  Texts labels;
  Show([&](HWND modal) {
    // Collected inside the step and compared after Run returns. The 18 labels are in alphabetical
    // order.
    for (ROWCOL row = 1; row <= 18; ++row) labels.push_back(objectivegrid::ui::CellText(SchematicGrid(modal), row, 1));
    EXPECT_TRUE(Checked(modal, IDC_SCHEMATIC_VIEW));
    EXPECT_FALSE(Checked(modal, IDC_ICT_VIEW));
    EXPECT_TRUE(IsWindowVisible(SchematicGrid(modal)));
    EXPECT_FALSE(IsWindowVisible(IctGrid(modal)));
    EXPECT_EQ(NetColor(modal), RGB(0, 255, 0)) << "the registered NET colour, 0x00ff00";
    EXPECT_TRUE(Click(modal, IDC_ICT_VIEW));
    EXPECT_FALSE(IsWindowVisible(SchematicGrid(modal)));
    EXPECT_TRUE(IsWindowVisible(IctGrid(modal)));
    EXPECT_EQ(Drawn(modal, "TextOut").size(), 12u + 26u) << "the table's headers and cells";
    EXPECT_TRUE(Click(modal, IDC_SCHEMATIC_VIEW));
    EXPECT_TRUE(IsWindowVisible(SchematicGrid(modal)));
    EXPECT_EQ(NetColor(modal), RGB(0, 255, 0));
    Press(modal, kCancel);
  });
  installation_.Run(user_);
  EXPECT_EQ(labels, (Texts{"Annotation", "Arc", "Background", "Border", "Box", "Bus", "Circle", "Component", "Grid",
                           "Highlight", "Line", "Name", "Net", "Pin", "Property", "Selection", "Text",
                           "Unplaced component"}));
}

TEST_F(ObjectsPageTest, SaveSchemeWritesBothGridsAndRemembersOnlyAWrittenFile) {
  installation_.Prepare({});
  // The first answer names a missing folder, so creating the file fails, a message names the path,
  // and nothing is remembered. The second answer has no extension, and the file is written at that
  // path plus ".kvc". Colours are written as hex without leading zeros, so NET's 0x00ff00 becomes
  // "0xff00".
  std::string typed = Home() + "/mine";
  user_.AnswerFileDialog({true, Home() + "/missing/folder/x.kvc"}).AnswerFileDialog({true, typed});
  Show([&](HWND modal) {
    EXPECT_TRUE(Click(modal, IDC_SAVE_SCHEMA));
    EXPECT_TRUE(Click(modal, IDC_SAVE_SCHEMA));
    Press(modal, kCancel);
  });
  installation_.Run(user_);
  ASSERT_EQ(user_.FileDialogs().size(), 2u);
  const win32::FileDialogRequest& asked = user_.FileDialogs()[0];
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.title, "Save Schema File");
  EXPECT_EQ(asked.defaultExtension, "kvc");
  EXPECT_TRUE(asked.flags & OFN_OVERWRITEPROMPT);
  EXPECT_EQ(MessageTexts(user_), Texts{"Unable to create file " + Home() + "/missing/folder/x.kvc"});
  std::string written = ReadAll(typed + ".kvc");
  EXPECT_NE(written.find("<Schema_file version=\"1.2\">"), std::string::npos) << written;
  EXPECT_NE(written.find("<item name=\"NET\" color=\"0xff00\"/>"), std::string::npos) << written;
  EXPECT_NE(written.find("<item name=\"LABEL\" text=\"0xffff00\"/>"), std::string::npos) << written;
  EXPECT_NE(written.find("<item name=\"VIEW\""), std::string::npos) << written;
  EXPECT_EQ(installation_.Saved("MRU_SCHEMA"), std::optional<Texts>(Texts{typed + ".kvc"}))
      << "kept even though the dialog was cancelled";
}

TEST_F(ObjectsPageTest, LoadSchemeFillsTheRowsItNamesAndOkStoresThem) {
  installation_.Prepare({});
  std::string file = Home() + "/night.kvc";
  // The file sets NET, LABEL and NAME in the schematic section and VIEW in the ict section. The
  // preview shows the loaded NET colour before OK. OK makes Run return 1 and stores the rows, so
  // NET's index 2 becomes "0x123456".
  std::ofstream(file) << "<?xml version=\"1.0\"?>\n<Schema_file version=\"1.2\"><schema>"
                         "<schematic><item name=\"NET\" color=\"0x123456\"/><item name=\"LABEL\" text=\"0x654321\"/>"
                         "<item name=\"NAME\" text=\"0x111111\"/></schematic>"
                         "<ict><item name=\"VIEW\" color=\"0xabcdef\" text=\"0x0\"/></ict></schema></Schema_file>\n";
  installation_.SetValue("MRU_SCHEMA", file);
  user_.AnswerFileDialog({true, file});
  Show([&](HWND modal) {
    EXPECT_TRUE(Click(modal, IDC_LOAD_SCHEMA));
    EXPECT_EQ(NetColor(modal), RGB(0x12, 0x34, 0x56)) << "the preview follows at once";
    Press(modal, kOk);
  });
  EXPECT_EQ(installation_.Run(user_), 1);
  ASSERT_EQ(user_.FileDialogs().size(), 1u);
  EXPECT_EQ(user_.FileDialogs()[0].title, "Load Schema File");
  EXPECT_EQ(user_.FileDialogs()[0].fileName, file);
  EXPECT_EQ(installation_.Values("NET").at(2), "0x123456");
  EXPECT_EQ(installation_.Values("LABEL").at(2), "0x654321");
  EXPECT_EQ(installation_.Value("MRU_SCHEMA"), file) << "loading does not change it";
}

TEST_F(ObjectsPageTest, ABadWidthKeepsTheUserOnThePageAndTheDialogOpen) {
  installation_.Prepare({});
  // BUS has width "0" and NET has "11", both outside 1 to 10. Leaving the page and then pressing
  // OK each validate both rows, so two rows times two validations gives the four messages. The
  // page stays on Objects, and the final Cancel makes Run return 0.
  Set(installation_.Store(), "BUS", {"1", "1", "0xffff00", "1", "0", "0"});
  Set(installation_.Store(), "NET", {"1", "1", "0x00ff00", "1", "0", "11"});
  std::string stayed;
  Show([&](HWND modal) {
    Select(modal, "Schematic Editor/Grid");
    stayed = SelectedEntry(modal);
    Press(modal, kOk);
  });
  user_.Then([](HWND modal) { Press(modal, kCancel); });
  EXPECT_EQ(installation_.Run(user_), 0);
  EXPECT_EQ(stayed, "Objects");
  EXPECT_EQ(MessageTexts(user_), Texts(4, "Please enter a value between 1 and 10")) << "each bad row, each time";
}

TEST_F(ObjectsPageTest, TheLoadDialogStartsFromTheFileSavedLast) {
  // With no remembered file, there is no name and the folder is the standard one under home. An
  // empty entry gives an empty name and folder. A remembered path becomes both the name and the
  // initial directory.
  struct Case {
    std::optional<Texts> last;
    std::string fileName;
    std::string folder;
  } cases[] = {
      {std::nullopt, "", Home() + "\\standard"},
      {Texts{""}, "", ""},
      {Texts{"C:\\kv\\night.kvc"}, "C:\\kv\\night.kvc", "C:\\kv\\night.kvc"},
  };
  installation_.Prepare({});
  for (const Case& c : cases) {
    // value_or stores an empty list for the first case, which has no remembered file.
    Set(installation_.Store(), "MRU_SCHEMA", c.last.value_or(Texts{}));
    win32::ScriptedDriver user;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/Objects"); }).Then([](HWND modal) {
      Click(modal, IDC_LOAD_SCHEMA);
    });
    installation_.Run(user);
    ASSERT_EQ(user.FileDialogs().size(), 1u);
    EXPECT_EQ(user.FileDialogs()[0].fileName, c.fileName);
    EXPECT_EQ(user.FileDialogs()[0].initialDirectory, c.folder);
    EXPECT_EQ(user.FileDialogs()[0].defaultExtension, "kvc");
  }
}

TEST_F(ObjectsPageTest, SavingOverAnExistingSchemaAsksFirst) {
  // The target already exists, and the driver answers the overwrite question with IDNO. The file
  // keeps its text, the single message box is that question, and MRU_SCHEMA is never saved.
  installation_.Prepare({});
  std::string existing = Home() + "/kept.kvc";
  std::ofstream(existing) << "kept\n";
  user_.AnswerFileDialog({true, existing}).AnswerMessageBox(IDNO);
  Show([&](HWND modal) {
    EXPECT_TRUE(Click(modal, IDC_SAVE_SCHEMA));
    Press(modal, kCancel);
  });
  installation_.Run(user_);
  EXPECT_EQ(user_.MessageBoxes().size(), 1u);
  EXPECT_EQ(ReadAll(existing), "kept\n");
  EXPECT_EQ(installation_.Saved("MRU_SCHEMA"), std::nullopt);
}

}  // namespace
}  // namespace pages_test
