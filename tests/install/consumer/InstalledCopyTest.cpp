// Plug-ins built on the installed copy alone, run by the installed library.
#include <gtest/gtest.h>
#include <kvsettings/PropertyPageFactory.h>
#include <win32/module.h>

#include <string>
#include <vector>

#include "SettingsDialogUser.h"
#include "SettingsInstallation.h"
#include "sample_plugin_resource.h"

namespace {

// The page list names one plug-in, so the dialog's tree should hold that one page, shown as
// "Sample". The scripted user reads the tree and the unit control while the modal dialog is open;
// the results are checked only after Run returns 0.
TEST(InstalledCopy, ShowsThePageOfAPlugInBuiltWithThePackage) {
  kvtest::SettingsInstallation installation;
  installation.WritePageList(kvtest::PageEntry("Sample", "Sample Page", SAMPLE_PLUGIN_FILE));
  std::vector<std::string> tree;
  std::string unit;
  win32::ScriptedDriver user;
  user.Then([&](HWND modal) {
    tree = kvtest::TreeLines(kvtest::Tree(modal));
    unit = kvtest::Text(modal, IDC_SAMPLE_UNIT);
  });
  EXPECT_EQ(installation.Run(user), 0);
  EXPECT_EQ(tree, std::vector<std::string>{"Sample"});
  EXPECT_EQ(unit, "Inches");
}

// Loads the plug-in built from pkg-config flags directly, without a dialog. Its exported
// getFactory must return a factory that knows the page by the title given in the page list,
// "Sample Page".
TEST(InstalledCopy, LoadsAPlugInLinkedWithPkgConfigFlags) {
  HMODULE module = LoadLibraryA(SAMPLE_PLUGIN_PC_FILE);
  ASSERT_NE(module, nullptr);
  auto getFactory = win32::ProcAs<kvsettings::CPropertyPageFactory* (*)()>(GetProcAddress(module, "getFactory"));
  ASSERT_NE(getFactory, nullptr);
  EXPECT_TRUE(getFactory()->hasPage("Sample Page"));
  FreeLibrary(module);
}

}  // namespace
