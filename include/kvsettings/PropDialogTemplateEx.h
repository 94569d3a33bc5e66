#pragma once
// A page that takes the settings store and the project context. A version-2
// factory hands both over, in that order, right after it has made the page
// and before the page has a window.
#include <kvsettings/Export.h>
#include <kvsettings/PropDialogTemplate.h>

namespace Kvn {
class iAppConfiguration;
}

namespace kvsettings {

class CProjectConfiguration;

class KVSETTINGS_API CPropDialogTemplateEx : public CPropDialogTemplate {
  DECLARE_DYNAMIC(CPropDialogTemplateEx)
 public:
  CPropDialogTemplateEx(UINT templateId, CWnd* parent);

  virtual void SetAppConfiguration(Kvn::iAppConfiguration* store);
  virtual void SetProjectConfiguration(CProjectConfiguration* context);
};

}  // namespace kvsettings
