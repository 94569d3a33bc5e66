// The plug-in round trip through a real shared object: the library supplier
// loads it, the factory it exports makes its page in its own resources, and
// the library unloads it at the end.
#include <gtest/gtest.h>
#include <kvn/AppConfiguration.h>
#include <kvsettings/FactoryEx.h>
#include <kvsettings/PageStarterEx.h>
#include <kvsettings/PropDialogTemplateEx.h>
#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/Updater.h>
#include <mfc/afxwin.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "FrameworkSupport.h"
#include "TestDirs.h"
#include "framework/PropertyPageSupplierDLL.h"
#include "framework/SettingsUpdater.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPlugin = FRAMEWORK_PLUGIN_FILE;
// Id of a control in the plug-in's page template; its text proves the template came from the
// plug-in.
constexpr int kPluginLabel = 4001;

// GetModuleHandleA finds the library only while it is loaded, so this tells whether the supplier
// has loaded it or let it go.
bool PluginIsLoaded() { return GetModuleHandleA(kPlugin.c_str()) != nullptr; }

template <class Function>
Function PluginExport(const char* name) {
  // Looks up a function the plug-in exports, by name; the plug-in must be loaded for its handle to
  // be found.
  return win32::ProcAs<Function>(GetProcAddress(GetModuleHandleA(kPlugin.c_str()), name));
}

// Resolving /proc/self/exe gives the folder of the running test program, the base that relative
// plug-in paths are taken from.
fs::path ProgramFolder() { return fs::canonical("/proc/self/exe").parent_path(); }

}  // namespace

TEST(Plugin, RoundTripThroughTheLibrarySupplier) {
  framework_test::PageFrame frame;
  Kvn::iAppConfiguration store;
  kvsettings::CProjectConfiguration context;
  {
    kvsettings::CPropertyPageSupplierDLL supplier(kPlugin.string());
    EXPECT_FALSE(PluginIsLoaded()) << "nothing is loaded before the first request";

    kvsettings::CPropertyPageFactory* factory = supplier.getFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(supplier.getFactory(), factory) << "the plug-in hands out the same factory";
    EXPECT_EQ(factory->getVersion(), 2);
    EXPECT_TRUE(factory->hasPage("Plugin Page"));
    EXPECT_FALSE(factory->hasPage("Empty"));

    // The cast works only when the plug-in and the test share one copy of the library's classes;
    // setContext then gives the factory the store and context it passes to each page.
    auto* extended = dynamic_cast<kvsettings::CFactoryEx*>(factory);
    ASSERT_NE(extended, nullptr) << "one copy of the library's classes";
    extended->setContext(&store, &context);
    kvsettings::CPageStarterEx starter(factory, "Plugin Page", &store, &context);
    // start makes the page under the frame; the checks after it show the page got the store and
    // loaded its template from the plug-in's resources.
    kvsettings::CPropDialogTemplate* page = starter.start(frame.get());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsKindOf(RUNTIME_CLASS(kvsettings::CPropDialogTemplateEx)));
    EXPECT_STREQ(page->GetPageName(), "Plug-in");
    EXPECT_TRUE(page->IsPageModified()) << "the factory gave the page the store";
    ASSERT_NE(page->m_hWnd, nullptr) << "the page found its template in the plug-in";
    EXPECT_EQ(::GetParent(page->m_hWnd), frame.get()->m_hWnd);
    EXPECT_EQ(win32::GetWindowTextString(::GetDlgItem(page->m_hWnd, kPluginLabel)), "Plug-in settings");

    kvsettings::CSettingsUpdater host;
    host.addUpdater(factory->getUpdater());
    host.addChangedKey(page->GetPageName());
    // The page's name is added as a changed key, then notifyAll calls every added updater, here
    // the plug-in's own.
    host.notifyAll();
    auto sawChange = PluginExport<bool (*)()>("PluginUpdaterSawChange");
    ASSERT_NE(sawChange, nullptr);
    EXPECT_TRUE(sawChange()) << "the plug-in's updater asked in its own letter case";
    // The plug-in deletes its page, which must happen before it is unloaded.
    factory->releasePage("Plugin Page");
  }
  EXPECT_FALSE(PluginIsLoaded()) << "the supplier unloads its library";
}

TEST(Plugin, GetFactoryRunsUnderTheLibrarysModuleState) {
  kvsettings::CPropertyPageSupplierDLL supplier(kPlugin.string());
  // The application's state is current before getFactory. The exported probe reports the state
  // getFactory ran under, which must be the one AfxGetStaticModuleState returns. The last check
  // shows the application's state is current again.
  AFX_MANAGE_STATE(AfxGetAppModuleState());
  ASSERT_NE(supplier.getFactory(), nullptr);
  auto stateSeen = PluginExport<AFX_MODULE_STATE* (*)()>("PluginStateSeenByGetFactory");
  ASSERT_NE(stateSeen, nullptr);
  EXPECT_EQ(stateSeen(), AfxGetStaticModuleState());
  EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());
}

TEST(Plugin, RelativePathsAreTakenFromTheProgramsFolderNeverTheCurrentOne) {
  fs::path relative = fs::relative(kPlugin, ProgramFolder());
  ASSERT_TRUE(relative.has_parent_path()) << "the plug-in lies in another folder than the test";
  std::string windowsStyle = relative.string();
  // The same relative path with backslashes must load as well.
  std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');

  // The current folder holds the plug-in, so the two cases naming only the file would load if that
  // folder were searched; they must fail.
  kvtest::ScopedCurrentDirectory inPluginFolder(kPlugin.parent_path());
  struct Case {
    std::string path;
    bool loads;
  };
  for (const Case& c : {Case{relative.string(), true}, Case{windowsStyle, true},
                        Case{(fs::path(".") / kPlugin.filename()).string(), false},
                        Case{kPlugin.filename().string(), false}}) {
    kvsettings::CPropertyPageSupplierDLL supplier(c.path);
    EXPECT_EQ(supplier.getFactory() != nullptr, c.loads) << c.path;
  }
  // Each supplier has let its library go by the end of its iteration.
  EXPECT_FALSE(PluginIsLoaded());
}
