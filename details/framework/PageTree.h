#pragma once
// Turns the entries of the page-list file into the settings dialog's tree:
// one supplier per distinct locator, a tree entry with a page starter for
// every entry whose factory has its page, and one entry per top level of the
// project for a "projects" entry. At the end it releases the pages' entries
// and destroys the suppliers, which unloads plug-in libraries.
#include <map>
#include <memory>
#include <string>

#include "framework/DialogList.h"
#include "framework/PropertyPageSupplier.h"

namespace kvsettings {

class CPropertyPageFactory;
class CSettingsDialog;
class CSettingsUpdater;

class CPageTree {
 public:
  CPageTree(CSettingsDialog* dialog, CSettingsUpdater* updater);
  ~CPageTree();
  CPageTree(const CPageTree&) = delete;
  CPageTree& operator=(const CPageTree&) = delete;

  // Reads the page list; the reader tells the user of any problem itself, so
  // the result is always true.
  bool load(const std::string& path);
  // Adds the entries read, in document order, depth first.
  void build();
  // Releases every entry's page and destroys the suppliers.
  void release();

  // A locator naming a COM class: after blanks and tabs, a "[".
  static bool isComLocator(const std::string& locator);

 private:
  CPropertyPageSupplier* getSupplier(DialogListNode& node);
  std::unique_ptr<CPropertyPageSupplier> makeSupplier(const std::string& locator) const;
  void registerFactoryUpdater(CPropertyPageFactory& factory);
  bool addPageNode(DialogListNode& node, int parentKey);
  void addTopLevelNodes(int parentKey);
  void releaseNode(DialogListNode& node);

  DialogList entries_;
  std::map<std::string, std::unique_ptr<CPropertyPageSupplier>> suppliers_;
  CSettingsDialog* dialog_;
  CSettingsUpdater* updater_;
};

}  // namespace kvsettings
