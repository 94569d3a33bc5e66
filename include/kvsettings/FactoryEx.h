#pragma once
// The version-2 factory: it gives every extended page it makes the settings
// store and the project context before the page's window exists.
#include <kvsettings/Export.h>
#include <kvsettings/Factory.h>

#include <string>

namespace Kvn {
class iAppConfiguration;
}

namespace kvsettings {

class CProjectConfiguration;

class KVSETTINGS_API CFactoryEx : public CFactory {
 public:
  CFactoryEx();

  // With the context given by setContext.
  CPropDialogTemplate* createPage(const std::string& pageId, CWnd* parent) override;
  int getVersion() override;

  virtual void setContext(Kvn::iAppConfiguration* store, CProjectConfiguration* context);
  virtual CPropDialogTemplate* createPageEx(const std::string& pageId, CWnd* parent, Kvn::iAppConfiguration* store,
                                            CProjectConfiguration* context);

 private:
  Kvn::iAppConfiguration* store_ = nullptr;
  CProjectConfiguration* context_ = nullptr;
};

}  // namespace kvsettings
