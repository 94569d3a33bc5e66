/*
 * Drives the Color Schemes settings page through a scripted user. Each test prepares the
 * installation's store, queues steps that run once the page is shown, runs the modal dialog, and
 * then checks what the store holds. It also checks which colour, file and message dialogs the
 * driver recorded, and what an updater was told. SetUp registers the page and writes
 * kStandardSchemes as standard/colors.def under QMB_HOME. The scheme combo therefore lists
 * "Current Colors" followed by that file's schemes in file order. The grid shows one palette at a
 * time, chosen by the Screen and Printer radio buttons, and the preview draws stored object
 * colours over that set's background.
 */
#include <kvsettings/UpdateHost.h>
#include <kvsettings/Updater.h>
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/GridUser.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

// Two schemes as "colors.def" gives them: entry 0 and entry 9 differ.
const char* kStandardSchemes =
    "| standard schemes\n"
    "SCHEME Night\n"
    "SCREEN_COLOR 0 255\n"
    "SCREEN_COLOR 9 65280\n"
    "PRINT_COLOR 0 16711680\n"
    "END SCHEME\n"
    "SCHEME Day\n"
    "SCREEN_COLOR 0 16777215\n"
    "END SCHEME\n";

// Records, for each update call, whether the host reports the "Color Schemes" page as changed, so
// a test can assert both the number of calls and the answer.
class ChangedPages : public kvsettings::IUpdater {
 public:
  void update(kvsettings::IUpdateHost* host) override { told.push_back(host->isChanged("Color Schemes")); }
  std::vector<bool> told;
};

class ColorSchemesPageTest : public ::testing::Test {
 protected:
  // A grid page is registered beside the colour page. Every test starts from the same two standard
  // schemes, Night and Day.
  void SetUp() override {
    installation_.WriteEditorPages(Entry("Color Schemes", "Color Schemes") + Entry("Grid", "Grid"));
    WriteStandard(kStandardSchemes);
  }
  // QMB_HOME must be set in the test environment; the standard scheme file and the import and
  // export files all live under it.
  static std::string Home() { return std::getenv("QMB_HOME"); }
  static void WriteStandard(const std::string& text) { std::ofstream(Home() + "/standard/colors.def") << text; }

  // The first queued step selects the page in the tree, so the given step always sees the Color
  // Schemes page showing.
  void Show(const std::function<void(HWND)>& step) {
    user_.Then([](HWND modal) { Select(modal, "Schematic Editor/Color Schemes"); }).Then(step);
  }
  static HWND Grid(HWND modal) { return Control(modal, IDC_COLORS_GRID); }
  // The colour cell of a palette entry as it shows now.
  static COLORREF Shown(HWND modal, int entry) {
    auto* grid = dynamic_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(Grid(modal)));
    // Entries 0 to 7 sit in column 2 and entries 8 to 15 in column 4, each in row entry % 8 + 1.
    // Entry 9 is therefore row 2, column 4, and its ID cell (2, 3) reads "9".
    return grid->LookupStyleRowCol(static_cast<ROWCOL>(entry % 8 + 1), entry < 8 ? 2 : 4).GetInterior();
  }
  // What the preview drew for the box, the one shape drawn with the box's pen.
  static COLORREF BoxColor(HWND modal) {
    for (const win32::GdiCall& call : win32::LastPaintOf(Control(modal, IDC_COLOR_PREVIEW)).calls)
      if (call.op == "Rectangle" && call.args == std::vector<long>{20, 15, 50, 60}) return call.penInfo.color;
    return 0xFFFFFFFF;
  }

  static COLORREF Background(HWND modal) {
    for (const win32::GdiCall& call : win32::LastPaintOf(Control(modal, IDC_COLOR_PREVIEW)).calls)
      if (call.op == "Rectangle") return call.brushInfo.color;
    return 0xFFFFFFFF;
  }
  static bool Click(HWND modal, int id) { return win32::ui::Click(Control(modal, id)); }

  PageInstallation installation_;
  win32::ScriptedDriver user_;
};

TEST_F(ColorSchemesPageTest, OpeningListsTheStoredAndTheStandardSchemesAndShowsTheStoredScreenColours) {
  installation_.Prepare({});
  Show([&](HWND modal) {
    // The first item stands for the colours now in the store; Night and Day follow in the order of
    // colors.def.
    EXPECT_EQ(ComboItems(modal, IDC_SCHEME_COMBO), (Texts{"Current Colors", "Night", "Day"}));
    EXPECT_EQ(ComboSelection(modal, IDC_SCHEME_COMBO), "Current Colors");
    EXPECT_TRUE(Checked(modal, IDC_SCREEN_COLORS));
    EXPECT_FALSE(Checked(modal, IDC_PRINTER_COLORS));
    EXPECT_EQ(objectivegrid::ui::CellText(Grid(modal), 0, 1), "ID");
    EXPECT_EQ(objectivegrid::ui::CellText(Grid(modal), 0, 4), "Color");
    EXPECT_EQ(objectivegrid::ui::CellText(Grid(modal), 2, 3), "9");
    // The registered screen palette: entry 9 is "0xff0000", entry 1 "0x800000".
    EXPECT_EQ(Shown(modal, 9), RGB(255, 0, 0));
    EXPECT_EQ(Shown(modal, 1), RGB(128, 0, 0));
    // Switching to the printer set refills the grid from the printer palette.
    EXPECT_TRUE(win32::ui::Click(Control(modal, IDC_PRINTER_COLORS)));
    EXPECT_EQ(Shown(modal, 10), RGB(160, 0, 0)) << "the printer palette's entry 10, \"0xa00000\"";
    Press(modal, kCancel);
  });
  installation_.Run(user_);
  EXPECT_TRUE(user_.Finished());
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

TEST_F(ColorSchemesPageTest, ChoosingASchemeAndOkStoresItsThirtyTwoColoursAndReportsThePageChanged) {
  installation_.Prepare({});
  Show([&](HWND modal) {
    // Night's screen entry 0 is 255, which shows as red, and entry 9 is 65280, which shows as
    // green.
    EXPECT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_SCHEME_COMBO), "Night"));
    EXPECT_EQ(Shown(modal, 0), RGB(255, 0, 0));
    EXPECT_EQ(Shown(modal, 9), RGB(0, 255, 0));
    EXPECT_EQ(Shown(modal, 1), RGB(0, 0, 0)) << "entries the scheme leaves out are black";
    Press(modal, kOk);
  });
  ChangedPages updater;
  // Run returns 1 after OK.
  EXPECT_EQ(installation_.Run(user_, &updater), 1);
  // The store keeps 0xRRGGBB texts. Night's printer entry 0, COLORREF 16711680 = RGB(0, 0, 255),
  // is stored as "0x0000ff".
  Texts screen(16, "0x000000");
  screen[0] = "0xff0000";
  screen[9] = "0x00ff00";
  Texts printer(16, "0x000000");
  printer[0] = "0x0000ff";
  EXPECT_EQ(installation_.Values("SCREEN"), screen);
  EXPECT_EQ(installation_.Values("PRINTER"), printer);
  EXPECT_EQ(updater.told, std::vector<bool>{true});
}

TEST_F(ColorSchemesPageTest, APickedColourChangesTheGridButNothingStored) {
  installation_.Prepare({});
  Texts before = installation_.Values("SCREEN");
  // The first colour dialog picks RGB(1, 2, 3) and the second is cancelled. Only colour cells open
  // one, so exactly two are recorded.
  user_.AnswerColorDialog({true, RGB(1, 2, 3)}).AnswerColorDialog({false, 0});
  Show([&](HWND modal) {
    EXPECT_TRUE(objectivegrid::ui::ClickCell(Grid(modal), 2, 4));  // entry 9
    EXPECT_EQ(Shown(modal, 9), RGB(1, 2, 3));
    EXPECT_TRUE(objectivegrid::ui::ClickCell(Grid(modal), 2, 3)) << "an ID cell opens nothing";
    objectivegrid::ui::ClickCell(Grid(modal), 0, 4);  // nor a header
    EXPECT_TRUE(objectivegrid::ui::ClickCell(Grid(modal), 2, 4));  // cancelled
    EXPECT_EQ(Shown(modal, 9), RGB(1, 2, 3));
    EXPECT_TRUE(win32::ui::Click(Control(modal, IDC_PRINTER_COLORS)));
    // Switching sets keeps the screen edit in memory and brings it back when the screen set is
    // shown again.
    EXPECT_EQ(Shown(modal, 9), RGB(255, 0, 0)) << "the printer palette's entry 9";
    EXPECT_TRUE(win32::ui::Click(Control(modal, IDC_SCREEN_COLORS)));
    EXPECT_EQ(Shown(modal, 9), RGB(1, 2, 3));
    Press(modal, kOk);
  });
  ChangedPages updater;
  installation_.Run(user_, &updater);
  ASSERT_EQ(user_.ColorDialogs().size(), 2u);
  EXPECT_EQ(user_.ColorDialogs()[0].initialColor, RGB(0, 0, 0));
  EXPECT_EQ(user_.ColorDialogs()[0].owner, nullptr);
  // A pick alone changes only the grid. OK stores nothing and the page reports no change.
  EXPECT_EQ(installation_.Values("SCREEN"), before);
  EXPECT_EQ(updater.told, std::vector<bool>{false});
}

TEST_F(ColorSchemesPageTest, ThePreviewDrawsTheStoredObjectColoursOnTheShownSetsBackground) {
  // The settings hold colour texts, which name their colour, not a palette entry.
  installation_.Prepare({});
  // The third BOX value is the colour text that the preview uses for the box's pen.
  Set(installation_.Store(), "BOX", {"1", "1", "0x123456", "0", "0", "1"});
  Set(installation_.Store(), "BACKGROUND_LAYER", {"0x00ff00", "0", "0"});
  Show([&](HWND modal) {
    EXPECT_EQ(BoxColor(modal), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(Background(modal), RGB(0, 255, 0));
    EXPECT_TRUE(win32::ui::Click(Control(modal, IDC_PRINTER_COLORS)));
    // In the printer set the background is white whatever BACKGROUND_LAYER says, while the box
    // keeps its stored colour.
    EXPECT_EQ(Background(modal), RGB(255, 255, 255)) << "paper is white";
    EXPECT_EQ(BoxColor(modal), RGB(0x12, 0x34, 0x56));
    Press(modal, kCancel);
  });
  installation_.Run(user_);
}

// A colour text past 32 bits reads as the largest 32-bit long, white, both
// in a palette of the current colours and in an object's colour.
TEST_F(ColorSchemesPageTest, AColourTextPast32BitsIsWhiteInThePaletteAndThePreview) {
  installation_.Prepare({});
  Texts screen(16, "0x000000");
  screen[9] = "0x100000000";
  Set(installation_.Store(), "SCREEN", screen);
  Set(installation_.Store(), "BOX", {"1", "1", "0x100000000", "0", "0", "1"});
  Show([&](HWND modal) {
    // The largest 32-bit long is 0x7FFFFFFF, and its low three bytes, 0xFFFFFF, are white.
    EXPECT_EQ(Shown(modal, 9), RGB(255, 255, 255));
    EXPECT_EQ(BoxColor(modal), RGB(255, 255, 255));
    Press(modal, kCancel);
  });
  installation_.Run(user_);
}

TEST_F(ColorSchemesPageTest, EnterOnAColourCellPicksAndTypingChangesNothing) {
  installation_.Prepare({});
  user_.AnswerColorDialog({true, RGB(9, 9, 9)});
  Show([&](HWND modal) {
    // Clicking an ID cell opens no colour dialog, and typing into it is refused, leaving "8".
    EXPECT_TRUE(objectivegrid::ui::ClickCell(Grid(modal), 1, 3));  // the ID cell of entry 8
    EXPECT_FALSE(objectivegrid::ui::TypeIntoCell(Grid(modal), 1, 3, "x"));
    EXPECT_EQ(objectivegrid::ui::CellText(Grid(modal), 1, 3), "8");
    // Moving right from the ID cell of entry 8 makes its colour cell current. The next step's
    // Enter then opens the colour dialog for that cell.
    win32::ui::PressKey(VK_RIGHT);
  });
  user_.Then([](HWND) { win32::ui::PressKey(VK_RETURN); }).Then([&](HWND modal) {
    EXPECT_EQ(Shown(modal, 8), RGB(9, 9, 9));
    Press(modal, kCancel);
  });
  // Run returns 0 because Cancel ended the dialog; Enter was taken by the grid.
  EXPECT_EQ(installation_.Run(user_), 0) << "Enter in the grid does not end the dialog";
  EXPECT_EQ(user_.ColorDialogs().size(), 1u);
}

TEST_F(ColorSchemesPageTest, ImportAddsTheFilesSchemesAndSelectsTheStoredColoursAgain) {
  installation_.Prepare({});
  std::string file = Home() + "/two.scm";
  // The import file uses CRLF endings and leaves Two without any colour lines.
  std::ofstream(file) << "SCHEME One\r\nSCREEN_COLOR 1 255\r\nSCHEME Two\r\nEND SCHEME\r\n";
  user_.AnswerFileDialog({true, file});
  Show([&](HWND modal) {
    EXPECT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_SCHEME_COMBO), "Day"));
    EXPECT_TRUE(Click(modal, IDC_IMPORT_SCHEME));
    // Imported schemes go after the standard ones, and the selection returns to "Current Colors"
    // even though Day was chosen before importing.
    EXPECT_EQ(ComboItems(modal, IDC_SCHEME_COMBO), (Texts{"Current Colors", "Night", "Day", "One", "Two"}));
    EXPECT_EQ(ComboSelection(modal, IDC_SCHEME_COMBO), "Current Colors");
    Press(modal, kCancel);
  });
  installation_.Run(user_);
  ASSERT_EQ(user_.FileDialogs().size(), 1u);
  const win32::FileDialogRequest& asked = user_.FileDialogs()[0];
  EXPECT_FALSE(asked.save);
  EXPECT_EQ(asked.title, "Load Color Scheme");
  EXPECT_EQ(asked.defaultExtension, "scm");
  EXPECT_EQ(asked.filters, (std::vector<std::pair<std::string, std::string>>{{"Scheme files (*.scm)", "*.scm"},
                                                                          {"All Files (*.*)", "*.*"}}));
  EXPECT_TRUE(asked.flags & OFN_FILEMUSTEXIST);
}

TEST_F(ColorSchemesPageTest, ExportWritesTheShownColoursUnderTheFileNameBeforeItsFirstDot) {
  installation_.Prepare({});
  std::string typed = Home() + "/my.dark.colours";
  std::string existing = Home() + "/old.scm";
  std::ofstream(existing) << "kept\n";
  // Answers are consumed in order: a blue pick for entry 0, the existing file at the first save
  // dialog, No to replacing it, then the typed name at a second save dialog.
  user_.AnswerColorDialog({true, RGB(0, 0, 255)})
      .AnswerFileDialog({true, existing})
      .AnswerMessageBox(IDNO)
      .AnswerFileDialog({true, typed});
  Show([&](HWND modal) {
    EXPECT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_SCHEME_COMBO), "Night"));
    // Cell (1, 2) is entry 0 of the screen set.
    EXPECT_TRUE(objectivegrid::ui::ClickCell(Grid(modal), 1, 2));  // entry 0 becomes blue
    EXPECT_TRUE(Click(modal, IDC_EXPORT_SCHEME));
    Press(modal, kCancel);
  });
  installation_.Run(user_);
  ASSERT_EQ(user_.FileDialogs().size(), 2u) << "refusing to replace asks for another name";
  EXPECT_EQ(user_.FileDialogs()[0].title, "Save Color Scheme");
  EXPECT_TRUE(user_.FileDialogs()[0].flags & OFN_OVERWRITEPROMPT);
  ASSERT_EQ(user_.MessageBoxes().size(), 1u);
  EXPECT_NE(user_.MessageBoxes()[0].text.find("old.scm already exists"), std::string::npos);
  std::stringstream old;
  old << std::ifstream(existing).rdbuf();
  EXPECT_EQ(old.str(), "kept\n");

  std::stringstream written;
  written << std::ifstream(typed).rdbuf();
  // The scheme name is the file name up to its first dot, so "my.dark.colours" gives "my".
  EXPECT_EQ(written.str().rfind("SCHEME my\n\n", 0), 0u) << written.str();
  // The picked RGB(0, 0, 255) is written as its COLORREF number 16711680, while entry 9 keeps
  // Night's 65280.
  EXPECT_NE(written.str().find("SCREEN_COLOR 0 16711680\n"), std::string::npos) << "the picked colour";
  EXPECT_NE(written.str().find("SCREEN_COLOR 9 65280\n"), std::string::npos);
  EXPECT_NE(written.str().find("PRINT_COLOR 0 16711680\n"), std::string::npos);
  EXPECT_NE(written.str().find("\n\nANNO_LAYER 0 0 0\nSELECTION_LAYER 0 0 0\nWINDOW_BACKGROUND 0 0 0\n"
                               "VALUE_LAYER 0 0 0\nBORDER_LAYER 0 0 0\nHIGHLIGHT 0 0 0\n\nEND SCHEME\n"),
            std::string::npos)
      << "the registered layer colours read as 0:\n"
      << written.str();
}

TEST_F(ColorSchemesPageTest, AnExportThatCannotBeWrittenSaysSo) {
  installation_.Prepare({});
  std::string path = Home() + "/missing/folder/x.scm";
  user_.AnswerFileDialog({true, path});
  Show([&](HWND modal) {
    EXPECT_TRUE(Click(modal, IDC_EXPORT_SCHEME));
    Press(modal, kCancel);
  });
  installation_.Run(user_);
  // The failed write is reported with the full path, and nothing is created.
  EXPECT_EQ(MessageTexts(user_), Texts{"Unable to create file " + path});
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The scheme is named after the file: a file name too long to come back
// whole as a name is refused with a message, and no file is written.
TEST_F(ColorSchemesPageTest, AnExportUnderAFileNameTooLongToReadBackSaysSoAndWritesNothing) {
  installation_.Prepare({});
  // 248 characters before the first dot is one more than the 247 a scheme name can carry and still
  // read back whole; 247 is accepted.
  const std::string refused = Home() + "/" + std::string(248, 'r') + ".scm";
  const std::string longest = Home() + "/" + std::string(247, 'k') + ".scm";
  user_.AnswerFileDialog({true, refused}).AnswerFileDialog({true, longest});
  Show([&](HWND modal) {
    EXPECT_TRUE(Click(modal, IDC_EXPORT_SCHEME));
    EXPECT_TRUE(Click(modal, IDC_EXPORT_SCHEME));
    Press(modal, kCancel);
  });
  installation_.Run(user_);
  EXPECT_EQ(MessageTexts(user_), Texts{"Cannot save " + refused +
                                       ": the scheme is named after the file name, which must have at most 247 "
                                       "characters before its first dot to be read back whole"});
  EXPECT_FALSE(std::filesystem::exists(refused));
  std::stringstream written;
  written << std::ifstream(longest).rdbuf();
  // The accepted file's name line carries all 247 characters.
  EXPECT_EQ(written.str().rfind("SCHEME " + std::string(247, 'k') + "\n\n", 0), 0u);
}

// Without colors.def only "Current Colors" is offered. A malformed colors.def leaves the combo
// empty with nothing selected. Either way one message is shown, and OK leaves the stored screen
// palette unchanged.
TEST_F(ColorSchemesPageTest, BrokenStandardSchemesLeaveOnlyWhatCouldBeShown) {
  struct Case {
    const char* text;  // null: no file
    Texts items;
    std::string selected;
  } cases[] = {
      {nullptr, {"Current Colors"}, "Current Colors"},
      {"SCHEME A\nSCREEN_COLOR 16 0\n", {}, ""},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(Home() + "/standard/colors.def");
    if (c.text) WriteStandard(c.text);
    installation_.Prepare({});
    Texts before = installation_.Values("SCREEN");
    // A new driver per case keeps each case's message count on its own.
    win32::ScriptedDriver user;
    Texts items;
    std::string selected;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/Color Schemes"); }).Then([&](HWND modal) {
      items = ComboItems(modal, IDC_SCHEME_COMBO);
      selected = ComboSelection(modal, IDC_SCHEME_COMBO);
      Press(modal, kOk);
    });
    EXPECT_EQ(installation_.Run(user), 1);
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(user.MessageBoxes().size(), 1u);
    EXPECT_EQ(installation_.Values("SCREEN"), before);
  }
}

TEST_F(ColorSchemesPageTest, TheJapanesePageHasTheEnglishPagesControlsInJapanese) {
  ScopedThreadLocale japanese(kJapanese);
  // With MRU_SETTINGS naming the page, the dialog opens on it directly, so no Select step is
  // queued.
  installation_.Prepare({{"MRU_SETTINGS", "Color Schemes"}});
  std::vector<int> missing;
  Texts texts;
  user_.Then([&](HWND modal) {
    for (int id : {IDC_COLORS_GRID, IDC_EXPORT_SCHEME, IDC_IMPORT_SCHEME, IDC_SCHEME_COMBO, IDC_COLOR_PREVIEW,
                   IDC_SCREEN_COLORS, IDC_PRINTER_COLORS}) {
      // Each of the seven control IDs must exist on the Japanese dialog as well.
      if (!Control(modal, id)) missing.push_back(id);
    }
    texts = {Text(modal, IDC_SCREEN_COLORS), Text(modal, IDC_PRINTER_COLORS), Text(modal, IDC_IMPORT_SCHEME)};
  });
  installation_.Run(user_);
  EXPECT_TRUE(missing.empty());
  EXPECT_EQ(texts, (Texts{"画面(&R)", "プリンタ(&N)", "インポート"}));
}

}  // namespace
}  // namespace pages_test
