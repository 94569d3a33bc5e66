// A sample plug-in library: it exports "getFactory" with a version-2 factory
// offering one page, which shows the user's display unit from the store.
#include <kvconfig/Metrics.h>
#include <kvn/ConfigValues.h>
#include <kvsettings/FactoryEx.h>
#include <kvsettings/PropDialogTemplateEx.h>

#include "sample_plugin_resource.h"

namespace {

class CSamplePluginApp : public CWinApp {};
CSamplePluginApp theApp;

class CSamplePage : public kvsettings::CPropDialogTemplateEx {
 public:
  explicit CSamplePage(CWnd* parent) : CPropDialogTemplateEx(IDD_SAMPLE_PAGE, parent) { SetPageName("Sample"); }

  // The template is in this library's own resources.
  bool CreatePageWindow(CWnd* parent) override {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CPropDialogTemplateEx::CreatePageWindow(parent);
  }
  void SetAppConfiguration(Kvn::iAppConfiguration* store) override { store_ = store; }

 protected:
  BOOL OnInitDialog() override {
    CPropDialogTemplateEx::OnInitDialog();
    if (store_) SetDlgItemText(IDC_SAMPLE_UNIT, Kvn::Metrics::UnitTraits(GetConfigUnit(*store_)).FullName().c_str());
    return TRUE;
  }

 private:
  Kvn::iAppConfiguration* store_ = nullptr;
};

class CSampleFactory : public kvsettings::CFactoryEx {
 public:
  CSampleFactory() { registerPage<CSamplePage>("Sample Page"); }
};

CSampleFactory theFactory;

}  // namespace

extern "C" __attribute__((visibility("default"))) kvsettings::CPropertyPageFactory* getFactory() { return &theFactory; }
