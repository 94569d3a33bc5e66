#pragma once
// The supplier of the locator "internal": the pages built into this library.
#include <kvsettings/FactoryEx.h>

#include <memory>

#include "framework/PropertyPageSupplier.h"

namespace kvsettings {

class CPropertyPageSupplierInternal : public CPropertyPageSupplier {
 public:
  // The project pages are offered only when the context has an open project.
  CPropertyPageSupplierInternal(Kvn::iAppConfiguration* store, CProjectConfiguration* context);

  CPropertyPageFactory* getFactory() override;

 private:
  std::unique_ptr<CFactoryEx> factory_;
};

}  // namespace kvsettings
