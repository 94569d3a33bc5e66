#pragma once
// The modal "Settings" dialog: a tree of settings entries, the selected page
// in a frame under a caption band, and OK, Apply, Cancel and Help. It creates
// each page on its first selection, remembers the last page in the store,
// and runs the page protocol on OK, Apply, Cancel and Help.
#include <kvsettings/PageStarter.h>
#include <mfc/afxwin.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/CaptionLabel.h"
#include "framework/PageNameTranslator.h"

namespace Kvn {
class iAppConfiguration;
}

namespace kvsettings {

class CPageTree;
class CProjectConfiguration;
class CPropDialogTemplate;
class CSettingsUpdater;
class IUpdater;

class CSettingsDialog : public CDialog {
  DECLARE_DYNAMIC(CSettingsDialog)
 public:
  CSettingsDialog(Kvn::iAppConfiguration* store, CProjectConfiguration* context, IUpdater* updater,
                  CWnd* parent = nullptr);
  ~CSettingsDialog() override;

  // A file name or a path relative to the installation's "standard" folder.
  void SetPageFileName(const std::string& fileName);
  Kvn::iAppConfiguration* GetAppConfiguration() const { return store_; }
  CProjectConfiguration* GetProjectConfiguration() const { return context_; }

  // Adds a tree entry under the entry with `parentKey` (0, or a key without
  // entry: the root) and returns its key. The dialog keeps the starter.
  int AddPageItem(std::unique_ptr<CPageStarter> starter, int parentKey, const std::string& title, bool translate);
  // A group entry titled "Designs" (translated), without a page.
  int AddDesignsItem(int parentKey);

  // Tells every updater now which created pages report a change; a page
  // that writes project data at once when applied calls it.
  void NotifyUpdaters();
  // NotifyUpdaters of the first settings dialog among the page's parents;
  // nothing when the page sits in none.
  static void NotifyUpdatersOf(CWnd& page);
  void CollectChangedKeys();

  bool CommitOnOK();
  bool CommitOnApply();

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

 private:
  // A page's entry in the tree; its index is the page index, and the key
  // the page tree knows it by is that index + 1 (0: the tree's root).
  struct CPageTreeItem {
    HTREEITEM item = nullptr;
    std::string title;  // as written in the page list
    std::unique_ptr<CPageStarter> starter;
  };

  void OnOKButton();
  void OnApplyButton();
  void OnCancelButton();
  void OnHelpButton();
  void OnSelChanging(NMHDR* header, LRESULT* result);
  void OnSelChanged(NMHDR* header, LRESULT* result);
  void OnItemActivate(NMHDR* header, LRESULT* result);
  void OnPaint();
  HCURSOR OnQueryDragIcon();

  HTREEITEM InsertTreeItem(HTREEITEM parent, const std::string& title, bool translate, int pageIndex);
  const CPageTreeItem* EntryAt(int pageIndex) const;
  void ReadLastPage();
  void StoreLastPage(const std::string& title);
  void SelectPageByName(const std::string& name);
  void SelectPage(int pageIndex);
  void SelectPageOf(CPropDialogTemplate* page);
  CPropDialogTemplate* CreatePageAt(int pageIndex);
  bool CanLeaveCurrentPage();
  bool ValidateAllPages();
  void CancelAllPages();
  void SaveStore();

  std::map<int, CPropDialogTemplate*> createdPages_;
  std::vector<CPageTreeItem> treeEntries_;  // by page index
  Kvn::iAppConfiguration* store_;
  CProjectConfiguration* context_;
  bool initialised_ = false;
  CPropDialogTemplate* shownPage_ = nullptr;
  CPropDialogTemplate* currentPage_ = nullptr;
  std::unique_ptr<CSettingsUpdater> updater_;
  std::unique_ptr<CPageTree> pageTree_;
  std::string pageFileName_ = "settings.xml";
  CPageNameTranslator translator_;
  bool result_ = false;
  CStatic pageFrame_;
  CButton applyButton_;
  CCaptionLabel captionBand_;
  CTreeCtrl tree_;
  HICON icon_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
