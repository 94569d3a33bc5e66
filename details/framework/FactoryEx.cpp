/*
 * The version-2 factory: it remembers the store and context given by setContext and passes them to
 * each page it makes that can take them, before opening its window.
 */
#include <kvsettings/FactoryEx.h>
#include <kvsettings/PropDialogTemplateEx.h>

namespace kvsettings {

CFactoryEx::CFactoryEx() = default;

CPropDialogTemplate* CFactoryEx::createPage(const std::string& pageId, CWnd* parent) {
  return createPageEx(pageId, parent, store_, context_);
}

int CFactoryEx::getVersion() { return 2; }

void CFactoryEx::setContext(Kvn::iAppConfiguration* store, CProjectConfiguration* context) {
  store_ = store;
  context_ = context;
}

CPropDialogTemplate* CFactoryEx::createPageEx(const std::string& pageId, CWnd* parent, Kvn::iAppConfiguration* store,
                                              CProjectConfiguration* context) {
  CPropDialogTemplate* page = startPage(pageId, parent);
  // An unknown page id yields null and opens no window.
  if (!page) return nullptr;
  // A plain page gets its window but no configuration.
  if (auto* extended = dynamic_cast<CPropDialogTemplateEx*>(page)) {
    extended->SetAppConfiguration(store);
    extended->SetProjectConfiguration(context);
  }
  // Configuration is set before the window is created.
  OpenPageWindow(*page, parent);
  return page;
}

}  // namespace kvsettings
