/*
 * Checks what the settings library exports and how a host uses it. dlsym must find the published
 * entry points at the same addresses as the linked functions, and the two top-level providers must
 * be distinct static objects. The other tests run the settings dialog in a RecordingInstallation
 * driven by a scripted user. They cover which page list is read, item activation, and the paint
 * left after many calls. A final test creates a provider's page inside a window the host owns.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <kvn/ConfigValues.h>
#include <kvproject/ProjectData.h>
#include <kvsettings/PropDialogTemplateEx.h>
#include <kvsettings/TopLevelDialogProvider.h>
#include <objectivegrid/grid.h>
#include <qadex/Database.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "FrameworkSupport.h"

namespace dialog_test {
namespace {

using Lines = std::vector<std::string>;

template <class Function>
void* AddressOf(Function* function) {
  // Turns a function pointer into void* so it can be compared with what dlsym returns.
  return reinterpret_cast<void*>(function);
}

TEST(Exports, AreFoundUnderTheirPublishedNames) {
  // With RTLD_NOLOAD, dlopen returns a handle only if the library is already loaded in this
  // process, so the assert also shows that the test binary linked it. The handle adds a reference,
  // which dlclose drops at the end.
  void* library = dlopen(KVSETTINGS_FILE, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr);
  using WithFile = int (*)(Kvn::iAppConfiguration&, kvsettings::CProjectConfiguration&, const std::string&,
                           kvsettings::IUpdater*);
  using WithoutFile = int (*)(Kvn::iAppConfiguration&, kvsettings::CProjectConfiguration&, kvsettings::IUpdater*);
  // The static_cast selects one of the two showSettingsDialog overloads, so each published name is
  // compared with the matching function.
  EXPECT_EQ(dlsym(library, kvsettings::symbols::kShowSettingsDialogWithFile),
            AddressOf(static_cast<WithFile>(&kvsettings::showSettingsDialog)));
  EXPECT_EQ(dlsym(library, kvsettings::symbols::kShowSettingsDialog),
            AddressOf(static_cast<WithoutFile>(&kvsettings::showSettingsDialog)));
  EXPECT_EQ(dlsym(library, kvsettings::symbols::kGetTopLevelSettingsProvider),
            AddressOf(&toplevelsettings::getTopLevelSettingsProvider));
  EXPECT_EQ(dlsym(library, kvsettings::symbols::kGetNetlistTopLevelProvider),
            AddressOf(&toplevelsettings::getNetlistTopLevelProvider));
  EXPECT_EQ(dlsym(library, "_ZN10kvsettings15CSettingsDialogC1EPN3Kvn17iAppConfigurationEPNS_21CProjectConfigurationEPNS_8IUpdaterEP4CWnd"),
            nullptr)
      << "the dialog itself stays inside the library";
  dlclose(library);
}

TEST(Exports, TheLibraryStartedTheGridKitAndTheBaseResolution) {
  EXPECT_EQ(objectivegrid::InitialisedGridVersion(), 0x710u);
  EXPECT_EQ(GetBaseResolution(), Kvn::Metrics::Resolution(Kvn::Metrics::Resolution::TenNanometre));
}

TEST(Exports, TheProvidersAreTheLibrarysStaticObjects) {
  kvsettings::ITopLevelDialogProvider* settings = toplevelsettings::getTopLevelSettingsProvider();
  kvsettings::ITopLevelDialogProvider* netlist = toplevelsettings::getNetlistTopLevelProvider();
  EXPECT_NE(settings, nullptr);
  EXPECT_NE(netlist, nullptr);
  // Comparing as void* checks that the two providers are different objects. A second call
  // returning the same pointer shows that the getter hands out one object each time.
  EXPECT_NE(static_cast<void*>(settings), static_cast<void*>(netlist));
  EXPECT_EQ(settings, toplevelsettings::getTopLevelSettingsProvider());
}

TEST(Exports, TheFormWithAFileNameReadsThatPageList) {
  RecordingInstallation installation;
  installation.WritePageList(Entry("Other list", "Empty", "internal"), "other.xml");
  installation.WritePageList(Entry("Default list", "Empty", "internal"));
  Lines trees;
  win32::ScriptedDriver user;
  // Queues two modal steps, one per Run. Each reads the tree's first line and cancels, so trees
  // holds the first entry of each list in call order: other.xml first, then the default list.
  for (int run = 0; run < 2; ++run) {
    user.Then([&](HWND modal) {
      trees.push_back(TreeLines(Tree(modal)).front());
      Press(modal, IDCANCEL);
    });
  }
  installation.Run(user, "other.xml");
  installation.Run(user);
  EXPECT_EQ(trees, (Lines{"Other list", "Default list"}));
}

TEST(Exports, AnEmptyPageListNameNamesTheStandardFolderWhichDoesNotParse) {
  RecordingInstallation installation;
  installation.WritePageList(Entry("Default list", "Empty", "internal"));
  win32::ScriptedDriver user;
  // Run returns 0, and exactly one box is shown, with the reader's not-found text.
  EXPECT_EQ(installation.Run(user, ""), 0);
  ASSERT_EQ(user.MessageBoxes().size(), 1u);
  EXPECT_EQ(user.MessageBoxes().front().text, "File not found\n");
}

TEST(Exports, AnItemActivationSelectsThePageItNames) {
  RecordingInstallation installation;
  installation.factory.AddPage("A", installation.log);
  installation.factory.AddPage("B", installation.log);
  installation.WritePageList(Entry("Page A", "A", kRecordingLocator) + Entry("Page B", "B", kRecordingLocator));
  win32::ScriptedDriver user;
  user.Then([](HWND modal) {
    // Builds a list activation notice for item index 1, the second entry "Page B". It is sent as
    // WM_NOTIFY from control id 1000, and the log must then contain "B:Show".
    NMITEMACTIVATE activation;
    activation.hdr.hwndFrom = Tree(modal);
    activation.hdr.idFrom = 1000;
    activation.hdr.code = LVN_ITEMACTIVATE;
    activation.iItem = 1;
    SendMessageA(modal, WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&activation));
    Press(modal, IDCANCEL);
  });
  installation.Run(user);
  EXPECT_NE(std::find(installation.log.begin(), installation.log.end(), "B:Show"), installation.log.end());
}

// A host calling the dialog again and again keeps no paint of the windows of
// earlier calls: what a thousand calls leave behind is what one call leaves.
TEST(Exports, RepeatedCallsKeepNoPaintOfClosedWindows) {
  RecordingInstallation installation;
  installation.factory.AddPage("A", installation.log);
  installation.WritePageList(Entry("Page A", "A", kRecordingLocator));
  // Runs the dialog once with a fresh scripted user and stores, in whileOpen, the paint count seen
  // while the dialog is open.
  auto call = [&](std::size_t& whileOpen) {
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      whileOpen = win32::RecordedPaintCount();
      Press(modal, IDCANCEL);
    });
    installation.Run(user);
  };
  std::size_t whileOpen = 0;
  call(whileOpen);
  // The count left after one closed dialog is the baseline. It must be below the open-dialog
  // count, otherwise the final comparison could not detect leftovers.
  const std::size_t afterOne = win32::RecordedPaintCount();
  ASSERT_GT(whileOpen, afterOne) << "the dialog paints while it is open";
  // After a thousand more calls, the count must equal the baseline, so each call leaves nothing
  // behind.
  for (int i = 0; i < 1000; ++i) call(whileOpen);
  EXPECT_EQ(win32::RecordedPaintCount(), afterOne);
}

// A host shows a provider's top-level page in a window of its own, with its
// own module state current: the template, which the test program's
// resources lack, comes from the library.
TEST(Exports, AProvidersPageOpensInAWindowOfTheHostsOwn) {
  constexpr int kBlockList = 1192;  // the page's "Top level block" combo box
  // Resetting the fake database means the design set up here, with blocks alu and cpu, is all the
  // page can see. The Reset at the end leaves nothing for later tests.
  qadex::Reset();
  kvproject::ProjectData project("C:\\Designs\\demo.prj", {"Main"});
  project.designDatabasePath = "C:\\Designs\\design";
  project.topLevels["Main"].block = "cpu";
  qadex::TheDatabase().designs[project.designDatabasePath].snapshots["Kvn"].blocks = {"alu", "cpu"};
  kvsettings::CProjectConfiguration context;
  context.project = &project;
  for (kvsettings::ITopLevelDialogProvider* provider :
       {toplevelsettings::getTopLevelSettingsProvider(), toplevelsettings::getNetlistTopLevelProvider()}) {
    framework_test::PageFrame window;
    // The page is owned by the unique_ptr, and DestroyWindow below removes its window before the
    // object is deleted.
    std::unique_ptr<kvsettings::CPropDialogTemplateEx> page(provider->createTopLevelPage(window.get(), "Main"));
    ASSERT_NE(page, nullptr);
    page->SetProjectConfiguration(&context);
    // Anything written to std::cerr while the page window is made is captured. It explains a
    // missing window and must otherwise be empty.
    framework_test::CapturedErrors errors;
    EXPECT_TRUE(page->CreatePageWindow(window.get()));
    ASSERT_NE(page->m_hWnd, nullptr) << errors.Text();
    EXPECT_EQ(::GetParent(page->m_hWnd), window.get()->m_hWnd);
    // Both providers' pages must show block "cpu", the block stored for top level "Main".
    EXPECT_EQ(win32::GetWindowTextString(::GetDlgItem(page->m_hWnd, kBlockList)), "cpu");
    EXPECT_EQ(errors.Text(), "");
    page->DestroyWindow();
  }
  qadex::Reset();
}
}  // namespace
}  // namespace dialog_test
