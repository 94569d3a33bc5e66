/*
 * Checks the project Borders page and its chooser, New Size and Properties dialogs. The page is a
 * grid with one row per sheet size and columns for the first-sheet and next-sheets border symbols.
 * SetUp points the installation's project configuration at project, store, symbol source, reader
 * and definition objects owned by the fixture. Each test seeds those objects, runs scripted steps
 * and then reads back what the store received. Store keys ending in 1 fill the First sheet column,
 * and keys without it fill the Next sheets column. A last test compares the English and Japanese
 * dialog and menu resources.
 */
#include <kvproject/BorderSymbolsStore.h>
#include <kvproject/ProjectData.h>
#include <kvproject/PropertyDefinitions.h>
#include <kvproject/SymbolAttributeReader.h>
#include <kvproject/SymbolSource.h>
#include <kvreusedialogs/CentralLibraryDialog.h>
#include <kvsettings/Exports.h>
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/GridUser.h>
#include <win32/resources.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

namespace grid_ui = objectivegrid::ui;
using Sheets = IBorderSymbolsStore::Sheets;
using Attributes = IBorderSymbolsStore::Attributes;
using Step = std::function<void(HWND)>;

// The project's BorderSymbols value; SavedSheets looks up what the store wrote under this same
// path.
constexpr const char* kBorderFile = "C:\\Designs\\borders.ini";
// Grid column indices: column 1 holds the sheet-size label and row 0 the headers.
constexpr ROWCOL kFirstSheet = 2;
constexpr ROWCOL kNextSheets = 3;

HWND Grid(HWND modal) { return Control(modal, IDC_BORDERS_GRID); }
// A button of the page, inside the settings dialog.
bool Click(HWND modal, int id) { return win32::ui::Click(Control(modal, id)); }

// A row as the user reads it: label, First sheet, Next sheets.
Texts Row(HWND modal, ROWCOL row) {
  return {grid_ui::CellText(Grid(modal), row, 1), grid_ui::CellText(Grid(modal), row, kFirstSheet),
          grid_ui::CellText(Grid(modal), row, kNextSheets)};
}

// Reads the row count from the grid object behind the handle; with only the standard sizes this is
// 22, the index of the last row.
ROWCOL RowCount(HWND grid) { return dynamic_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(grid))->GetRowCount(); }
CGXGridWnd& GridWnd(HWND modal) { return *dynamic_cast<CGXGridWnd*>(CWnd::FromHandlePermanent(Grid(modal))); }

class BordersPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation_.WritePageList(Entry("Borders", "Borders") + Entry("Grid", "Grid"));
    installation_.Prepare({{"UNIT", "mm"}});
    // The context only points at these members. They are declared before installation_, so they
    // are destroyed after it.
    kvsettings::CProjectConfiguration& context = installation_.Context();
    context.project = &project_;
    context.borderSymbols = &store_;
    context.symbolSource = &source_;
    context.symbolReader = &reader_;
    context.propertyDefinitions = &definitions_;
    // Makes kBorderFile the project's border file, where OK and Apply write the sheets.
    project_.SetProjectValue("DesignInfo", "BorderSymbols", kBorderFile);
    project_.centralLibraryPath = "C:\\Libraries\\central.lmc";
  }

  // Opens the page and takes the steps; the last one ends the dialog.
  int Run(const std::vector<Step>& steps) {
    user_.Then([](HWND modal) { ASSERT_TRUE(Select(modal, "Borders")); });
    for (const Step& step : steps) user_.Then(step);
    int result = installation_.Run(user_);
    // Fails the test when the driver has steps left, for instance when an expected dialog never
    // opened.
    EXPECT_TRUE(user_.Finished()) << "every step was taken";
    return result;
  }

  const Sheets* SavedSheets() {
    auto file = store_.Files().find(kBorderFile);
    // Null means no write reached kBorderFile, as after a Cancel.
    return file == store_.Files().end() ? nullptr : &file->second.sheets;
  }

  kvproject::ProjectData project_{"C:\\Designs\\demo.prj"};
  kvproject::BorderSymbolsStore store_;
  kvproject::SymbolSource source_;
  kvproject::SymbolAttributeReader reader_;
  kvproject::PropertyDefinitions definitions_;
  PageInstallation installation_;
  win32::ScriptedDriver user_;
};

TEST_F(BordersPageTest, RowsShowTheStoresSheetsAndOkKeepsKeysNoRowShows) {
  // Seven keys: those ending in 1 go to First sheet and the rest to Next sheets. 10x8SHEET and
  // 12x9SHEET1 have no standard row, so they become custom rows 23 and 24 after the 22 standard
  // ones, while ODDKEY gets no row.
  const Sheets sheets = {{"ASHEETL1", "lib:first.sym"}, {"ASHEETL", "lib:next.sym"}, {"A4SHEETP1", "lib:a4.sym"},
                         {"10x8SHEET", "lib:ten.sym"},  {"12x9SHEET1", "lib:twelve.sym"},
                         {"10x8SHEET1", "lib:ten1.sym"}, {"ODDKEY", "lib:odd.sym"}};
  store_.GetSheets() = sheets;
  Run({[&](HWND modal) {
         EXPECT_EQ(grid_ui::CellText(Grid(modal), 0, 1), "Sheet size");
         EXPECT_EQ(Row(modal, 1), (Texts{"A Landscape", "lib:first.sym", "lib:next.sym"}));
         EXPECT_EQ(Row(modal, 2), (Texts{"A Portrait", "", ""}));
         EXPECT_EQ(Row(modal, 22), (Texts{"A4 Portrait", "lib:a4.sym", ""}));
         EXPECT_EQ(Row(modal, 23), (Texts{"10x8SHEET", "lib:ten1.sym", "lib:ten.sym"})) << "two keys, one row";
         EXPECT_EQ(Row(modal, 24), (Texts{"12x9SHEET", "lib:twelve.sym", ""}));
         EXPECT_EQ(RowCount(Grid(modal)), 24u) << "ODDKEY has no row";
         EXPECT_FALSE(Enabled(modal, IDC_DELETE_CUSTOM));
       },
       [](HWND modal) { Press(modal, IDOK); }});
  ASSERT_NE(SavedSheets(), nullptr) << "OK writes the file, changed or not";
  EXPECT_EQ(*SavedSheets(), sheets) << "the key no row shows is kept";
  EXPECT_EQ(store_.GetSheets(), sheets);
}

TEST_F(BordersPageTest, ASymbolIsChosenThroughTheChooserAndClearedWithTheKeyOrTheMenu) {
  store_.GetSheets() = {{"BSHEETL1", "lib:b1.sym"}, {"BSHEETL", "lib:b.sym"}};
  // The count the symbol source reports, which the chooser is expected to receive as its symbols.
  source_.results["GetBorderSymbols"] = 12;
  kvreusedialogs::ChooserState seen;
  std::string chooserTitle;
  // Scripted answers: Delete for the one popup menu, and No for the save question asked on
  // leaving.
  user_.AnswerPopupMenu(ID_DELETE_BORDER_SYMBOL).AnswerMessageBox(IDNO);
  // Clicking a symbol cell opens the chooser, and the next step receives the chooser window.
  Run({[](HWND modal) { EXPECT_TRUE(grid_ui::ClickCell(Grid(modal), 1, kNextSheets)); },
       [&](HWND chooser) {
         chooserTitle = win32::GetWindowTextString(chooser);
         seen = *kvreusedialogs::ui::StateOf(chooser);
         EXPECT_TRUE(kvreusedialogs::ui::ChooseSymbol(chooser, "lib:chosen.sym"));
       },
       [](HWND modal) {
         EXPECT_EQ(Row(modal, 1), (Texts{"A Landscape", "", "lib:chosen.sym"}));
         // Right-clicking a symbol cell opens the menu; its Delete answer clears B Landscape's
         // first-sheet symbol, lib:b1.sym.
         EXPECT_TRUE(grid_ui::RightClickCell(Grid(modal), 3, kFirstSheet));
       },
       [](HWND modal) {
         EXPECT_EQ(Row(modal, 3), (Texts{"B Landscape", "", "lib:b.sym"})) << "the menu's Delete";
         EXPECT_TRUE(grid_ui::ClickCell(Grid(modal), 3, 1));
         // Two Right presses move from the label to the Next sheets column, where X changes
         // nothing and Delete clears the cell.
         EXPECT_TRUE(win32::ui::PressKey(VK_RIGHT));
         EXPECT_TRUE(win32::ui::PressKey(VK_RIGHT));
         EXPECT_TRUE(win32::ui::PressKey('X'));
         EXPECT_TRUE(win32::ui::PressKey(VK_DELETE));
       },
       [](HWND modal) {
         EXPECT_EQ(Row(modal, 3), (Texts{"B Landscape", "", ""})) << "typing does nothing, Delete clears";
         // Opens the chooser again; the next step closes it without a choice.
         EXPECT_TRUE(grid_ui::ClickCell(Grid(modal), 2, kFirstSheet));
       },
       [](HWND chooser) { win32::ui::Close(chooser); },
       [](HWND modal) {
         EXPECT_EQ(Row(modal, 2), (Texts{"A Portrait", "", ""})) << "closed without a choice";
         EXPECT_TRUE(Select(modal, "Grid")) << "the page can always be left";
         Press(modal, IDOK);
       }});
  EXPECT_EQ(chooserTitle, "Border Symbol");
  EXPECT_EQ(seen.libraryPath, "C:\\Libraries\\central.lmc");
  EXPECT_EQ(seen.symbols, 12) << "the symbol source's answer, passed through";
  // One Prepare and GetBorderSymbols pair for each of the two times the chooser opened.
  EXPECT_EQ(source_.calls, (std::vector<kvproject::SymbolSource::Call>{{"Prepare", 0, 0}, {"GetBorderSymbols", 0, 0},
                                                                      {"Prepare", 0, 0}, {"GetBorderSymbols", 0, 0}}));
  ASSERT_EQ(user_.PopupMenus().size(), 1u);
  ASSERT_EQ(user_.PopupMenus()[0].items.size(), 1u);
  EXPECT_EQ(user_.PopupMenus()[0].items[0].text, "Delete");
  ASSERT_EQ(user_.MessageBoxes().size(), 1u) << "choosing marked the page modified";
  EXPECT_EQ(user_.MessageBoxes()[0].caption, "Borders");
  EXPECT_EQ(user_.MessageBoxes()[0].text, "Do you want to save the changes you've made in this page?");
  ASSERT_NE(SavedSheets(), nullptr);
  // Only A Landscape's chosen next-sheet symbol remains, because both B Landscape keys were
  // cleared.
  EXPECT_EQ(*SavedSheets(), (Sheets{{"ASHEETL", "lib:chosen.sym"}})) << "No kept the rows; OK still applied them";
}

TEST_F(BordersPageTest, EnterWithoutACurrentCellAndARightClickOnALabelDoNothing) {
  store_.GetSheets() = {{"ASHEETL1", "lib:first.sym"}, {"10x8SHEET", "lib:ten.sym"}};
  user_.AnswerPopupMenu(ID_DELETE_BORDER_SYMBOL);
  Run({[](HWND modal) {
         // GetCurrentCell returns false before any cell is current, which is the precondition for
         // this Enter press.
         ROWCOL row = 0;
         ROWCOL col = 0;
         ASSERT_FALSE(GridWnd(modal).GetCurrentCell(row, col));
         SetFocus(Grid(modal));  // as the Tab key would, which the driver does not press
         EXPECT_TRUE(win32::ui::PressKey(VK_RETURN));
       },
       [](HWND modal) {
         EXPECT_EQ(win32::GetWindowTextString(modal), "Settings") << "no chooser, the dialog still open";
         // Right-clicks on label cells open no menu, even though a Delete answer is queued.
         EXPECT_TRUE(grid_ui::RightClickCell(Grid(modal), 1, 1));
         EXPECT_TRUE(grid_ui::RightClickCell(Grid(modal), 23, 1));
         ROWCOL row = 0;
         ROWCOL col = 0;
         EXPECT_TRUE(GridWnd(modal).GetCurrentCell(row, col) && row == 23 && col == 1) << "the right button selects";
         EXPECT_EQ(Row(modal, 1), (Texts{"A Landscape", "lib:first.sym", ""}));
         EXPECT_EQ(Row(modal, 23), (Texts{"10x8SHEET", "", "lib:ten.sym"}));
         EXPECT_TRUE(Select(modal, "Grid")) << "the page can be left";
         Press(modal, kCancel);
       }});
  EXPECT_TRUE(user_.PopupMenus().empty());
  EXPECT_TRUE(user_.MessageBoxes().empty()) << "nothing to save";
  EXPECT_TRUE(source_.calls.empty()) << "no chooser was opened";
}

TEST_F(BordersPageTest, AChooserWithoutTheCentralLibraryGetsNoLibraryPath) {
  source_.usesCentralLibrary = false;
  kvreusedialogs::ChooserState seen;
  seen.libraryPath = "unset";
  Run({[](HWND modal) { grid_ui::ClickCell(Grid(modal), 1, kFirstSheet); },
       [&](HWND chooser) {
         seen = *kvreusedialogs::ui::StateOf(chooser);
         win32::ui::Close(chooser);
       },
       [](HWND modal) { Press(modal, kCancel); }});
  // The path was preset to a non-empty value, so an empty path here shows that the chooser was
  // given none.
  EXPECT_EQ(seen.libraryPath, "");
}

TEST_F(BordersPageTest, ACustomSizeInTheUsersUnitBecomesASheetIdInMils) {
  struct Case {
    const char* unit;
    const char* width;
    const char* height;
    const char* sheetId;
  };
  // Worked sizes: 297 mm is 11.693 in, or 11693 mils, and 210 mm gives 8268 after rounding 8267.7.
  // 11 by 8.5 in gives 11000x8500, and 1 by 10000 in, the top of the accepted range, gives
  // 1000x10000000.
  const Case cases[] = {{"mm", "297", "210", "11693x8268SHEET"}, {"in", "11", "8.5", "11000x8500SHEET"},
                        {"in", "1", "10000", "1000x10000000SHEET"}};
  for (const Case& c : cases) {
    // The unit is set per case, and the store is seeded with the id's first-sheet key so the new
    // row shows a symbol that already exists.
    installation_.SetValue("UNIT", c.unit);
    store_.GetSheets() = {{std::string(c.sheetId) + "1", "lib:kept.sym"}};
    std::string units;
    win32::ScriptedDriver user;
    user.Then([](HWND modal) { ASSERT_TRUE(Select(modal, "Borders")); })
        .Then([](HWND modal) { Click(modal, IDC_ADD_CUSTOM); })
        .Then([&](HWND size) {
          units = Text(size, IDC_NEW_SIZE_WIDTH_UNIT) + " " + Text(size, IDC_NEW_SIZE_HEIGHT_UNIT);
          EXPECT_EQ(Text(size, IDC_NEW_SIZE_WIDTH), "1");
          // 0.99 is below the accepted range, so OK brings one message and then the size dialog
          // again, where the next step types the real width.
          win32::ui::Type(Control(size, IDC_NEW_SIZE_WIDTH), "0.99");
          win32::ui::Type(Control(size, IDC_NEW_SIZE_HEIGHT), c.height);
          Press(size, IDOK);
        })
        .Then([&](HWND size) {
          win32::ui::Type(Control(size, IDC_NEW_SIZE_WIDTH), c.width);
          Press(size, IDOK);
        })
        .Then([&](HWND modal) {
          EXPECT_EQ(Row(modal, 23), (Texts{c.sheetId, "lib:kept.sym", ""}))
              << c.unit << ": the store's symbols for the id are shown";
          Press(modal, IDOK);
        });
    installation_.Run(user);
    EXPECT_TRUE(user.Finished());
    // Both unit labels follow UNIT, so mm shows mm and in shows in.
    EXPECT_EQ(units, std::string(c.unit) + " " + c.unit);
    EXPECT_EQ(MessageTexts(user), Texts{"Please enter a number between 1 and 10000."}) << c.unit;
    // OK changed nothing in the store, because the new row only showed the symbol already kept for
    // its id.
    EXPECT_EQ(store_.GetSheets(), (Sheets{{std::string(c.sheetId) + "1", "lib:kept.sym"}}));
  }
}

TEST_F(BordersPageTest, ACancelledNewSizeAddsNothingAndLeavesThePageUnmodified) {
  Run({[](HWND modal) { Click(modal, IDC_ADD_CUSTOM); },
       [](HWND size) { Press(size, IDCANCEL); },
       [](HWND modal) {
         // Only the 22 standard sizes remain.
         EXPECT_EQ(RowCount(Grid(modal)), 22u);
         EXPECT_TRUE(Select(modal, "Grid"));
         Press(modal, kCancel);
       }});
  EXPECT_TRUE(user_.MessageBoxes().empty()) << "nothing to save";
}

TEST_F(BordersPageTest, OnlyCustomRowsAreDeletedAndTheirKeysGoOnApply) {
  store_.GetSheets() = {{"10x8SHEET", "lib:ten.sym"}, {"20x8SHEET1", "lib:twenty.sym"}};
  Run({[](HWND modal) {
         grid_ui::ClickCell(Grid(modal), 1, 1);
         // Delete Custom is enabled only on custom rows, which start at row 23.
         EXPECT_FALSE(Enabled(modal, IDC_DELETE_CUSTOM)) << "a standard row";
         grid_ui::ClickCell(Grid(modal), 23, 1);
         EXPECT_TRUE(Enabled(modal, IDC_DELETE_CUSTOM));
         Click(modal, IDC_DELETE_CUSTOM);
         EXPECT_EQ(Row(modal, 23), (Texts{"20x8SHEET", "lib:twenty.sym", ""})) << "the next row moved up";
         grid_ui::ClickCell(Grid(modal), 23, 1);
         EXPECT_TRUE(Enabled(modal, IDC_DELETE_CUSTOM)) << "still a custom row";
         Press(modal, kApply);
         Press(modal, kCancel);
       }});
  // Apply wrote the file without the deleted row's 10x8SHEET key.
  EXPECT_EQ(*SavedSheets(), (Sheets{{"20x8SHEET1", "lib:twenty.sym"}}));
}

TEST_F(BordersPageTest, PropertiesMergeTheSymbolsAttributesWithTheStoredOnesAndKeepWhatTheUserMade) {
  store_.GetSheets() = {{"ASHEETL", "lib:frame.sym"}};
  // Of these six symbol attributes, UNDEFINED is absent from definitions_.names, and @HIDDEN is
  // defined; neither appears in the grid.
  reader_.symbols[{"lib", "frame"}] = {{"TITLE", "Untitled"}, {"@HIDDEN", "x"}, {"REV", "A"},
                                       {"UNDEFINED", "u"},    {"SIZE", "A"},    {"DRAWN", "nobody"}};
  definitions_.names = {"TITLE", "@HIDDEN", "REV", "SIZE", "DRAWN"};
  // COMPANY and CHECKED exist only among the stored attributes, while REV is also on the symbol.
  store_.GetAttributes() = {{"COMPANY", "Acme"}, {"REV", "A"}, {"CHECKED", ""}};
  store_.SetAttributeLists({{"REV", {"A", "B"}}, {"CHECKED", {"yes", "no"}}, {"SIZE", {"A", "B"}}});
  Texts names;
  Texts values;
  Run({[](HWND modal) { Click(modal, IDC_BORDER_PROPERTIES); },
       [&](HWND dialog) {
         HWND grid = Control(dialog, IDC_BORDER_ATTRIBUTES_GRID);
         for (ROWCOL row = 1; row <= RowCount(grid); ++row) {
           names.push_back(grid_ui::CellText(grid, row, 1));
           values.push_back(grid_ui::CellText(grid, row, 2));
         }
         EXPECT_FALSE(IsWindowVisible(Control(dialog, IDC_ADD_ATTRIBUTE)));
         // COMPANY deleted, CHECKED chosen empty, DRAWN left, REV left, SIZE to B, TITLE typed.
         grid_ui::ClickCell(grid, 2, 1);
         Press(dialog, IDC_DELETE_ATTRIBUTE);
         EXPECT_TRUE(grid_ui::ChooseCellItem(grid, 1, 2, "<Empty>"));
         EXPECT_TRUE(grid_ui::ChooseCellItem(grid, 4, 2, "B"));
         EXPECT_TRUE(grid_ui::TypeIntoCell(grid, 5, 2, "Main"));
         Press(dialog, IDOK);
       },
       [](HWND modal) { Press(modal, IDOK); }});
  // Names come in alphabetical order over the stored and symbol attributes, and the stored empty
  // CHECKED shows as <Empty>.
  EXPECT_EQ(names, (Texts{"CHECKED", "COMPANY", "DRAWN", "REV", "SIZE", "TITLE"}));
  EXPECT_EQ(values, (Texts{"<Empty>", "Acme", "nobody", "A", "A", "Untitled"}));
  // DRAWN, shown from the symbol but never stored or edited, is not kept, whereas REV, which was
  // stored before, is.
  EXPECT_EQ(store_.GetAttributes(), (Attributes{{"CHECKED", ""}, {"REV", "A"}, {"SIZE", "B"}, {"TITLE", "Main"}}));
  EXPECT_EQ(store_.Files()[kBorderFile].attributes, store_.GetAttributes()) << "written with the page";
}

// An empty value its list does not hold is offered as an empty last
// choice, besides "<Empty>"; either stores the empty value.
TEST_F(BordersPageTest, AnEmptyValueTheListLacksIsOfferedAsAnEmptyLastChoice) {
  store_.GetAttributes() = {{"CHECKED", ""}};
  store_.SetAttributeLists({{"CHECKED", {"yes", "no"}}});
  Run({[](HWND modal) { Click(modal, IDC_BORDER_PROPERTIES); },
       [](HWND dialog) {
         HWND grid = Control(dialog, IDC_BORDER_ATTRIBUTES_GRID);
         EXPECT_EQ(grid_ui::CellText(grid, 1, 2), "<Empty>");
         EXPECT_TRUE(grid_ui::ChooseCellItem(grid, 1, 2, "yes"));
         // Choosing the empty last entry, instead of <Empty>, sets the cell text to empty.
         EXPECT_TRUE(grid_ui::ChooseCellItem(grid, 1, 2, ""));
         EXPECT_EQ(grid_ui::CellText(grid, 1, 2), "");
         Press(dialog, IDOK);
       },
       [](HWND modal) { Press(modal, IDOK); }});
  EXPECT_EQ(store_.GetAttributes(), (Attributes{{"CHECKED", ""}}));
}

TEST_F(BordersPageTest, CancelPutsBackThePropertiesButTheLeaveQuestionStillComes) {
  store_.GetAttributes() = {{"COMPANY", "Acme"}};
  user_.AnswerMessageBox(IDNO);
  Run({[](HWND modal) { Click(modal, IDC_BORDER_PROPERTIES); },
       [](HWND dialog) {
         grid_ui::TypeIntoCell(Control(dialog, IDC_BORDER_ATTRIBUTES_GRID), 1, 2, "Other");
         Press(dialog, IDOK);
       },
       [&](HWND modal) {
         // The Properties OK writes to the store at once, before the settings dialog ends.
         EXPECT_EQ(store_.GetAttributes(), (Attributes{{"COMPANY", "Other"}})) << "in the store at once";
         Click(modal, IDC_BORDER_PROPERTIES);
       },
       [](HWND dialog) { Press(dialog, IDCANCEL); },
       [](HWND modal) {
         EXPECT_TRUE(Select(modal, "Grid"));
         Press(modal, kCancel);
       }});
  ASSERT_EQ(user_.MessageBoxes().size(), 1u) << "a cancelled Properties still marks the page";
  EXPECT_EQ(user_.MessageBoxes()[0].caption, "Borders");
  EXPECT_EQ(store_.GetAttributes(), (Attributes{{"COMPANY", "Acme"}})) << "the settings' Cancel puts it back";
  // Nothing reached the border file after the settings dialog's Cancel.
  EXPECT_EQ(SavedSheets(), nullptr);
}

}  // namespace
}  // namespace pages_test

namespace pages_test {
namespace {

// The page's dialogs and its grid's menu in both languages, with the same
// controls and commands.
TEST(BordersTemplates, TheJapaneseDialogsAndMenuHaveTheEnglishOnesIds) {
  // Finds the module holding the settings resources from the address of one of its functions.
  HINSTANCE library = win32::ModuleOf(reinterpret_cast<const void*>(&toplevelsettings::getTopLevelSettingsProvider));
  // Collects item ids in template order, so the comparison also checks their order.
  const auto ids = [](const win32::DialogTemplate* dialog) {
    std::vector<int> found;
    for (const win32::DialogItemTemplate& item : dialog->items) found.push_back(item.id);
    return found;
  };
  for (UINT id : {IDD_BORDERS, IDD_NEW_SIZE, IDD_BORDER_PROPERTIES, IDD_NEW_PROPERTY}) {
    const win32::DialogTemplate* english = win32::FindDialogTemplate(library, id, kEnglish);
    const win32::DialogTemplate* japanese = win32::FindDialogTemplate(library, id, kJapanese);
    ASSERT_NE(english, nullptr) << id;
    ASSERT_NE(japanese, nullptr) << id;
    EXPECT_EQ(ids(english), ids(japanese)) << id;
    // Captions are compared only as present or absent, since their text differs by language.
    EXPECT_EQ(english->caption.empty(), japanese->caption.empty()) << id;
  }
  const win32::MenuResource* english = win32::FindMenuResource(library, IDR_BORDER_SYMBOL_MENU, kEnglish);
  const win32::MenuResource* japanese = win32::FindMenuResource(library, IDR_BORDER_SYMBOL_MENU, kJapanese);
  ASSERT_NE(english, nullptr);
  ASSERT_NE(japanese, nullptr);
  // In both languages, the first item of the menu's first popup must be the Delete command.
  EXPECT_EQ(english->items.at(0).items.at(0).id, ID_DELETE_BORDER_SYMBOL);
  EXPECT_EQ(japanese->items.at(0).items.at(0).id, ID_DELETE_BORDER_SYMBOL);
  EXPECT_EQ(japanese->items.at(0).items.at(0).text, "削除");
}

}  // namespace
}  // namespace pages_test
