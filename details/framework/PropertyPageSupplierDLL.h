#pragma once
// The supplier of a plug-in library: the locator is the library's path. The
// library exports "getFactory" (no arguments, returning its
// CPropertyPageFactory*, which it keeps and hands out again on every call).
// The path comes from the installation's page list and is loaded as
// LoadLibraryA finds it (never from the current directory).
#include <win32/types.h>

#include <string>

#include "framework/PropertyPageSupplier.h"

namespace kvsettings {

class CPropertyPageSupplierDLL : public CPropertyPageSupplier {
 public:
  // Loads nothing yet.
  explicit CPropertyPageSupplierDLL(const std::string& libraryPath);
  // Unloads the library; nothing of it may be used afterwards.
  ~CPropertyPageSupplierDLL() override;

  // Loads the library on first use (a failed load is tried again next time)
  // and asks it for its factory.
  CPropertyPageFactory* getFactory() override;

 private:
  std::string libraryPath_;
  HMODULE library_ = nullptr;
};

}  // namespace kvsettings
