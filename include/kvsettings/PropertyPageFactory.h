#pragma once
// What a page supplier hands out: a set of pages known by page id. Plug-ins
// implement this interface; the order of its virtual operations is fixed.
#include <kvsettings/Export.h>

#include <string>

class CWnd;

namespace kvsettings {

class CPropDialogTemplate;
class IUpdater;

class KVSETTINGS_API CPropertyPageFactory {
 public:
  virtual ~CPropertyPageFactory();
  // The page with its window inside `parent`; null when the id is unknown.
  // The factory keeps the page: the caller never deletes it.
  virtual CPropDialogTemplate* createPage(const std::string& pageId, CWnd* parent) = 0;
  // Forgets the id and deletes the pages made for it, if the factory made
  // them. The settings dialog calls it once the pages' windows are gone and
  // before any plug-in library is unloaded.
  virtual void releasePage(const std::string& pageId) = 0;
  virtual bool hasPage(const std::string& pageId) = 0;
  // An updater of the factory's own to notify after OK and Apply; none by default.
  virtual IUpdater* getUpdater();
  // 0: a plain factory; 1: CFactory; 2: CFactoryEx, which configures its pages.
  virtual int getVersion();

 protected:
  CPropertyPageFactory() = default;
  CPropertyPageFactory(const CPropertyPageFactory&) = delete;
  CPropertyPageFactory& operator=(const CPropertyPageFactory&) = delete;
};

}  // namespace kvsettings
