/*
 * Drives the modal settings dialog end to end through a scripted user. Each test writes a page
 * list and queues steps that act on the open dialog. After running it, the test checks the result,
 * the tree, the remembered page or the log the recording pages share. The fixture registers
 * recording pages under a group entry. CommitLog narrows the log to the calls a commit or a cancel
 * makes.
 */
#include <gtest/gtest.h>
#include <helplink/olh.h>
#include <kvsettings/UpdateHost.h>
#include <kvsettings/Updater.h>

#include <cstddef>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CountedPage.h"
#include "DialogFixture.h"

namespace dialog_test {
namespace {

using Lines = std::vector<std::string>;

class SettingsDialogTest : public ::testing::Test {
 protected:
  // Two recording pages under a group entry (the built-in empty page).
  void WriteTwoPages() {
    a_ = &installation_.factory.AddPage("A", installation_.log);
    b_ = &installation_.factory.AddPage("B", installation_.log);
    // Page C is registered and listed, but the tests never select it, so it shows that pages are
    // created only when selected.
    installation_.factory.AddPage("C", installation_.log);
    installation_.WritePageList(Entry("Group", "Empty", "internal",
                                      Entry("Page A", "A", kRecordingLocator) + Entry("Page B", "B", kRecordingLocator) +
                                          Entry("Page C", "C", kRecordingLocator)));
  }

  // The page operations logged since the mark, without the showing ones.
  Lines CommitLog(std::size_t mark) const {
    Lines commit;
    for (std::size_t i = mark; i < installation_.log.size(); ++i) {
      const std::string& entry = installation_.log[i];
      // Show and Leave entries depend on how the selection moved; dropping them leaves the
      // Modified, Validate, Apply, OK and Cancel calls.
      if (entry.find(":Show") == std::string::npos && entry.find(":Leave") == std::string::npos) commit.push_back(entry);
    }
    return commit;
  }

  RecordingInstallation installation_;
  win32::ScriptedDriver user_;
  CRecordingPage* a_ = nullptr;
  CRecordingPage* b_ = nullptr;
};

TEST_F(SettingsDialogTest, ThePageListBuildsTheTreeAndLeavesOutWhatHasNoPage) {
  installation_.factory.AddPage("A", installation_.log);
  // Missing, Broken plug-in, Projects and No supplier yield no page, so they are left out along
  // with their children, and only three lines remain.
  installation_.WritePageList(
      Entry("Schematic Editor", "Empty", "internal",
            Entry("Page A", "A", kRecordingLocator) + Entry("Missing", "NoSuchPage", kRecordingLocator,
                                                            Entry("Hidden child", "A", kRecordingLocator))) +
      Entry("Broken plug-in", "X", "no-such-plugin.dll") + Entry("Projects", "P", "projects") +
      Entry("Grid", "Empty", "internal", Entry("No supplier", "Empty", "", Entry("Hidden too", "Empty", "internal"))));
  Lines tree;
  user_.Then([&](HWND modal) {
    tree = TreeLines(Tree(modal));
    Press(modal, IDCANCEL);
  });

  EXPECT_EQ(installation_.Run(user_), 0);
  EXPECT_EQ(tree, (Lines{"Schematic Editor", "  Page A", "Grid"}));
}

// Every entry shows its children from the start.
TEST_F(SettingsDialogTest, EveryEntryOfTheTreeIsExpanded) {
  installation_.factory.AddPage("A", installation_.log);
  installation_.WritePageList(Entry("Schematic Editor", "Empty", "internal",
                                    Entry("Group", "Empty", "internal", Entry("Page A", "A", kRecordingLocator))) +
                              Entry("Grid", "Empty", "internal"));
  std::vector<std::string> collapsed;
  int entries = 0;
  user_.Then([&](HWND modal) {
    // std::function lets the lambda call itself; the walk counts each entry and collects the text
    // of each one not marked TVIS_EXPANDED.
    std::function<void(HTREEITEM)> visit = [&](HTREEITEM parent) {
      for (auto item = reinterpret_cast<HTREEITEM>(
               SendMessageA(Tree(modal), TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
           item; item = reinterpret_cast<HTREEITEM>(
                     SendMessageA(Tree(modal), TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        ++entries;
        TVITEMA request;
        request.mask = TVIF_STATE;
        request.hItem = item;
        SendMessageA(Tree(modal), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&request));
        if (!(request.state & TVIS_EXPANDED)) collapsed.push_back(win32::ui::TreeItemText(Tree(modal), item));
        visit(item);
      }
    };
    visit(TVI_ROOT);
    Press(modal, IDCANCEL);
  });

  EXPECT_EQ(installation_.Run(user_), 0);
  // Schematic Editor, Group, Page A and Grid make four entries, and all must be expanded, even the
  // childless Page A and Grid.
  EXPECT_EQ(entries, 4);
  EXPECT_EQ(collapsed, std::vector<std::string>{});
}

TEST_F(SettingsDialogTest, TheLastPageIsShownAgainAndEveryPageChangeIsRemembered) {
  WriteTwoPages();
  installation_.SetLastPage("Page B");
  std::string first;
  user_.Then([&](HWND modal) {
    first = SelectedEntry(modal);
    EXPECT_TRUE(Select(modal, "Group/Page A"));
    Press(modal, IDCANCEL);
  });

  installation_.Run(user_);
  EXPECT_EQ(first, "Page B");
  EXPECT_EQ(installation_.LastPage(), "Page A");
  // Showing the remembered Page B at the start saves nothing; only the change to Page A is saved.
  EXPECT_EQ(installation_.Saved("MRU_SETTINGS"), Lines{"Page A"}) << "every page change saves the store";
}

TEST_F(SettingsDialogTest, AnUnknownLastPageShowsTheFirstEntryWithoutSelectingIt) {
  WriteTwoPages();
  // Designs matches no entry, so page index 0 is shown with no selection, and its title becomes
  // the remembered one.
  installation_.SetLastPage("Designs");
  std::string selected = "unset";
  user_.Then([&](HWND modal) {
    selected = SelectedEntry(modal);
    Press(modal, IDCANCEL);
  });

  installation_.Run(user_);
  EXPECT_EQ(selected, "");
  EXPECT_EQ(installation_.LastPage(), "Group") << "the page of index 0 was shown";
}

TEST_F(SettingsDialogTest, OkValidatesAndAppliesCreatedPagesOnlyInTheirOrder) {
  WriteTwoPages();
  installation_.SetLastPage("Page A");
  b_->modified = true;
  std::size_t mark = 0;
  user_.Then([&](HWND modal) {
    Select(modal, "Group/Page B");
    mark = installation_.log.size();
    Press(modal, IDOK);
  });

  EXPECT_EQ(installation_.Run(user_), 1);
  // Trace: Modified is asked of A and B in creation order. Then the current page B is validated
  // and accepted. Then every created page is validated, and OK goes to the others, here A alone.
  EXPECT_EQ(CommitLog(mark), (Lines{"A:Modified", "B:Modified", "B:Validate", "B:OK", "A:Validate", "B:Validate",
                                    "A:OK"}))
      << "page C was never selected, so never created";
}

TEST_F(SettingsDialogTest, ApplyThenCancelReturnsOneAndCancelsEveryCreatedPage) {
  WriteTwoPages();
  installation_.SetLastPage("Page A");
  std::size_t mark = 0;
  user_.Then([&](HWND modal) {
    Select(modal, "Group/Page B");
    mark = installation_.log.size();
    // The control 1056 pressed here produces the Apply calls in the log below.
    Press(modal, 1056);
  });
  user_.Then([&](HWND modal) { Press(modal, IDCANCEL); });

  EXPECT_EQ(installation_.Run(user_), 1);
  // Apply runs the OK order with Apply in place of OK; the later cancel still reaches each created
  // page, and the result stays 1 because an apply succeeded.
  EXPECT_EQ(CommitLog(mark), (Lines{"A:Modified", "B:Modified", "B:Validate", "B:Apply", "A:Validate", "B:Validate",
                                    "A:Apply", "A:Cancel", "B:Cancel"}));
}

TEST_F(SettingsDialogTest, CancelRightAwayReturnsZero) {
  WriteTwoPages();
  user_.Then([](HWND modal) { Press(modal, IDCANCEL); });
  EXPECT_EQ(installation_.Run(user_), 0);
}

TEST_F(SettingsDialogTest, APageThatFailsValidationIsShownAndKeepsTheDialogOpen) {
  WriteTwoPages();
  installation_.SetLastPage("Page A");
  a_->validates = false;
  std::string shownAfterOk;
  user_.Then([&](HWND modal) {
    Select(modal, "Group/Page B");
    Press(modal, IDOK);
  });
  // This step runs with the dialog still open after the refused OK; it finds A, the page that
  // failed validation, selected instead of B.
  user_.Then([&](HWND modal) {
    shownAfterOk = SelectedEntry(modal);
    a_->validates = true;
    Press(modal, IDOK);
  });

  EXPECT_EQ(installation_.Run(user_), 1);
  EXPECT_EQ(shownAfterOk, "Page A");
}

TEST_F(SettingsDialogTest, ACurrentPageThatRefusesApplyStopsBeforeAnythingIsSaved) {
  WriteTwoPages();
  installation_.SetLastPage("Page A");
  a_->applies = false;
  std::size_t mark = 0;
  user_.Then([&](HWND modal) {
    mark = installation_.log.size();
    Press(modal, 1056);
  });
  user_.Then([&](HWND modal) { Press(modal, IDCANCEL); });

  EXPECT_EQ(installation_.Run(user_), 0) << "the result flag is unchanged";
  // A refuses at its Apply, so no other page is validated, and after the cancel the result is
  // still 0.
  EXPECT_EQ(CommitLog(mark), (Lines{"A:Modified", "A:Validate", "A:Apply", "A:Cancel"}));
}

TEST_F(SettingsDialogTest, ACurrentPageThatRefusesOkKeepsTheDialogOpen) {
  WriteTwoPages();
  installation_.SetLastPage("Page A");
  a_->applies = false;
  std::size_t mark = 0;
  user_.Then([&](HWND modal) {
    Select(modal, "Group/Page B");
    Select(modal, "Group/Page A");
    mark = installation_.log.size();
    Press(modal, IDOK);
  });
  user_.Then([&](HWND modal) { Press(modal, IDCANCEL); });

  EXPECT_EQ(installation_.Run(user_), 0) << "the refused values are not reported as kept";
  // Trace: both pages are asked whether modified, then only the current page A is validated and
  // asked to OK. Its refusal ends the commit, and the later cancel reaches both pages.
  EXPECT_EQ(CommitLog(mark), (Lines{"A:Modified", "B:Modified", "A:Validate", "A:OK", "A:Cancel", "B:Cancel"}))
      << "no other page is applied once the current one refused";
}

TEST_F(SettingsDialogTest, APageCanRefuseToBeLeft) {
  WriteTwoPages();
  installation_.SetLastPage("Page A");
  a_->leaves = false;
  bool moved = true;
  std::string selected;
  user_.Then([&](HWND modal) {
    // Select reports false when the current page's QueryLeavePage refuses, and A stays selected.
    moved = Select(modal, "Group/Page B");
    selected = SelectedEntry(modal);
    Press(modal, IDCANCEL);
  });

  installation_.Run(user_);
  EXPECT_FALSE(moved);
  EXPECT_EQ(selected, "Page A");
}

class ChangeRecorder : public kvsettings::IUpdater {
 public:
  void update(kvsettings::IUpdateHost* host) override {
    ++updates;
    // b differs from page B's name only in letter case, while A was never modified.
    sawB = host->isChanged("b");
    sawA = host->isChanged("A");
  }
  int updates = 0;
  bool sawA = false;
  bool sawB = false;
};

TEST_F(SettingsDialogTest, UpdatersHearWhichPagesChanged) {
  WriteTwoPages();
  installation_.SetLastPage("Page A");
  b_->modified = true;
  user_.Then([&](HWND modal) {
    Select(modal, "Group/Page B");
    Press(modal, IDOK);
  });

  ChangeRecorder host;
  EXPECT_EQ(installation_.Run(user_, &host), 1);
  EXPECT_EQ(host.updates, 1);
  EXPECT_TRUE(host.sawB) << "page names compare without regard to case";
  EXPECT_FALSE(host.sawA);
}

TEST_F(SettingsDialogTest, HelpOpensTheCurrentPagesTopicInItsBook) {
  WriteTwoPages();
  installation_.SetLastPage("Page A");
  // SetHelp takes the topic first and the book second, the reverse of the order the help call
  // records them.
  a_->SetHelp("KV_SETUP_SETTINGS_TEST", "korvane_ref");
  helplink::TakeHelpCalls();
  user_.Then([&](HWND modal) {
    Press(modal, IDHELP);
    Press(modal, IDCANCEL);
  });

  installation_.Run(user_);
  auto calls = helplink::TakeHelpCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].book, "korvane_ref");
  EXPECT_EQ(calls[0].topic, "KV_SETUP_SETTINGS_TEST");
}

TEST_F(SettingsDialogTest, AVersionTwoFactoryConfiguresItsPagesBeforeTheirWindow) {
  WriteTwoPages();
  installation_.SetLastPage("Page A");
  user_.Then([&](HWND modal) { Press(modal, IDCANCEL); });

  installation_.Run(user_);
  ASSERT_GE(installation_.log.size(), 3u);
  // The first three log lines show A getting the store and the context before its window is made;
  // the fields show they are the installation's own.
  EXPECT_EQ(Lines(installation_.log.begin(), installation_.log.begin() + 3),
            (Lines{"A:SetAppConfiguration", "A:SetProjectConfiguration", "A:Create"}));
  EXPECT_EQ(a_->store, &installation_.Store());
  EXPECT_EQ(a_->context, &installation_.Context());
}

TEST_F(SettingsDialogTest, APageWithoutAWindowIsReportedAndTheDialogGoesOn) {
  // The template is missing and ownResources is off, so creating the window fails and is reported,
  // yet OK still closes the dialog with 1.
  installation_.factory.AddPage("A", installation_.log, IDD_MISSING_TEMPLATE).ownResources = false;
  installation_.WritePageList(Entry("Page A", "A", kRecordingLocator));
  user_.Then([&](HWND modal) { Press(modal, IDOK); });

  std::ostringstream errors;
  // cerr is redirected to capture the error line and put back right after the run, so later output
  // is not captured.
  std::streambuf* previous = std::cerr.rdbuf(errors.rdbuf());
  int result = installation_.Run(user_);
  std::cerr.rdbuf(previous);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(errors.str(), "KvSettings: Cannot create property page dialog 'CRecordingPage' with IDD=3999 and state "
                          "in'kvsettings'\n");
}

TEST_F(SettingsDialogTest, TitlesAreTranslatedForAJapaneseUser) {
  installation_.WritePageList(Entry("Schematic Editor", "Empty", "internal",
                                    Entry("grid", "Empty", "internal") + Entry("PCB", "Empty", "internal")));
  Lines tree;
  std::string caption;
  LCID saved = GetThreadLocale();
  // Under a Japanese thread locale the titles are translated: grid matches regardless of letter
  // case, and PCB has no translation.
  SetThreadLocale(MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), SORT_DEFAULT));
  user_.Then([&](HWND modal) {
    tree = TreeLines(Tree(modal));
    Press(modal, IDCANCEL);
  });

  installation_.Run(user_);
  // The saved locale is restored before the checks, so a failure does not leave Japanese in force.
  SetThreadLocale(saved);
  EXPECT_EQ(tree, (Lines{"回路図エディタ", "  グリッド", "  PCB"}));
}

TEST_F(SettingsDialogTest, AMissingPageListIsToldAndLeavesAnEmptyDialog) {
  user_.Then([&](HWND modal) {
    EXPECT_TRUE(TreeLines(Tree(modal)).empty());
    Press(modal, IDOK);  // nothing to commit: the dialog stays
    Press(modal, IDCANCEL);
  });

  EXPECT_EQ(installation_.Run(user_), 0);
  ASSERT_FALSE(user_.MessageBoxes().empty());
  // The first message box tells of the missing page list.
  EXPECT_EQ(user_.MessageBoxes().front().text, "File not found\n");
}

// The factory that made a page deletes it when the dialog releases the
// page's entry.
TEST_F(SettingsDialogTest, OpeningAndClosingTheDialogAHundredTimesLeavesNoPageAlive) {
  installation_.WritePageList(Entry("Counted", "Counted", kRecordingLocator));
  for (int run = 0; run < 100; ++run) {
    installation_.factory.registerPage<CCountedPage>("Counted");
    bool shown = false;
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      shown = CCountedPage::alive == 1;
      // Runs alternate between OK and Cancel; exactly one page must exist while the dialog is
      // open, and none after it closes, whichever button closed it.
      Press(modal, run % 2 ? IDOK : IDCANCEL);
    });
    installation_.Run(user);
    ASSERT_TRUE(shown) << run;
    ASSERT_EQ(CCountedPage::alive, 0) << "after run " << run;
  }
}

// Suppliers go in the order of their locator texts, whatever the order of
// the page list; a COM supplier lets its provider go with it.
TEST(PageSuppliers, AreReleasedInAscendingOrderOfTheirLocators) {
  // static, because the local class's destructor cannot use an automatic variable of the enclosing
  // function.
  static std::vector<std::string> released;
  class NamedProvider : public framework_test::FakeProvider {
   public:
    explicit NamedProvider(std::string name) : FakeProvider(nullptr, S_OK), name_(std::move(name)) {}
    ~NamedProvider() override { released.push_back(name_); }

   private:
    std::string name_;
  };
  const CLSID first = {0x1a1a1a1a, 0x1a1a, 0x1a1a, {0x1a, 0x1a, 0x1a, 0x1a, 0x1a, 0x1a, 0x1a, 0x1a}};
  const CLSID second = {0x2b2b2b2b, 0x2b2b, 0x2b2b, {0x2b, 0x2b, 0x2b, 0x2b, 0x2b, 0x2b, 0x2b, 0x2b}};
  framework_test::RegisteredClass firstClass(first, nullptr, [] { return new NamedProvider("first"); });
  framework_test::RegisteredClass secondClass(second, nullptr, [] { return new NamedProvider("second"); });
  RecordingInstallation installation;
  installation.WritePageList(Entry("Second", "X", "[{2b2b2b2b-2b2b-2b2b-2b2b-2b2b2b2b2b2b}]") +
                             Entry("First", "X", "[{1a1a1a1a-1a1a-1a1a-1a1a-1a1a1a1a1a1a}]"));
  win32::ScriptedDriver user;
  user.Then([](HWND modal) { Press(modal, IDCANCEL); });
  installation.Run(user);
  EXPECT_EQ(released, (Lines{"first", "second"}));
}

TEST_F(SettingsDialogTest, MinimisedTheDialogDrawsItsIcon) {
  WriteTwoPages();
  win32::PaintRecord paint;
  HICON dragIcon = nullptr;
  UINT dragIconId = 0;
  user_.Then([&](HWND modal) {
    ShowWindow(modal, SW_MINIMIZE);
    InvalidateRect(modal, nullptr, TRUE);
    UpdateWindow(modal);
    // The last drawing call of the minimised paint must draw the icon WM_QUERYDRAGICON returns,
    // and that icon must come from resource 151.
    paint = win32::LastPaintOf(modal);
    dragIcon = reinterpret_cast<HICON>(SendMessageA(modal, WM_QUERYDRAGICON, 0, 0));
    dragIconId = win32::IconResourceId(dragIcon);
    Press(modal, IDCANCEL);
  });

  installation_.Run(user_);
  ASSERT_FALSE(paint.calls.empty());
  const win32::GdiCall& drawn = paint.calls.back();
  EXPECT_EQ(drawn.op, "DrawIcon");
  EXPECT_EQ(drawn.object, dragIcon);
  EXPECT_EQ(dragIconId, 151u);
}

}  // namespace
}  // namespace dialog_test
