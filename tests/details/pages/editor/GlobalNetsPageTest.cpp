#include <objectivegrid/GridUser.h>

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
  std::string shownAgain = "?";
  again.Then([](HWND modal) { Select(modal, "Schematic Editor/Global Nets"); }).Then([&](HWND modal) {
    shownAgain = CellText(Control(modal, IDC_GLOBAL_NETS_GRID), 1, 1);
  });
  installation.Run(again);
  EXPECT_EQ(shownAgain, "");
}

}  // namespace
}  // namespace pages_test
