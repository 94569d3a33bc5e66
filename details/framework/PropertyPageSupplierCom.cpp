/*
 * Builds a page supplier from a COM class id. The locator's bracketed text is parsed into a CLSID,
 * an object of that class is created through IUnknown, and it is queried for
 * ISettingsPageProvider. The provider is then asked for its factory. A failure at any of these
 * steps leaves the supplier without a factory rather than throwing.
 */
#include "framework/PropertyPageSupplierCom.h"

#include <cstddef>

namespace kvsettings {

namespace {

com::Ptr<ISettingsPageProvider> CreateProvider(const std::string& classIdText) {
  CLSID clsid;
  if (FAILED(CLSIDFromString(classIdText.c_str(), &clsid))) return nullptr;
  IUnknown* object = nullptr;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  com::Ptr<IUnknown> unknown(object);
  ISettingsPageProvider* provider = nullptr;
  if (!unknown || FAILED(unknown->QueryInterface(IID_ISettingsPageProvider, reinterpret_cast<void**>(&provider)))) {
    return nullptr;
  }
  return com::Ptr<ISettingsPageProvider>(provider);
}

}  // namespace

CPropertyPageSupplierCom::CPropertyPageSupplierCom(const std::string& locator)
    : provider_(CreateProvider(ClassIdText(locator))) {
  CPropertyPageFactory* factory = nullptr;
  // A failing getFactory, or no provider, leaves factory_ null, so the page-list entries naming
  // this locator are dropped.
  if (provider_ && SUCCEEDED(provider_->getFactory(&factory))) factory_ = factory;
}

CPropertyPageFactory* CPropertyPageSupplierCom::getFactory() { return factory_; }

std::string CPropertyPageSupplierCom::ClassIdText(const std::string& locator) {
  std::size_t open = locator.find('[');
  std::size_t first = open == std::string::npos ? 0 : open + 1;
  std::size_t close = locator.rfind(']');
  // For "a[b]", open is 1, first is 2 and close is 3, which yields "b". For "abc", with no
  // brackets, the whole text is used. For "]x[y", close (0) lies before first (3), so the result
  // runs to the end: "y".
  std::size_t end = close != std::string::npos && close >= first ? close : locator.size();
  return locator.substr(first, end - first);
}

}  // namespace kvsettings
