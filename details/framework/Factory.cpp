/*
 * Keeps one starter per page id and makes pages through them: createPage looks the starter up,
 * takes the page it yields and opens its window under the parent in this library's module state.
 * Releasing a page id drops its starter, so later lookups for it find nothing.
 */
#include <kvsettings/Factory.h>
#include <kvsettings/PropDialogTemplate.h>

#include <utility>

namespace kvsettings {

CFactory::CBaseDialogStarter::~CBaseDialogStarter() = default;

// The page is set beforehand; the parent is ignored and the same page comes back on each call.
CPropDialogTemplate* CFactory::CDialogStarter::create(CWnd*) { return page_; }

void CFactory::CDialogStarter::setPage(CPropDialogTemplate* page) { page_ = page; }

CFactory::CFactory() = default;

CFactory::~CFactory() = default;

CPropDialogTemplate* CFactory::createPage(const std::string& pageId, CWnd* parent) {
  CPropDialogTemplate* page = startPage(pageId, parent);
  if (page) OpenPageWindow(*page, parent);
  return page;
}

void CFactory::releasePage(const std::string& pageId) { starters_.erase(pageId); }

bool CFactory::hasPage(const std::string& pageId) { return starters_.contains(pageId); }

int CFactory::getVersion() { return 1; }

void CFactory::addStarter(const std::string& pageId, std::unique_ptr<CBaseDialogStarter> starter) {
  // A second starter for the same id replaces the first.
  starters_[pageId] = std::move(starter);
}

CPropDialogTemplate* CFactory::startPage(const std::string& pageId, CWnd* parent) {
  auto found = starters_.find(pageId);
  return found == starters_.end() ? nullptr : found->second->create(parent);
}

void CFactory::OpenPageWindow(CPropDialogTemplate& page, CWnd* parent) {
  // The window map is shared by every module here, so the parent object
  // serves in this module's state as it is.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  page.CreatePageWindow(parent);
}

}  // namespace kvsettings
