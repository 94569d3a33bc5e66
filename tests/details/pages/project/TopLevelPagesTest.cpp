// The top-level pages as a user meets them in the settings dialog's
// "projects" entries, and as a host gets them from the exported providers.
#include <gtest/gtest.h>
#include <kvproject/ProjectData.h>
#include <kvsettings/PropDialogTemplateEx.h>
#include <kvsettings/TopLevelDialogProvider.h>
#include <libstore/LibraryStore.h>
#include <navigator/NavigatorAddin.h>
#include <objectivetoolkit/editor_ui.h>
#include <objectivetoolkit/listboxeditor.h>
#include <qadex/Database.h>

#include <cstddef>
#include <functional>
#include <memory>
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

// The design database path and central library path the fakes are keyed by.
constexpr const char* kDesign = "C:\\Designs\\demo.qdb";
constexpr const char* kLibrary = "C:\\Lib\\central";
// Control id at which ChooseNewEntry looks up the choice combo inside a list's in-place editor.
constexpr int kChoiceCombo = 12;

// A host's own provider: the library's pages, counted.
class CountingProvider : public kvsettings::ITopLevelDialogProvider {
 public:
  // Does not own the wrapped provider; each call records the page name and then delegates.
  explicit CountingProvider(kvsettings::ITopLevelDialogProvider* inner) : inner_(inner) {}
  kvsettings::CPropDialogTemplateEx* createTopLevelPage(CWnd* parent, const char* name) override {
    made.push_back(name);
    return inner_->createTopLevelPage(parent, name);
  }
  std::vector<std::string> made;

 private:
  kvsettings::ITopLevelDialogProvider* inner_;
};

class TopLevelPagesTest : public ::testing::Test {
 protected:
  // The database and library fakes are global, so each test resets them before filling them.
  void SetUp() override {
    qadex::Reset();
    qadex::TheDatabase().recordCalls = true;
    libstore::Reset();
    installation_.WritePageList(PageEntry("Top levels", "Top Levels", "projects"));
    installation_.Context().project = &project_;
    project_.designDatabasePath = kDesign;
    project_.centralLibraryPath = kLibrary;
    project_.topLevels["Main"].block = "cpu";
    project_.topLevels["Main"].searchPathScheme = "(Default)";  // without a shown scheme only the conflict side is stored
    // The design's "Kvn" snapshot supplies the blocks the block combo offers.
    qadex::TheDatabase().designs[kDesign].snapshots["Kvn"].blocks = {"cpu", "board", "alu"};
    libstore::Library& library = libstore::TheManager().libraries[kLibrary];
    // The second value is each scheme's flag; the tests below show that "(Default)" with 1 offers
    // "Local to design" and keeps the lists editable.
    library.schemes = {{"(Default)", 1}, {"Fast", 0}};
    library.partitions[13] = {{"std", "C:\\Lib\\central\\sym\\std"}, {"analog", ""}, {"digital", ""}};
    library.partitions[7] = {{"one", "C:\\Lib\\central\\pdb\\one"}, {"two", "C:\\Lib\\central\\pdb\\two"}};
    library.partitions[0] = {{"base", "C:\\Lib\\central\\base"}};
    // The Fast scheme fixes the lists: "std" for partition kind 13 and "two" for kind 7, and
    // nothing else.
    library.schemePartitions[{"Fast", 13}] = {"std"};
    library.schemePartitions[{"Fast", 7}] = {"two"};
  }

  // Opens the "Main" top level unless another entry is named; the given steps follow in order.
  int Run(const std::vector<Step>& steps, const std::string& entry = "Main") {
    user_.Then([entry](HWND modal) { ASSERT_TRUE(Select(modal, entry)); });
    for (const Step& step : steps) user_.Then(step);
    return installation_.Run(user_);
  }

  // A project with two top levels, each shown as its own page under the "projects" entry.
  kvproject::ProjectData project_{"C:\\Designs\\demo.prj", {"Main", "Test"}};
  SettingsInstallation installation_;
  win32::ScriptedDriver user_;
  ScopedThreadLocale english_{kEnglish};
};

HWND List(HWND modal, int id) { return Control(modal, id); }

// Starts a new entry in a list and answers its choice combo.
Step ChooseNewEntry(int list, const std::string& choice, Texts* offered = nullptr) {
  // Presses New on the list, then finds the combo inside the in-place editor; the offered texts
  // are read before one is chosen.
  return [=](HWND modal) {
    ASSERT_TRUE(lbe::PressButton(List(modal, list), LBE_ID_NEW));
    HWND combo = GetDlgItem(lbe::InPlaceEditOf(List(modal, list)), kChoiceCombo);
    ASSERT_NE(combo, nullptr);
    if (offered) *offered = ItemTexts(combo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
    ASSERT_TRUE(win32::ui::ChooseComboItem(combo, choice));
  };
}

// A null provider gives the same settings page as the exported settings provider; the netlist
// provider's page has no scheme combo.
TEST_F(TopLevelPagesTest, TheProjectsEntryShowsOnePagePerTopLevelFromTheChosenProvider) {
  struct Case {
    kvsettings::ITopLevelDialogProvider* provider;
    bool settingsPage;
  };
  for (const Case& c : {Case{nullptr, true}, Case{toplevelsettings::getTopLevelSettingsProvider(), true},
                        Case{toplevelsettings::getNetlistTopLevelProvider(), false}}) {
    installation_.Context().topLevelProvider = c.provider;
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      EXPECT_EQ(TreeLines(Tree(modal)), (Texts{"Main", "Test"}));
      ASSERT_TRUE(Select(modal, "Test"));
      EXPECT_EQ(ComboItems(modal, IDC_TOP_LEVEL_BLOCK).size(), 3u);
      EXPECT_EQ(Control(modal, IDC_SEARCH_PATH_SCHEME) != nullptr, c.settingsPage);
      Press(modal, kCancel);
    });
    installation_.Run(user);
  }
}

// With both fakes reset there is no block list, yet the pages are still built and OK keeps the
// stored block.
TEST_F(TopLevelPagesTest, AHostsOwnProviderGetsItsPagesWithoutDatabaseOrLibrary) {
  qadex::Reset();
  libstore::Reset();
  CountingProvider own(toplevelsettings::getNetlistTopLevelProvider());
  installation_.Context().topLevelProvider = &own;
  Run({[](HWND modal) {
    EXPECT_EQ(TreeLines(Tree(modal)), (Texts{"Main", "Test"}));
    EXPECT_TRUE(ComboItems(modal, IDC_TOP_LEVEL_BLOCK).empty());
    Press(modal, kOk);
  }});
  EXPECT_EQ(own.made, (Texts{"Main", "Test"}));
  EXPECT_EQ(project_.topLevels["Main"].block, "cpu");
}

// Apply stores the block first and calls the navigator once; the database is attached, read and
// detached within the dialog's run.
TEST_F(TopLevelPagesTest, TheBlockListComesFromTheDatabaseAndTheChosenBlockIsStoredThenTheNavigatorTold) {
  navigator::RunningAddin navigator;
  Run({[&](HWND modal) {
         EXPECT_EQ(ComboSelection(modal, IDC_TOP_LEVEL_BLOCK), "cpu");
         EXPECT_TRUE(navigator.Invocations().empty());
         ASSERT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_TOP_LEVEL_BLOCK), "board"));
         Press(modal, kApply);
         EXPECT_EQ(project_.topLevels["Main"].block, "board");
         ASSERT_EQ(navigator.Invocations().size(), 1u);
       },
       [](HWND modal) { Press(modal, kCancel); }});
  // The navigator is told with a plain method call that has no arguments and asks for no result.
  const navigator::Invocation& call = navigator.Invocations().front();
  EXPECT_EQ(call.member, DISPID_NotifySettingsApplied);
  EXPECT_EQ(call.flags, DISPATCH_METHOD);
  EXPECT_TRUE(call.arguments.empty());
  EXPECT_FALSE(call.resultWanted);
  EXPECT_EQ(qadex::TheDatabase().calls,
            (Texts{"attach C:\\Designs\\demo.qdb KvSettings", "snapshot Kvn", "detach C:\\Designs\\demo.qdb"}));
}

// A host that does not ask for the database's calls (the sample host, called
// again and again) is not left holding a record of every call.
TEST_F(TopLevelPagesTest, TheDatabaseKeepsNoCallsUnlessAsked) {
  // With recording off the database fake's call list stays empty.
  qadex::TheDatabase().recordCalls = false;
  Run({[](HWND modal) {
    EXPECT_EQ(ComboSelection(modal, IDC_TOP_LEVEL_BLOCK), "cpu");
    Press(modal, kCancel);
  }});
  EXPECT_TRUE(qadex::TheDatabase().calls.empty());
}

TEST_F(TopLevelPagesTest, AFailedNavigatorCallIsNoErrorOfTheDialog) {
  navigator::RunningAddin navigator;
  // The navigator's failure leaves the dialog ending with OK, shown by the 1 returned from Run.
  navigator.FailWith(E_FAIL);
  EXPECT_EQ(Run({[](HWND modal) { Press(modal, kOk); }}), 1);
  EXPECT_EQ(project_.topLevels["Main"].block, "cpu");
  EXPECT_EQ(navigator.Invocations().size(), 1u);
}

TEST_F(TopLevelPagesTest, WithoutANavigatorOrASelectedBlockNothingIsCalled) {
  project_.topLevels["Main"].block = "fpga";  // no entry begins with it
  // A running navigator is present, so only the missing selection keeps it from being called.
  navigator::RunningAddin navigator;
  Run({[](HWND modal) {
    EXPECT_EQ(ComboSelection(modal, IDC_TOP_LEVEL_BLOCK), "");
    Press(modal, kOk);
  }});
  EXPECT_EQ(project_.topLevels["Main"].block, "fpga");
  EXPECT_TRUE(navigator.Invocations().empty());
}

// The block combo lists "alu" first, so an empty stored name, a prefix of every entry, selects
// "alu".
TEST_F(TopLevelPagesTest, TheStoredBlockSelectsTheFirstEntryBeginningWithItWhateverItsCase) {
  struct Case {
    std::string stored;
    std::string selected;
  };
  // "CPU" matches "cpu" whatever its case, and "Bo" picks "board"; OK then stores the selected
  // entry.
  for (const Case& c : {Case{"", "alu"}, Case{"CPU", "cpu"}, Case{"Bo", "board"}}) {
    project_.topLevels["Main"].block = c.stored;
    win32::ScriptedDriver user;
    std::string selected;
    user.Then([&](HWND modal) {
      ASSERT_TRUE(Select(modal, "Main"));
      selected = ComboSelection(modal, IDC_TOP_LEVEL_BLOCK);
      Press(modal, kOk);
    });
    installation_.Run(user);
    EXPECT_EQ(selected, c.selected) << "'" << c.stored << "'";
    EXPECT_EQ(project_.topLevels["Main"].block, c.selected) << "'" << c.stored << "'";
  }
}

// Both exported providers are checked; the call count is compared against the count before each
// run.
TEST_F(TopLevelPagesTest, EachApplyStoresTheBlockAndTellsTheNavigatorAgain) {
  navigator::RunningAddin navigator;
  for (kvsettings::ITopLevelDialogProvider* provider :
       {toplevelsettings::getTopLevelSettingsProvider(), toplevelsettings::getNetlistTopLevelProvider()}) {
    installation_.Context().topLevelProvider = provider;
    const std::size_t callsBefore = navigator.Invocations().size();
    project_.topLevels["Main"].block = "cpu";
    win32::ScriptedDriver user;
    std::string storedAgain;
    user.Then([&](HWND modal) {
      ASSERT_TRUE(Select(modal, "Main"));
      Press(modal, kApply);
      // Changing the project between two Applies shows that each Apply writes the page's value
      // again.
      project_.topLevels["Main"].block = "changed meanwhile";
      Press(modal, kApply);
      storedAgain = project_.topLevels["Main"].block;
      Press(modal, kCancel);
    });
    installation_.Run(user);
    EXPECT_EQ(storedAgain, "cpu");
    EXPECT_EQ(navigator.Invocations().size() - callsBefore, 2u);
  }
}

TEST_F(TopLevelPagesTest, ARefusedBlockListIsShownAndTheDatabaseIsStillDetached) {
  // A failed read and a thrown error must both end in the same message and a detached database.
  for (qadex::Fault fault : {qadex::Fault::Fail, qadex::Fault::Throw}) {
    qadex::TheDatabase().designs[kDesign].snapshots["Kvn"].listFault = fault;
    qadex::TheDatabase().calls.clear();
    win32::ScriptedDriver user;
    user.Then([](HWND modal) {
      ASSERT_TRUE(Select(modal, "Main"));
      EXPECT_TRUE(ComboItems(modal, IDC_TOP_LEVEL_BLOCK).empty());
      EXPECT_TRUE(Checked(modal, IDC_FRONT_END_WINS));  // the page goes on initialising
      Press(modal, kCancel);
    });
    installation_.Run(user);
    EXPECT_EQ(MessageTexts(user), (Texts{"Qadex error: The block list cannot be read!"}));
    // Every attach was matched by a detach, and detaching is the last call made.
    EXPECT_EQ(qadex::TheDatabase().attached, 0);
    EXPECT_EQ(qadex::TheDatabase().calls.back(), "detach C:\\Designs\\demo.qdb");
  }
}

// A stored "{Local to Project}" is shown as "Local to design", and its lists come from the
// project.
TEST_F(TopLevelPagesTest, ANewPartitionIsChosenFromTheLibraryAndTheListsAreStored) {
  kvproject::ProjectData::TopLevel& main = project_.topLevels["Main"];
  main.searchPathScheme = "{Local to Project}";
  main.symbolPartitions = {"std"};
  main.pdbSearchPath = {"central\\pdb\\one"};
  Texts offered;
  Run({[](HWND modal) {
         EXPECT_EQ(ComboSelection(modal, IDC_SEARCH_PATH_SCHEME), "Local to design");
         EXPECT_EQ(ListItems(modal, IDC_SYMBOL_PARTITIONS), (Texts{"std"}));
         EXPECT_TRUE(Enabled(modal, IDC_SYMBOL_PARTITIONS));
       },
       ChooseNewEntry(IDC_SYMBOL_PARTITIONS, "digital", &offered), ChooseNewEntry(IDC_PDB_SEARCH_PATH, "central\\pdb\\two"),
       [](HWND modal) {
         EXPECT_EQ(ListItems(modal, IDC_SYMBOL_PARTITIONS), (Texts{"digital", "std"}));
         EXPECT_EQ(ListItems(modal, IDC_PDB_SEARCH_PATH), (Texts{"central\\pdb\\two", "central\\pdb\\one"}));
         Press(modal, kOk);
       }});
  // The new entry goes to the top of the list.
  EXPECT_EQ(offered, (Texts{"analog", "digital"}));  // "std" is in the list already
  EXPECT_EQ(main.symbolPartitions, (Texts{"digital", "std"}));
  EXPECT_EQ(main.pdbSearchPath, (Texts{"central\\pdb\\two", "central\\pdb\\one"}));
  EXPECT_EQ(main.searchPathScheme, "{Local to Project}");
  // The shared context records that partition lists were stored, for the dialog's host to read.
  EXPECT_TRUE(installation_.Context().partitionListsChanged);
}

// Choosing Fast replaces the lists with the scheme's own, and disables them so New is refused.
TEST_F(TopLevelPagesTest, ALibrarySchemeShowsItsFixedListsAndStoresThem) {
  kvproject::ProjectData::TopLevel& main = project_.topLevels["Main"];
  main.searchPathScheme = "{Local to Project}";
  main.symbolPartitions = {"std"};
  Run({[](HWND modal) {
    ASSERT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_SEARCH_PATH_SCHEME), "Fast"));
    EXPECT_EQ(ListItems(modal, IDC_SYMBOL_PARTITIONS), (Texts{"std"}));
    EXPECT_EQ(ListItems(modal, IDC_PDB_SEARCH_PATH), (Texts{"central\\pdb\\two"}));
    EXPECT_FALSE(Enabled(modal, IDC_SYMBOL_PARTITIONS));
    EXPECT_FALSE(lbe::PressButton(List(modal, IDC_SYMBOL_PARTITIONS), LBE_ID_NEW));
    Press(modal, kOk);
  }});
  EXPECT_EQ(main.searchPathScheme, "Fast");
  EXPECT_EQ(main.pdbSearchPath, (Texts{"central\\pdb\\two"}));
  // Fast names nothing for the third list, so it is stored empty.
  EXPECT_EQ(main.thirdPartitionList, (Texts{}));
}

// Default shows all the library's symbol partitions but stores only the scheme name, keeping the
// project's lists.
TEST_F(TopLevelPagesTest, DefaultStoresTheSchemeAndLeavesTheListsAlone) {
  kvproject::ProjectData::TopLevel& main = project_.topLevels["Main"];
  main.searchPathScheme = "{Local to Project}";
  main.symbolPartitions = {"std"};
  main.thirdPartitionList = {"keep"};
  Run({[](HWND modal) {
    ASSERT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_SEARCH_PATH_SCHEME), "Default"));
    EXPECT_EQ(ListItems(modal, IDC_SYMBOL_PARTITIONS), (Texts{"std", "analog", "digital"}));
    Press(modal, kOk);
  }});
  EXPECT_EQ(main.searchPathScheme, "(Default)");
  // The shown lists are not written back under Default; the flag below is still raised.
  EXPECT_EQ(main.symbolPartitions, (Texts{"std"}));
  EXPECT_EQ(main.thirdPartitionList, (Texts{"keep"}));
  EXPECT_TRUE(installation_.Context().partitionListsChanged);
}

// The "(Default)" scheme's flag alone decides whether "Local to design" is offered and whether New
// is accepted.
TEST_F(TopLevelPagesTest, LocalToDesignIsOfferedAndTheListsEditableOnlyWhenTheDefaultSchemeAllowsIt) {
  struct Case {
    int defaultFlag;
    Texts schemes;
    bool editable;
  };
  // Each run changes the library's schemes, and each opens its own dialog.
  for (const Case& c : {Case{1, {"Default", "Fast", "Local to design"}, true}, Case{0, {"Default", "Fast"}, false}}) {
    libstore::TheManager().libraries[kLibrary].schemes = {{"(Default)", c.defaultFlag}, {"Fast", 0}};
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      ASSERT_TRUE(Select(modal, "Main"));
      EXPECT_EQ(ComboItems(modal, IDC_SEARCH_PATH_SCHEME), c.schemes);
      EXPECT_EQ(ComboSelection(modal, IDC_SEARCH_PATH_SCHEME), "Default");
      EXPECT_EQ(ListItems(modal, IDC_SYMBOL_PARTITIONS), (Texts{"std", "analog", "digital"}));
      for (int list : {IDC_SYMBOL_PARTITIONS, IDC_PDB_SEARCH_PATH}) {
        EXPECT_EQ(Enabled(modal, list), c.editable) << c.defaultFlag;
        EXPECT_EQ(lbe::PressButton(List(modal, list), LBE_ID_NEW), c.editable) << c.defaultFlag;
      }
      Press(modal, kCancel);
    });
    installation_.Run(user);
  }
}

// Switching to Default and back must not lose edits made under "Local to design".
TEST_F(TopLevelPagesTest, LocalToDesignChosenAgainShowsTheListsItShowedWhenItWasLeft) {
  struct Case {
    Texts projectSymbols;
    Texts projectPdb;
    std::vector<Step> edits;
    Texts symbols;
    Texts pdb;
  };
  // The first case adds "digital" before switching; the second has no lists of its own, so all the
  // library's partitions are shown.
  const Case cases[] = {
      {{"std"},
       {"central\\pdb\\one"},
       {ChooseNewEntry(IDC_SYMBOL_PARTITIONS, "digital")},
       {"digital", "std"},
       {"central\\pdb\\one"}},
      // Nothing of its own and no project-local scheme in the library: all
      // the library's partitions.
      {{}, {}, {}, {"std", "analog", "digital"}, {"central\\pdb\\one", "central\\pdb\\two"}},
  };
  for (const Case& c : cases) {
    kvproject::ProjectData::TopLevel& main = project_.topLevels["Main"];
    main.searchPathScheme = "{Local to Project}";
    main.symbolPartitions = c.projectSymbols;
    main.pdbSearchPath = c.projectPdb;
    win32::ScriptedDriver user;
    Texts symbols;
    Texts pdb;
    user.Then([](HWND modal) { ASSERT_TRUE(Select(modal, "Main")); });
    for (const Step& edit : c.edits) user.Then(edit);
    user.Then([&](HWND modal) {
      ASSERT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_SEARCH_PATH_SCHEME), "Default"));
      ASSERT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_SEARCH_PATH_SCHEME), "Local to design"));
      symbols = ListItems(modal, IDC_SYMBOL_PARTITIONS);
      pdb = ListItems(modal, IDC_PDB_SEARCH_PATH);
      Press(modal, kCancel);
    });
    installation_.Run(user);
    EXPECT_EQ(symbols, c.symbols);
    EXPECT_EQ(pdb, c.pdb);
  }
}

// Only an empty text or exactly "FE" checks front end, and only "BE" back end; the match is
// case-sensitive.
TEST_F(TopLevelPagesTest, TheConflictSideShowsFrontOrBackEndAndAnyOtherTextShowsNeitherAndStoresBackEnd) {
  struct Case {
    std::string stored;
    bool frontEnd;
    bool backEnd;
    std::string storedAfter;
  };
  // Any text checking neither radio is stored as "BE" after OK.
  for (const Case& c : {Case{"", true, false, "FE"}, Case{"FE", true, false, "FE"}, Case{"BE", false, true, "BE"},
                        Case{"fe", false, false, "BE"}, Case{"Both", false, false, "BE"}}) {
    project_.topLevels["Main"].conflictResolution = c.stored;
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      ASSERT_TRUE(Select(modal, "Main"));
      EXPECT_EQ(Checked(modal, IDC_FRONT_END_WINS), c.frontEnd) << "'" << c.stored << "'";
      EXPECT_EQ(Checked(modal, IDC_BACK_END_WINS), c.backEnd) << "'" << c.stored << "'";
      Press(modal, kOk);
    });
    installation_.Run(user);
    EXPECT_EQ(project_.topLevels["Main"].conflictResolution, c.storedAfter) << "'" << c.stored << "'";
  }
}

// The flag rises only when the stored scheme text differs from the chosen one, compared case by
// case.
TEST_F(TopLevelPagesTest, TheListsFlagRisesOnlyForAStoredChangeLetterCaseIncluded) {
  struct Case {
    std::string storedScheme;
    bool changed;
  };
  // "Fast" equals the choice and raises nothing; "FAST" differs only in case and counts as a
  // change.
  for (const Case& c : {Case{"Fast", false}, Case{"FAST", true}}) {
    kvproject::ProjectData::TopLevel& main = project_.topLevels["Main"];
    main.searchPathScheme = c.storedScheme;
    main.symbolPartitions = {"std"};
    main.pdbSearchPath = {"central\\pdb\\two"};
    main.thirdPartitionList = {};
    installation_.Context().partitionListsChanged = false;
    win32::ScriptedDriver user;
    user.Then([](HWND modal) {
      ASSERT_TRUE(Select(modal, "Main"));
      ASSERT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_SEARCH_PATH_SCHEME), "Fast"));
      Press(modal, kOk);
    });
    installation_.Run(user);
    EXPECT_EQ(main.searchPathScheme, "Fast");
    EXPECT_EQ(installation_.Context().partitionListsChanged, c.changed) << c.storedScheme;
  }
}

// Pages are built per dialog, one per top level; selecting "Main" again within the same dialog
// builds nothing.
TEST_F(TopLevelPagesTest, EachDialogBuildsItsOwnPagesOnce) {
  CountingProvider own(toplevelsettings::getTopLevelSettingsProvider());
  installation_.Context().topLevelProvider = &own;
  for (int run = 1; run <= 2; ++run) {
    win32::ScriptedDriver user;
    user.Then([](HWND modal) {
      ASSERT_TRUE(Select(modal, "Main"));
      ASSERT_TRUE(Select(modal, "Test"));
      ASSERT_TRUE(Select(modal, "Main"));
      Press(modal, kCancel);
    });
    installation_.Run(user);
    // Each run adds exactly two pages, one for "Main" and one for "Test".
    EXPECT_EQ(own.made.size(), 2u * static_cast<std::size_t>(run));
  }
  EXPECT_EQ(own.made, (Texts{"Main", "Test", "Main", "Test"}));
}

// The exports return distinct providers and the same pointer on every call; created pages have no
// window yet.
TEST(TopLevelProvidersTest, TheExportsAnswerTheSameProvidersAndMakePagesNamedAfterTheTopLevel) {
  kvsettings::ITopLevelDialogProvider* settings = toplevelsettings::getTopLevelSettingsProvider();
  kvsettings::ITopLevelDialogProvider* netlist = toplevelsettings::getNetlistTopLevelProvider();
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(netlist, nullptr);
  EXPECT_NE(settings, netlist);
  // Calling an export again returns the provider it returned before.
  EXPECT_EQ(toplevelsettings::getTopLevelSettingsProvider(), settings);
  EXPECT_EQ(toplevelsettings::getNetlistTopLevelProvider(), netlist);
  for (kvsettings::ITopLevelDialogProvider* provider : {settings, netlist}) {
    std::unique_ptr<kvsettings::CPropDialogTemplateEx> page(provider->createTopLevelPage(nullptr, "Main"));
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->GetPageName(), "Main");
    // Creating a page does not create its window.
    EXPECT_EQ(page->m_hWnd, nullptr);
  }
  // The settings provider's pages use the top-level settings dialog template.
  EXPECT_EQ(std::unique_ptr<kvsettings::CPropDialogTemplateEx>(settings->createTopLevelPage(nullptr, "Main"))
                ->GetPageIDD(),
            static_cast<UINT>(IDD_TOP_LEVEL_SETTINGS));
}

}  // namespace
