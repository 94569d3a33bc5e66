/*
 * Checks that the Global Nets page keeps typed net names and aliases only while the dialog is
 * open. Typed cells read back in the same session but are empty when the page is opened again on
 * the same installation. A recording sink shows that only MRU_SETTINGS reaches the store on Apply
 * and OK. An updater records that the host never reports the page as changed.
 */
#include <kvsettings/UpdateHost.h>
#include <kvsettings/Updater.h>
#include <objectivegrid/GridUser.h>

#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

using objectivegrid::ui::CellText;
using objectivegrid::ui::TypeIntoCell;

TEST(GlobalNetsPageTest, TakesTypingButKeepsNothing) {
  PageInstallation installation;
  installation.WriteEditorPages(Entry("Global Nets", "Global Nets"));
  installation.Prepare({});
  win32::ScriptedDriver user;
  Texts headings;
  std::string typed;
  user.Then([](HWND modal) { Select(modal, "Schematic Editor/Global Nets"); }).Then([&](HWND modal) {
    HWND grid = Control(modal, IDC_GLOBAL_NETS_GRID);
    headings = {CellText(grid, 0, 1), CellText(grid, 0, 2)};
    EXPECT_TRUE(TypeIntoCell(grid, 1, 1, "VCC"));
    EXPECT_TRUE(TypeIntoCell(grid, 1, 2, "POWER"));
    typed = CellText(grid, 1, 1);
    Press(modal, kOk);
  });
  EXPECT_EQ(installation.Run(user), 1);
  EXPECT_EQ(headings, (Texts{"Global Net", "Alias"}));
  EXPECT_EQ(typed, "VCC");

  win32::ScriptedDriver again;
  // Starting with "?" means a step that never ran would not pass as the expected "".
  std::string shownAgain = "?";
  again.Then([](HWND modal) { Select(modal, "Schematic Editor/Global Nets"); }).Then([&](HWND modal) {
    shownAgain = CellText(Control(modal, IDC_GLOBAL_NETS_GRID), 1, 1);
  });
  installation.Run(again);
  EXPECT_EQ(shownAgain, "");
}

// Whether each update saw the page among the changed ones.
class ChangeWatcher : public kvsettings::IUpdater {
 public:
  // Appends one entry per update call, recording whether the host reports Global Nets as changed.
  void update(kvsettings::IUpdateHost* host) override { changed.push_back(host->isChanged("Global Nets")); }
  std::vector<bool> changed;
};

TEST(GlobalNetsPageTest, OkAndApplyStoreNothingAndNeverCountTheTypingAsAChange) {
  PageInstallation installation;
  installation.WriteEditorPages(Entry("Global Nets", "Global Nets"));
  installation.Prepare({});
  RecordingSink sink;
  // While advised, the sink records the name and value of every setting written.
  ASSERT_TRUE(installation.Store().Advise(&sink));
  win32::ScriptedDriver user;
  user.Then([](HWND modal) { Select(modal, "Schematic Editor/Global Nets"); }).Then([](HWND modal) {
    EXPECT_TRUE(TypeIntoCell(Control(modal, IDC_GLOBAL_NETS_GRID), 2, 1, "GND"));
    Press(modal, kApply);
    EXPECT_TRUE(TypeIntoCell(Control(modal, IDC_GLOBAL_NETS_GRID), 2, 2, "0V"));
    Press(modal, kOk);
  });
  ChangeWatcher watcher;
  EXPECT_EQ(installation.Run(user, &watcher), 1);
  installation.Store().Unadvise(&sink);
  Texts changedSettings;
  for (const auto& [name, value] : sink.calls) {
    if (name != "MRU_SETTINGS") changedSettings.push_back(name);
  }
  EXPECT_EQ(changedSettings, Texts{}) << "only the dialog's own last page";
  // One entry is recorded for Apply and one for OK.
  EXPECT_EQ(watcher.changed, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace pages_test
