#pragma once
// The supplier of a COM plug-in: the locator names the plug-in's class id in
// square brackets, "[{c9bfafd6-37b5-4b82-8a0a-05833398eeaa}]". The class's
// object offers ISettingsPageProvider, which hands out the factory.
#include <com/objbase.h>
#include <kvsettings/SettingsPageProvider.h>

#include <string>

#include "framework/PropertyPageSupplier.h"

namespace kvsettings {

class CPropertyPageSupplierCom : public CPropertyPageSupplier {
 public:
  // Asks for the factory at once; any failure leaves the supplier without one.
  explicit CPropertyPageSupplierCom(const std::string& locator);

  CPropertyPageFactory* getFactory() override;

  // The class-id text of a locator: after its first "[", up to its last "]"
  // when that follows, else to the end.
  static std::string ClassIdText(const std::string& locator);

 private:
  // Keeps the provider, and with it the factory, alive as long as the supplier.
  com::Ptr<ISettingsPageProvider> provider_;
  CPropertyPageFactory* factory_ = nullptr;
};

}  // namespace kvsettings
