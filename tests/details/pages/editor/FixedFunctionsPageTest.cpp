/*
 * Checks the Fixed Functions page, which edits the project's list of fixed function names in a
 * list box editor. The fixture points the installation's context at a project holding GND and VCC.
 * The steps add, edit or delete names; Apply, OK, Cancel or a page switch then decides whether the
 * list is written. ProjectWatcher, passed to Run, is an updater that logs on each update whether
 * the page counted as changed and what the project held. The project can also be made to refuse
 * the list; the last tests use this to check that the edits stay and the user is told.
 */
#include <kvproject/ProjectData.h>
#include <kvsettings/UpdateHost.h>
#include <kvsettings/Updater.h>
#include <objectivetoolkit/editor_ui.h>
#include <objectivetoolkit/listboxeditor.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

namespace lbe = objectivetoolkit::ui;

// What each update saw: whether the page counted as changed, and what the
// project held by then.
class ProjectWatcher : public kvsettings::IUpdater {
 public:
  // Holds a reference, so the project must outlive the watcher.
  explicit ProjectWatcher(kvproject::ProjectData& project) : project_(project) {}
  void update(kvsettings::IUpdateHost* host) override {
    // The two vectors grow together, one entry per update, in the order the updates arrive.
    changed.push_back(host->isChanged("Fixed Functions"));
    seen.push_back(project_.fixedFunctions);
  }
  std::vector<bool> changed;
  std::vector<Texts> seen;

 private:
  kvproject::ProjectData& project_;
};

HWND List(HWND modal) { return Control(modal, IDC_FIXED_FUNCTION_LIST); }

using Step = std::function<void(HWND)>;

// Typing a name into a new item; Enter is handled once the step is over.
Step Add(const std::string& name) {
  // ASSERT failures return from this step only; callers check the list in a later step, once Enter
  // has taken effect.
  return [name](HWND modal) {
    ASSERT_TRUE(lbe::PressButton(List(modal), LBE_ID_NEW));
    ASSERT_TRUE(lbe::TypeInPlace(List(modal), name));
    ASSERT_TRUE(win32::ui::PressKey(VK_RETURN));
  };
}

class FixedFunctionsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation_.WritePageList(Entry("Fixed Functions", "Fixed Functions") + Entry("Grid", "Grid"));
    // The page reads and writes project_ through this context.
    installation_.Context().project = &project_;
    project_.fixedFunctions = {"GND", "VCC"};
  }

  // Opens the page and takes the steps; the last one ends the dialog.
  int Run(const std::vector<Step>& steps) {
    user_.Then([](HWND modal) { Select(modal, "Fixed Functions"); });
    for (const Step& step : steps) user_.Then(step);
    // Passing watcher_ makes it receive the updates; in these tests Run returns 1 after OK and 0
    // after Cancel.
    return installation_.Run(user_, &watcher_);
  }

  // project_ is declared before watcher_, so the watcher binds to a project that is already built.
  kvproject::ProjectData project_{"C:\\Designs\\demo.prj"};
  ProjectWatcher watcher_{project_};
  PageInstallation installation_;
  win32::ScriptedDriver user_;
};

TEST_F(FixedFunctionsPageTest, ApplyStoresTheEditsAndTellsTheUpdatersBeforeTheDialogDoes) {
  std::size_t updatesAfterFirstApply = 0;
  Run({[](HWND modal) { EXPECT_EQ(ListItems(modal, IDC_FIXED_FUNCTION_LIST), (Texts{"GND", "VCC"})); }, Add("CLK"),
       [&](HWND modal) {
         EXPECT_EQ(ListItems(modal, IDC_FIXED_FUNCTION_LIST), (Texts{"GND", "VCC", "CLK"}));
         Press(modal, kApply);
         // Taken between the two Applies, so it counts only the updates of the first Apply.
         updatesAfterFirstApply = watcher_.changed.size();
         Press(modal, kApply);  // nothing edited since: nothing written, no update of its own
         Press(modal, kCancel);
       }});
  EXPECT_EQ(project_.fixedFunctions, (Texts{"GND", "VCC", "CLK"}));
  EXPECT_EQ(project_.fixedFunctionWrites, 1);
  // The first Apply brings two updates and Cancel brings one more, three in all; the second Apply
  // adds none.
  EXPECT_EQ(updatesAfterFirstApply, 2u);
  EXPECT_EQ(watcher_.changed.size(), 3u);
  EXPECT_EQ(watcher_.seen.front(), (Texts{"GND", "VCC", "CLK"})) << "the project held the list when it was told";
  EXPECT_FALSE(watcher_.changed.front()) << "the page is no longer modified when the updaters hear of it";
}

TEST_F(FixedFunctionsPageTest, OkStoresTheEditsAndLeavesTheTellingToTheDialog) {
  // After OK, only one update reaches the watcher.
  EXPECT_EQ(Run({Add("CLK"), [](HWND modal) { Press(modal, kOk); }}), 1);
  EXPECT_EQ(project_.fixedFunctions, (Texts{"GND", "VCC", "CLK"}));
  EXPECT_EQ(watcher_.changed.size(), 1u);
}

TEST_F(FixedFunctionsPageTest, EmptyAndRepeatedNamesAreRefusedSilently) {
  Run({Add("gnd"),
       [](HWND modal) {
         EXPECT_EQ(ListItems(modal, IDC_FIXED_FUNCTION_LIST), (Texts{"GND", "VCC"})) << "a name differing only in case";
         // Starts editing item 1, VCC; the next step empties it.
         ASSERT_TRUE(lbe::EditItem(List(modal), 1));
       },
       [](HWND modal) {
         ASSERT_TRUE(lbe::TypeInPlace(List(modal), ""));
         ASSERT_TRUE(win32::ui::PressKey(VK_RETURN));
       },
       [](HWND modal) {
         EXPECT_EQ(ListItems(modal, IDC_FIXED_FUNCTION_LIST), (Texts{"GND", "VCC"})) << "an emptied name gets its old text back";
         Press(modal, kOk);
       }});
  // Nothing was accepted, so the project is never written.
  EXPECT_EQ(project_.fixedFunctionWrites, 0);
  EXPECT_TRUE(user_.MessageBoxes().empty());
}

TEST_F(FixedFunctionsPageTest, DeletingEveryNameStoresAnEmptyList) {
  Run({[](HWND modal) {
    // Deleting item 0 twice removes both names.
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(win32::ui::ChooseListItem(List(modal), 0));
      ASSERT_TRUE(lbe::PressButton(List(modal), LBE_ID_DELETE));
    }
    Press(modal, kApply);
    Press(modal, kCancel);
  }});
  EXPECT_EQ(project_.fixedFunctionWrites, 1);
  EXPECT_TRUE(project_.fixedFunctions.empty());
}

TEST_F(FixedFunctionsPageTest, LeavingWithEditsAsksAndShowsWhatTheProjectHolds) {
  struct Case {
    int answer;
    Texts held;
    std::size_t updates;  // before the dialog's own on Cancel: none
  };
  // No discards the added CLK on leaving the page; Yes saves it and brings one update.
  for (const Case& c : {Case{IDNO, {"GND", "VCC"}, 0}, Case{IDYES, {"GND", "VCC", "CLK"}, 1}}) {
    // The fixture is shared by both cases, so the list, watcher and driver are reset each time.
    project_.fixedFunctions = {"GND", "VCC"};
    watcher_.changed.clear();
    user_ = win32::ScriptedDriver();
    user_.AnswerMessageBox(c.answer);
    Run({Add("CLK"), [](HWND modal) { Select(modal, "Grid"); }, [](HWND modal) { Select(modal, "Fixed Functions"); },
         [&](HWND modal) {
           EXPECT_EQ(ListItems(modal, IDC_FIXED_FUNCTION_LIST), c.held);
           Press(modal, kCancel);
         }});
    EXPECT_EQ(project_.fixedFunctions, c.held);
    EXPECT_EQ(watcher_.changed.size(), c.updates);
    ASSERT_EQ(user_.MessageBoxes().size(), 1u);
    EXPECT_EQ(user_.MessageBoxes().front().text, "Do you want to save the changes you've made in this page?");
    EXPECT_EQ(user_.MessageBoxes().front().caption, "Project Settings");
  }
}

// Neither Apply nor OK counts when the project refused the list: the
// dialog stays open with the edits, and the user's Cancel ends it.
TEST_F(FixedFunctionsPageTest, AListTheProjectRefusedIsNotReportedAsSaved) {
  // Every write the page tries is refused but still counted.
  project_.refuseFixedFunctions = true;
  for (int button : {kApply, kOk}) {
    project_.fixedFunctionWrites = 0;
    user_ = win32::ScriptedDriver();
    EXPECT_EQ(Run({Add("CLK"),
                   [button](HWND modal) {
                     Press(modal, button);
                     EXPECT_EQ(ListItems(modal, IDC_FIXED_FUNCTION_LIST), (Texts{"GND", "VCC", "CLK"}))
                         << "the edits stay";
                     Press(modal, kCancel);
                   }}),
              0)
        << "button " << button;
    // Exactly one write was tried per button, and the project keeps its old list.
    EXPECT_EQ(project_.fixedFunctionWrites, 1);
    EXPECT_EQ(project_.fixedFunctions, (Texts{"GND", "VCC"}));
    EXPECT_TRUE(watcher_.changed.empty()) << "nobody is told of a change that did not happen";
  }
}

// However the user saves a list the project refuses, they are told in their
// language, and the page keeps the edits: Yes on leaving keeps it shown.
TEST_F(FixedFunctionsPageTest, AListTheProjectRefusedIsReportedAndTheEditsStay) {
  constexpr const char* kQuestion = "Do you want to save the changes you've made in this page?";
  constexpr const char* kRefused =
      "The project did not accept the fixed functions, so they were not saved. Your changes are kept on this page.";
  struct Case {
    const char* how;
    LANGID language;
    const char* title;
    Step save;
    Texts told;
  };
  const Case cases[] = {
      {"Apply", kEnglish, "Fixed Functions", [](HWND modal) { Press(modal, kApply); }, {kRefused}},
      {"OK", kEnglish, "Fixed Functions", [](HWND modal) { Press(modal, kOk); }, {kRefused}},
      {"Yes on leaving", kEnglish, "Fixed Functions", [](HWND modal) { Select(modal, "Grid"); },
       {kQuestion, kRefused}},
      {"Apply in Japanese", kJapanese, "固定機能", [](HWND modal) { Press(modal, kApply); },
       {"プロジェクトが固定機能を受け付けなかったため、保存されませんでした。変更はこのページに残っています。"}},
  };
  project_.refuseFixedFunctions = true;
  for (const Case& c : cases) {
    // Sets the thread language for this case; the page title and the messages follow it.
    ScopedThreadLocale language(c.language);
    user_ = win32::ScriptedDriver();
    // Yes answers the leave question in the third case; the other cases show only the refusal.
    user_.AnswerMessageBox(IDYES);
    user_.Then([&](HWND modal) { ASSERT_TRUE(Select(modal, c.title)); })
        .Then(Add("CLK"))
        .Then(c.save)
        .Then([&](HWND modal) {
          // After Apply, OK or Yes, the page stays selected and CLK is still listed.
          EXPECT_EQ(SelectedEntry(modal), c.title) << c.how;
          EXPECT_EQ(ListItems(modal, IDC_FIXED_FUNCTION_LIST), (Texts{"GND", "VCC", "CLK"})) << c.how;
          Press(modal, kCancel);
        });
    installation_.Run(user_, &watcher_);
    EXPECT_EQ(MessageTexts(user_), c.told) << c.how;
    EXPECT_EQ(project_.fixedFunctions, (Texts{"GND", "VCC"})) << c.how;
  }
}

}  // namespace
}  // namespace pages_test
