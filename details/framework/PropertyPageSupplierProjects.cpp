/*
 * Forwards the "projects" supplier to the process-wide top-level factory cache; destroying the
 * supplier destroys that cached factory and its pages.
 */
#include "framework/PropertyPageSupplierProjects.h"

#include <kvsettings/FactoryEx.h>

#include "framework/TopLevelFactoryCache.h"

namespace kvsettings {

CPropertyPageSupplierProjects::CPropertyPageSupplierProjects() = default;

CPropertyPageSupplierProjects::~CPropertyPageSupplierProjects() { DestroyTopLevelFactory(); }

CPropertyPageFactory* CPropertyPageSupplierProjects::getFactory() { return GetTopLevelFactory(); }

CPropertyPageFactory* CPropertyPageSupplierProjects::getFactoryFor(ITopLevelDialogProvider* provider) {
  // A null provider means the library's own top-level settings provider.
  return provider ? GetTopLevelFactoryFor(provider) : GetTopLevelFactory();
}

void CPropertyPageSupplierProjects::getTopLevelNames(std::vector<std::string>& names,
                                                     CProjectConfiguration* context) {
  names = RefreshTopLevelNames(context);
}

}  // namespace kvsettings
