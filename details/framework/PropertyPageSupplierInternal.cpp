/*
 * Builds the supplier for the built-in pages: a factory owned by the supplier gets the store and
 * context, then the built-in pages are registered into it.
 */
#include "framework/PropertyPageSupplierInternal.h"

#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>

#include "framework/BuiltInPages.h"

namespace kvsettings {

namespace {
bool HasOpenProject(const CProjectConfiguration* context) {
  // An open project means the context has project data whose path is non-empty; a null context or
  // project counts as none.
  return context && context->project && !context->project->GetProjectPath().empty();
}
}  // namespace

CPropertyPageSupplierInternal::CPropertyPageSupplierInternal(Kvn::iAppConfiguration* store,
                                                             CProjectConfiguration* context)
    : factory_(std::make_unique<CFactoryEx>()) {
  factory_->setContext(store, context);
  RegisterBuiltInPages(*factory_, HasOpenProject(context));
}

CPropertyPageFactory* CPropertyPageSupplierInternal::getFactory() { return factory_.get(); }

}  // namespace kvsettings
