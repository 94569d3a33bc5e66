#pragma once
// What a tree entry of the settings dialog keeps: which factory makes its
// page, and under which page id.
#include <kvsettings/Export.h>

#include <string>

class CWnd;

namespace kvsettings {

class CPropDialogTemplate;
class CPropertyPageFactory;

class KVSETTINGS_API CPageStarter {
 public:
  // The factory is not owned; it outlives the dialog's entries.
  CPageStarter(CPropertyPageFactory* factory, const std::string& pageId);
  virtual ~CPageStarter();
  CPageStarter(const CPageStarter&) = delete;
  CPageStarter& operator=(const CPageStarter&) = delete;

  // The factory's page for the id, its window inside `parent`; null when the
  // factory has none.
  virtual CPropDialogTemplate* start(CWnd* parent);

 private:
  CPropertyPageFactory* factory_;
  std::string pageId_;
};

}  // namespace kvsettings
