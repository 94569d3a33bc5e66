#pragma once
// The starter of an entry whose factory is of version 2. It starts the page
// as CPageStarter does (the factory configures the page with the context set
// on it) and keeps the store and context the entry was made with.
#include <kvsettings/Export.h>
#include <kvsettings/PageStarter.h>

#include <string>

namespace Kvn {
class iAppConfiguration;
}

namespace kvsettings {

class CProjectConfiguration;

class KVSETTINGS_API CPageStarterEx : public CPageStarter {
 public:
  CPageStarterEx(CPropertyPageFactory* factory, const std::string& pageId, Kvn::iAppConfiguration* store,
                 CProjectConfiguration* context);

  Kvn::iAppConfiguration* store() const { return store_; }
  CProjectConfiguration* context() const { return context_; }

 private:
  Kvn::iAppConfiguration* store_;
  CProjectConfiguration* context_;
};

}  // namespace kvsettings
