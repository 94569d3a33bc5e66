// The Special Components page through the settings dialog, as a user works
// with it: kinds chosen in the kind box, names edited in the list editor or
// picked through the central-library chooser, and the lists the project's
// special-components store holds afterwards.
#include <gtest/gtest.h>
#include <kvproject/ComponentKindsStore.h>
#include <kvproject/ProjectData.h>
#include <kvproject/SymbolSource.h>
#include <kvreusedialogs/CentralLibraryDialog.h>
#include <kvsettings/UpdateHost.h>
#include <kvsettings/Updater.h>
#include <objectivetoolkit/editor_ui.h>
#include <objectivetoolkit/listboxeditor.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ScopedThreadLocale.h"
#include "SettingsDialogUser.h"
#include "SettingsInstallation.h"
#include "resource.h"

namespace {

using namespace kvtest;
namespace lbe = objectivetoolkit::ui;
using Step = std::function<void(HWND)>;
using Symbols = ISpecialComponentsStore::Symbols;
using Names = std::vector<std::string>;
using Calls = std::vector<kvproject::SymbolSource::Call>;

// Tree label of the page under test in English; the Japanese label comes with the Japanese cases.
constexpr const char* kPage = "Special Components";
// A second page, so that tests can leave the page under test and come back to it.
constexpr const char* kOtherPage = "Net Name Delimiter";
// The special-components file the project names in SetUp; Saved() looks for the lists the store
// wrote under this name.
constexpr const char* kFile = "C:\\Designs\\special.ini";
// The question asked when a changed page is left; the refused-save test expects it too.
constexpr const char* kQuestion = "Do you want to save the changes you've made in this page?";

HWND Names_(HWND modal) { return Control(modal, IDC_COMPONENT_SYMBOLS); }
// The names as the list shows them now, for the kind chosen in the kind box.
Names Shown(HWND modal) { return ListItems(modal, IDC_COMPONENT_SYMBOLS); }
// Returns false when the kind box has no item with that text, so callers assert on it.
bool ChooseKind(HWND modal, const std::string& kind) {
  return win32::ui::ChooseComboItem(Control(modal, IDC_COMPONENT_KIND), kind);
}
// The user adds a name with the New button, typing it in place.
void AddName(HWND modal, const std::string& name) {
  // These are ASSERTs in a void helper: a failure returns from AddName only, and the step that
  // called it carries on.
  ASSERT_TRUE(lbe::PressButton(Names_(modal), LBE_ID_NEW));
  ASSERT_TRUE(lbe::TypeInPlace(Names_(modal), name));
  ASSERT_TRUE(win32::ui::PressKey(VK_RETURN));
}

// Every kind, as the page writes them: those not given are empty.
Symbols AllKinds(const Symbols& given) {
  Symbols all;
  // Kinds run from 0 to 10, the eleven entries of the kind box in order, so 9 is Power and 10
  // Ground; given {0, 9, 10}, the keys 1 to 8 hold empty lists.
  for (int kind = 0; kind <= 10; ++kind) all[kind] = given.contains(kind) ? given.at(kind) : Names{};
  return all;
}

// Whether the page counted as changed at each OK or Apply.
class ChangedPages : public kvsettings::IUpdater {
 public:
  // One entry per update call, in order, so a test can tell which OK or Apply saw the page as
  // changed.
  void update(kvsettings::IUpdateHost* host) override { seen.push_back(host->isChanged(kPage)); }
  std::vector<bool> seen;
};

class ComponentKindsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation_.WritePageList(PageEntry(kPage, "Special Components", "internal") +
                                PageEntry(kOtherPage, "NetNameDelimiter", "internal"));
    kvsettings::CProjectConfiguration& context = installation_.Context();
    // The page reaches the project, the store and the symbol source through this context, so these
    // members must outlive every Run.
    context.project = &project_;
    context.specialComponents = &store_;
    context.symbolSource = &source_;
    // The project names kFile; tests that set another value model the project switching files
    // while the dialog is open.
    project_.SetProjectValue("DesignInfo", "PinComponents", kFile);
    // The chooser test expects this path in the chooser's state when the symbol source uses the
    // central library.
    project_.centralLibraryPath = "C:\\Libraries\\central.lmc";
    // The store starts with kind 0 (Port IN) and kind 9 (Power) only; tests compare against
    // kStored to see that nothing was added.
    store_.GetSymbols() = kStored;
  }

  // Opens the page and takes the steps; the last one ends the dialog.
  int Run(const std::vector<Step>& steps) {
    // Selecting the page is always the first step, so the steps a test gives start on a shown
    // page.
    user_.Then([](HWND modal) { ASSERT_TRUE(Select(modal, kPage)); });
    for (const Step& step : steps) user_.Then(step);
    // changed_ is passed as the updater, so every update the dialog sends on OK or Apply is
    // recorded.
    int result = installation_.Run(user_, &changed_);
    // A step left over means the dialog ended before the script did.
    EXPECT_TRUE(user_.Finished()) << "every step was taken";
    return result;
  }

  const Symbols* Saved() {
    auto file = store_.Files().find(kFile);
    // Null when the store wrote nothing under kFile; the pointer goes into the store's map, so it
    // is looked up again after each Run rather than kept.
    return file == store_.Files().end() ? nullptr : &file->second;
  }

  const Symbols kStored = {{0, {"lib:in.1", "lib:in.2"}}, {9, {"lib:vcc.1"}}};
  ScopedThreadLocale english_{kEnglish};
  kvproject::ProjectData project_{"C:\\Designs\\demo.prj"};
  kvproject::SpecialComponentsStore store_;
  kvproject::SymbolSource source_;
  SettingsInstallation installation_;
  // Each step receives the window that is up when its turn comes: the settings dialog, or a
  // chooser it opened.
  win32::ScriptedDriver user_;
  ChangedPages changed_;
};

TEST_F(ComponentKindsPageTest, EditsOfEveryKindAreKeptAcrossKindsAndWrittenOnOk) {
  Run({[](HWND modal) {
         // The kind box lists the eleven kinds in the order of their numbers; AllKinds relies on
         // this order.
         EXPECT_EQ(ComboItems(modal, IDC_COMPONENT_KIND),
                   (Names{"Port IN", "Port OUT", "Port BI", "Port TRI", "Port ANALOG", "Port OCL", "Port OEM",
                          "OnSheet", "OffSheet", "Power", "Ground"}));
         EXPECT_EQ(ComboSelection(modal, IDC_COMPONENT_KIND), "Port IN");
         EXPECT_EQ(Shown(modal), (Names{"lib:in.1", "lib:in.2"}));
         AddName(modal, "lib:in.3");
         ASSERT_TRUE(ChooseKind(modal, "Power"));
         EXPECT_EQ(Shown(modal), (Names{"lib:vcc.1"}));
         // Starts editing the first Power name; the typing over it happens in the next step.
         ASSERT_TRUE(lbe::EditItem(Names_(modal), 0));
       },
       [this](HWND modal) {
         ASSERT_TRUE(lbe::TypeInPlace(Names_(modal), "lib:vdd.1"));
         ASSERT_TRUE(win32::ui::PressKey(VK_RETURN));
         ASSERT_TRUE(ChooseKind(modal, "Ground"));
         EXPECT_EQ(Shown(modal), Names{});
         AddName(modal, "lib:gnd.1");
         ASSERT_TRUE(ChooseKind(modal, "Port IN"));
         // Three names where the store holds two: the page keeps each kind's list while other
         // kinds are shown.
         EXPECT_EQ(Shown(modal), (Names{"lib:in.1", "lib:in.2", "lib:in.3"})) << "the edits of the kind left behind";
         ASSERT_TRUE(win32::ui::ChooseListItem(Names_(modal), 0));
         // Deleting row 0 drops lib:in.1, leaving lib:in.2 and lib:in.3; row 1 is then lib:in.3,
         // which Up moves to the top.
         ASSERT_TRUE(lbe::PressButton(Names_(modal), LBE_ID_DELETE));
         ASSERT_TRUE(win32::ui::ChooseListItem(Names_(modal), 1));
         ASSERT_TRUE(lbe::PressButton(Names_(modal), LBE_ID_UP));
         EXPECT_EQ(Shown(modal), (Names{"lib:in.3", "lib:in.2"}));
         EXPECT_TRUE(store_.Files().empty()) << "nothing is written before OK";
         Press(modal, kOk);
       }});
  // OK writes all eleven kinds, empty ones included, with the Power name replaced in place rather
  // than added.
  const Symbols expected = AllKinds({{0, {"lib:in.3", "lib:in.2"}}, {9, {"lib:vdd.1"}}, {10, {"lib:gnd.1"}}});
  ASSERT_NE(Saved(), nullptr);
  EXPECT_EQ(*Saved(), expected);
  // The store's lists in memory follow the written file.
  EXPECT_EQ(store_.GetSymbols(), expected);
  EXPECT_EQ(changed_.seen, std::vector<bool>{true});
}

TEST_F(ComponentKindsPageTest, CancelLeavesTheStoreAsItWas) {
  Run({[](HWND modal) {
         AddName(modal, "lib:in.3");
         ASSERT_TRUE(ChooseKind(modal, "Power"));
         // Row 0 of Power is lib:vcc.1; the next step deletes it with the keyboard.
         ASSERT_TRUE(win32::ui::ClickListItem(Names_(modal), 0));
       },
       [](HWND) { ASSERT_TRUE(win32::ui::PressKey(VK_DELETE)); },
       [](HWND modal) {
         EXPECT_EQ(Shown(modal), Names{}) << "the Delete key";
         Press(modal, kCancel);
       }});
  EXPECT_TRUE(store_.Files().empty());
  EXPECT_EQ(store_.GetSymbols(), kStored) << "reading the lists adds no kinds to the store";
  // Cancel discards the edits without the save question.
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

// Each kind asks the symbol source for its own symbols under its own title;
// the chooser's answers pass through the feed unchanged.
TEST_F(ComponentKindsPageTest, TheChooserOffersTheSymbolsOfTheKindShown) {
  struct Case {
    const char* kind;
    const char* title;
    const char* operation;
  };
  const Case cases[] = {{"Port IN", "Port IN", "GetPortSymbols"},
                        {"Port OUT", "Port OUT", "GetPortSymbols"},
                        {"Port BI", "Port BI", "GetPortSymbols"},
                        {"Port TRI", "Port TRI", "GetPortSymbols"},
                        {"Port ANALOG", "Port ANALOG", "GetPortSymbols"},
                        {"Port OCL", "Port OCL", "GetPortSymbols"},
                        {"Port OEM", "Port OEM", "GetPortSymbols"},
                        {"OnSheet", "On Sheet Symbol", "GetOnSheetSymbols"},
                        {"OffSheet", "Off Sheet Symbol", "GetOffSheetSymbols"},
                        {"Power", "Power Symbol", "GetPowerSymbols"},
                        {"Ground", "Ground Symbol", "GetGroundSymbols"}};
  // Each operation returns a different number, so the symbols a chooser received name the
  // operation that fed it; Prepare's 3 is checked on its own.
  source_.results = {{"Prepare", 3}, {"GetPortSymbols", 10}, {"GetOnSheetSymbols", 11}, {"GetOffSheetSymbols", 12},
                     {"GetPowerSymbols", 13}, {"GetGroundSymbols", 14}};
  std::vector<Step> steps;
  Names titles;
  std::vector<kvreusedialogs::ChooserState> seen;
  for (const Case& c : cases) {
    // cases outlives Run, so the reference c stays valid while the steps run.
    steps.push_back([&c](HWND modal) {
      ASSERT_TRUE(ChooseKind(modal, c.kind));
      // The chooser is opened from a new, empty row.
      ASSERT_TRUE(lbe::PressButton(Names_(modal), LBE_ID_NEW));
      ASSERT_TRUE(lbe::Browse(Names_(modal)));
    });
    steps.push_back([&](HWND chooser) {
      titles.push_back(win32::GetWindowTextString(chooser));
      seen.push_back(*kvreusedialogs::ui::StateOf(chooser));
      // Closing the chooser without a choice leaves the new row empty.
      win32::ui::Close(chooser);
    });
  }
  steps.push_back([](HWND modal) { Press(modal, kOk); });
  Run(steps);

  Calls expected;
  for (const Case& c : cases) {
    // Each chooser opening makes two calls, Prepare and then the kind's own operation, so eleven
    // kinds give 22 calls.
    expected.push_back({"Prepare", 0, 0});
    expected.push_back({c.operation, 0, 0});
  }
  EXPECT_EQ(source_.calls, expected);
  ASSERT_EQ(titles.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(titles[i], cases[i].title);
    EXPECT_EQ(seen[i].prepared, 3);
    // results maps the operation to its number, so this checks that the chooser got exactly what
    // the source returned.
    EXPECT_EQ(seen[i].symbols, source_.results[cases[i].operation]) << cases[i].kind;
    EXPECT_EQ(seen[i].libraryPath, "C:\\Libraries\\central.lmc");
  }
  EXPECT_TRUE(store_.Files().empty()) << "closed choosers and dropped new items change nothing";
}

TEST_F(ComponentKindsPageTest, APickedNameGoesAboveTheNameBeingEditedAndAnEmptyChoiceChangesNothing) {
  // Without the central library the chooser's library path is empty, as checked after Run.
  source_.usesCentralLibrary = false;
  // A value the chooser cannot report, so an empty result shows its state was read.
  std::string libraryPath = "unset";
  Run({[](HWND modal) {
         ASSERT_TRUE(ChooseKind(modal, "Power"));
         // Edits lib:vcc.1, the only Power name; the next step browses from that edit.
         ASSERT_TRUE(lbe::EditItem(Names_(modal), 0));
       },
       [](HWND modal) { ASSERT_TRUE(lbe::Browse(Names_(modal))); },
       [&](HWND chooser) {
         libraryPath = kvreusedialogs::ui::StateOf(chooser)->libraryPath;
         EXPECT_TRUE(kvreusedialogs::ui::ChooseSymbol(chooser, "lib:vcc.2"));
       },
       [](HWND modal) {
         // The picked lib:vcc.2 is inserted above the row being edited, and lib:vcc.1 stays.
         EXPECT_EQ(Shown(modal), (Names{"lib:vcc.2", "lib:vcc.1"}));
         EXPECT_EQ(lbe::InPlaceEditOf(Names_(modal)), nullptr) << "browsing ends the editing";
         // A second new row, whose chooser returns an empty name.
         ASSERT_TRUE(lbe::PressButton(Names_(modal), LBE_ID_NEW));
         ASSERT_TRUE(lbe::Browse(Names_(modal)));
       },
       [](HWND chooser) { EXPECT_TRUE(kvreusedialogs::ui::ChooseSymbol(chooser, "")); },
       [](HWND modal) {
         EXPECT_EQ(Shown(modal), (Names{"lib:vcc.2", "lib:vcc.1"})) << "nothing chosen: no new name";
         Press(modal, kOk);
       }});
  EXPECT_EQ(libraryPath, "") << "a symbol source without the central library";
  ASSERT_NE(Saved(), nullptr);
  EXPECT_EQ(Saved()->at(9), (Names{"lib:vcc.2", "lib:vcc.1"}));
}

// Yes writes the lists; No shows the store's lists again, and OK then
// writes nothing, since nothing changed.
TEST_F(ComponentKindsPageTest, LeavingAChangedPageAsksToSave) {
  struct Case {
    int answer;
    Names shownAfter;
    bool written;
  };
  const Case cases[] = {{IDYES, {"lib:in.1", "lib:in.2", "lib:in.3"}, true}, {IDNO, {"lib:in.1", "lib:in.2"}, false}};
  for (const Case& c : cases) {
    // Names the case in any failure, since both cases run in one test.
    SCOPED_TRACE(c.answer == IDYES ? "Yes" : "No");
    // Both iterations share the fixture, so the store, the written files, the updates seen and the
    // driver's script are reset each time.
    store_.GetSymbols() = kStored;
    store_.Files().clear();
    changed_.seen.clear();
    user_ = win32::ScriptedDriver();
    // The one message box of this case gets this answer.
    user_.AnswerMessageBox(c.answer);
    Names shown;
    Run({[](HWND modal) {
           EXPECT_TRUE(Select(modal, kOtherPage)) << "an unchanged page is left without a question";
           EXPECT_TRUE(Select(modal, kPage));
           AddName(modal, "lib:in.3");
           EXPECT_TRUE(Select(modal, kOtherPage)) << "the page can always be left";
           EXPECT_TRUE(Select(modal, kPage));
         },
         [&](HWND modal) {
           shown = Shown(modal);
           Press(modal, kOk);
         }});
    // Only the second leaving asks, since only then was the page changed.
    ASSERT_EQ(user_.MessageBoxes().size(), 1u);
    EXPECT_EQ(user_.MessageBoxes()[0].caption, "Project Settings");
    EXPECT_EQ(user_.MessageBoxes()[0].text, kQuestion);
    EXPECT_EQ(shown, c.shownAfter);
    EXPECT_EQ(Saved() != nullptr, c.written);
    // After Yes the store holds the three names; after No it still holds the two it had.
    EXPECT_EQ(store_.GetSymbols().at(0), c.shownAfter);
    EXPECT_EQ(changed_.seen, std::vector<bool>{false}) << "at OK the lists equal the store's";
  }
}

// Once applied, the lists count as saved: a second Apply writes nothing and
// reports no change, and leaving asks nothing.
TEST_F(ComponentKindsPageTest, AnAppliedPageIsNoLongerChanged) {
  Run({[](HWND modal) {
         AddName(modal, "lib:in.3");
         // This Apply writes the three names and sends the first update.
         Press(modal, kApply);
       },
       [&](HWND modal) {
         ASSERT_NE(Saved(), nullptr);
         EXPECT_EQ(Saved()->at(0), (Names{"lib:in.1", "lib:in.2", "lib:in.3"}));
         // Cleared so that a second write, if any, would show in Saved().
         store_.Files().clear();
         Press(modal, kApply);
       },
       [&](HWND modal) {
         EXPECT_EQ(Saved(), nullptr) << "nothing changed since the last Apply";
         EXPECT_TRUE(Select(modal, kOtherPage));
         Press(modal, kOk);
       }});
  EXPECT_TRUE(user_.MessageBoxes().empty());
  // True at the first Apply, false at the second Apply and at OK.
  EXPECT_EQ(changed_.seen, (std::vector<bool>{true, false, false}));
}

// The page reads the lists of the file the project names when it is shown:
// a file changed meanwhile (the Central Library page reloads the store)
// drops the lists of the old one, and an apply never writes them over it.
TEST_F(ComponentKindsPageTest, ShowingThePageAfterTheFileChangedShowsTheNewLists) {
  // Leaves the page, so the next Select shows it afresh.
  Run({[](HWND modal) { EXPECT_TRUE(Select(modal, kOtherPage)); },
       [&](HWND modal) {
         project_.SetProjectValue("DesignInfo", "PinComponents", "C:\\Designs\\other.ini");
         // The store now holds the other file's lists, as if reloaded.
         store_.GetSymbols() = {{0, {"lib:other.1"}}};
         EXPECT_TRUE(Select(modal, kPage));
         EXPECT_EQ(Shown(modal), Names{"lib:other.1"});
         Press(modal, kOk);
       }});
  // The page was not edited, so OK writes nothing.
  EXPECT_TRUE(store_.Files().empty());
}

// Lists edited while the project came to name another file are neither
// written over that file nor dropped: OK fails and tells the user why in
// their language, the edits stay, and once the project names their file
// again OK writes them.
struct FileChangedCase {
  // The locale the dialog runs in; title is the page's tree label in it and told the one message
  // expected.
  LANGID language;
  const char* title;
  const char* told;
};

class ListsEditedWhileTheFileChanged : public ComponentKindsPageTest,
                                       public ::testing::WithParamInterface<FileChangedCase> {};

TEST_P(ListsEditedWhileTheFileChanged, AreKeptAndTheUserIsTold) {
  const FileChangedCase& c = GetParam();
  // Overrides the fixture's English locale for this test only.
  ScopedThreadLocale language{c.language};
  // The steps are built here rather than through Run, because the page's title depends on the
  // language.
  user_.Then([&](HWND modal) { ASSERT_TRUE(Select(modal, c.title)); })
      .Then([](HWND modal) { AddName(modal, "lib:in.3"); })
      .Then([this](HWND modal) {
        project_.SetProjectValue("DesignInfo", "PinComponents", "C:\\Designs\\other.ini");
        // This OK fails and the dialog stays open, so the list can still be read after it.
        Press(modal, kOk);
        EXPECT_EQ(Shown(modal), (Names{"lib:in.1", "lib:in.2", "lib:in.3"}));
        EXPECT_TRUE(store_.Files().empty());
        // Naming kFile again lets the second OK write the kept edits and close the dialog.
        project_.SetProjectValue("DesignInfo", "PinComponents", kFile);
        Press(modal, kOk);
      });
  // 1 is the result of the successful second OK.
  EXPECT_EQ(installation_.Run(user_), 1);
  EXPECT_EQ(MessageTexts(user_), std::vector<std::string>{c.told});
  ASSERT_NE(Saved(), nullptr);
  EXPECT_EQ(Saved()->at(0), (Names{"lib:in.1", "lib:in.2", "lib:in.3"}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ListsEditedWhileTheFileChanged,
    ::testing::Values(
        FileChangedCase{kEnglish, kPage,
                        "The project now names another special components file than the one these lists were loaded "
                        "from, so they were not saved. To save them, name that file again; to discard them, leave the "
                        "page without saving."},
        FileChangedCase{kJapanese, "特殊コンポーネント",
                        "これらのリストの読み込み後にプロジェクトの特殊コンポーネント ファイルが変更されたため、"
                        "保存されませんでした。保存するには元のファイルを再度指定し、破棄するには保存せずにこのページを"
                        "離れてください。"}));

// A store that cannot write its file.
class RefusingStore : public kvproject::SpecialComponentsStore {
 public:
  // Every save fails, whatever file is named.
  bool Save(const std::string&) override { return false; }
};

TEST_F(ComponentKindsPageTest, AListTheStoreRefusesToWriteFailsTheApplyAndStaysChanged) {
  // The refusing store lives until the test ends and replaces store_ in the context, so Saved(),
  // which reads store_, is not used here.
  RefusingStore refusing;
  refusing.GetSymbols() = kStored;
  installation_.Context().specialComponents = &refusing;
  // No answers the question asked when the still-changed page is left.
  user_.AnswerMessageBox(IDNO);
  int result = Run({[](HWND modal) {
                      AddName(modal, "lib:in.3");
                      Press(modal, kApply);
                    },
                    [](HWND modal) {
                      EXPECT_TRUE(Select(modal, kOtherPage));
                      Press(modal, kCancel);
                    }});
  EXPECT_EQ(result, 0) << "the apply failed";
  EXPECT_EQ(MessageTexts(user_), std::vector<std::string>{kQuestion}) << "still changed after the failed apply";
  EXPECT_TRUE(changed_.seen.empty()) << "no updater hears of a failed apply";
}

// Without a special-components file the page still shows the store's lists,
// and a kind change keeps them.
TEST_F(ComponentKindsPageTest, AProjectWithoutTheFileShowsTheStoresLists) {
  project_.SetProjectValue("DesignInfo", "PinComponents", "");
  Run({[](HWND modal) {
    EXPECT_EQ(Shown(modal), (Names{"lib:in.1", "lib:in.2"}));
    ASSERT_TRUE(ChooseKind(modal, "Power"));
    // Switching away and back keeps the lists even with no file to read them from.
    ASSERT_TRUE(ChooseKind(modal, "Port IN"));
    EXPECT_EQ(Shown(modal), (Names{"lib:in.1", "lib:in.2"}));
    Press(modal, kOk);
  }});
  // OK with unedited lists leaves the store as it was.
  EXPECT_EQ(store_.GetSymbols(), kStored);
}

TEST_F(ComponentKindsPageTest, ThePageExistsOnlyWithAProjectOpen) {
  installation_.WritePageList(PageEntry(kPage, "Special Components", "internal") + PageEntry("PCB", "PCB", "internal"));
  std::vector<Names> trees;
  // One run with a project path and one with an empty path.
  for (const char* path : {"C:\\Designs\\demo.prj", ""}) {
    project_.projectPath = path;
    // A fresh driver per run, since each run uses up its own script.
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      trees.push_back(TreeLines(Tree(modal)));
      Press(modal, kCancel);
    });
    installation_.Run(user);
  }
  EXPECT_EQ(trees, (std::vector<Names>{{kPage, "PCB"}, {"PCB"}}));
}

// The Japanese page, under its Japanese title, has the same controls; the
// kinds keep their names.
TEST_F(ComponentKindsPageTest, TheJapanesePageWorksTheSame) {
  ScopedThreadLocale japanese{kJapanese};
  user_.Then([](HWND modal) {
    ASSERT_TRUE(Select(modal, "特殊コンポーネント"));
    // The kind box keeps the English kind names in the Japanese dialog.
    EXPECT_EQ(ComboSelection(modal, IDC_COMPONENT_KIND), "Port IN");
    EXPECT_EQ(Shown(modal), (Names{"lib:in.1", "lib:in.2"}));
    Press(modal, kCancel);
  });
  installation_.Run(user_);
  EXPECT_TRUE(user_.Finished());
}

}  // namespace
