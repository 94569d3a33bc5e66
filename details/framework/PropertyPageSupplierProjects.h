#pragma once
// The supplier of the locator "projects": one page per top level of the open
// project, from the process-wide top-level factory.
#include <string>
#include <vector>

#include "framework/PropertyPageSupplier.h"

namespace kvsettings {

class CProjectConfiguration;
class ITopLevelDialogProvider;

class CPropertyPageSupplierProjects : public CPropertyPageSupplier {
 public:
  CPropertyPageSupplierProjects();
  // Drops the top-level factory.
  ~CPropertyPageSupplierProjects() override;

  // The top-level factory of the library's own provider.
  CPropertyPageFactory* getFactory() override;
  // The top-level factory of `provider`, or of the library's own when it is
  // null; null when the project has no top levels.
  virtual CPropertyPageFactory* getFactoryFor(ITopLevelDialogProvider* provider);
  // Reads the context's top-level names (in project order) into `names`.
  void getTopLevelNames(std::vector<std::string>& names, CProjectConfiguration* context);
};

}  // namespace kvsettings
