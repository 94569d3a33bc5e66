/*
 * Defers page creation: it holds a factory and a page id and asks the factory for that page when
 * started.
 */
#include <kvsettings/PageStarter.h>
#include <kvsettings/PropertyPageFactory.h>

namespace kvsettings {

CPageStarter::CPageStarter(CPropertyPageFactory* factory, const std::string& pageId)
    : factory_(factory), pageId_(pageId) {}

CPageStarter::~CPageStarter() = default;

CPropDialogTemplate* CPageStarter::start(CWnd* parent) { return factory_->createPage(pageId_, parent); }

}  // namespace kvsettings
