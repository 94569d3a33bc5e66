// A settings plug-in as a vendor would write one: a library exporting
// "getFactory" with a version-2 factory that offers one page of its own and
// an updater, built against the settings library's exported classes.
#include <kvsettings/FactoryEx.h>
#include <kvsettings/PropDialogTemplateEx.h>
#include <kvsettings/UpdateHost.h>
#include <kvsettings/Updater.h>

#include "plugin_resource.h"

#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

class CPluginApp : public CWinApp {};
CPluginApp theApp;

class CPluginPage : public kvsettings::CPropDialogTemplateEx {
 public:
  explicit CPluginPage(CWnd* parent) : CPropDialogTemplateEx(IDD_PLUGIN_PAGE, parent) { SetPageName("Plug-in"); }

  // The template is in this library's resources.
  bool CreatePageWindow(CWnd* parent) override {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CPropDialogTemplateEx::CreatePageWindow(parent);
  }
  void SetAppConfiguration(Kvn::iAppConfiguration* store) override { store_ = store; }
  bool IsPageModified() override { return store_ != nullptr; }

 private:
  Kvn::iAppConfiguration* store_ = nullptr;
};

class CPluginUpdater : public kvsettings::IUpdater {
 public:
  void update(kvsettings::IUpdateHost* host) override { sawChange = host->isChanged("plug-in"); }
  bool sawChange = false;
};

class CPluginFactory : public kvsettings::CFactoryEx {
 public:
  CPluginFactory() { registerPage<CPluginPage>("Plugin Page"); }
  kvsettings::IUpdater* getUpdater() override { return &updater; }
  CPluginUpdater updater;
};

CPluginFactory theFactory;
AFX_MODULE_STATE* stateSeenByGetFactory = nullptr;

}  // namespace

PLUGIN_EXPORT kvsettings::CPropertyPageFactory* getFactory() {
  stateSeenByGetFactory = AfxGetModuleState();
  return &theFactory;
}

// For the test: the module state current during the last getFactory call,
// and what the updater heard.
PLUGIN_EXPORT AFX_MODULE_STATE* PluginStateSeenByGetFactory() { return stateSeenByGetFactory; }
PLUGIN_EXPORT bool PluginUpdaterSawChange() { return theFactory.updater.sawChange; }
