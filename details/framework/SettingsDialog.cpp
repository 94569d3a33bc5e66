/*
 * Runs the modal settings dialog. OnInitDialog loads the page list through the page tree, which
 * fills the tree control via AddPageItem and AddDesignsItem, then reselects the page named in the
 * store. Each tree item's lParam is its index into treeEntries_, and createdPages_ maps indices to
 * pages that an entry's starter makes on first selection. OnSelChanging may veto leaving the shown
 * page, and SelectPage swaps the visible page and records its title. OK and Apply commit the
 * current page first, then the other created pages, save the store and notify the updaters.
 */
#include "framework/SettingsDialog.h"

#include <kvn/ConfigValues.h>
#include <kvsettings/PropDialogTemplate.h>
#include <win32/icons.h>

#include <cstdlib>
#include <utility>

#include "framework/PageTree.h"
#include "framework/SettingsUpdater.h"
#include "resource.h"

namespace kvsettings {

namespace {

constexpr LANGID kTitleSourceLanguage = 1033;
// Store key for the raw title of the last selected entry; it is read once at start and written on
// every page switch.
constexpr const char* kLastPageProperty = "MRU_SETTINGS";
constexpr const char* kDesignsTitle = "Designs";
// Edge length in pixels used to centre the icon while the dialog is minimised.
constexpr int kIconSize = 32;

}  // namespace

IMPLEMENT_DYNAMIC(CSettingsDialog, CDialog)

BEGIN_MESSAGE_MAP(CSettingsDialog, CDialog)
  ON_BN_CLICKED(IDOK, OnOKButton)
  ON_BN_CLICKED(IDCANCEL, OnCancelButton)
  ON_BN_CLICKED(IDC_APPLY, OnApplyButton)
  ON_BN_CLICKED(IDHELP, OnHelpButton)
  ON_COMMAND(ID_HELP, OnHelpButton)
  ON_NOTIFY(TVN_SELCHANGING, IDC_PAGE_TREE, OnSelChanging)
  ON_NOTIFY(TVN_SELCHANGED, IDC_PAGE_TREE, OnSelChanged)
  ON_NOTIFY(LVN_ITEMACTIVATE, IDC_PAGE_TREE, OnItemActivate)
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

// The icon is the library's own, as the application object would load it.
CSettingsDialog::CSettingsDialog(Kvn::iAppConfiguration* store, CProjectConfiguration* context, IUpdater* updater,
                                 CWnd* parent)
    : CDialog(IDD_SETTINGS, parent),
      store_(store),
      context_(context),
      updater_(std::make_unique<CSettingsUpdater>()),
      icon_(LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_SETTINGS))) {
  // The page tree receives the shared host, while the dialog keeps owning it.
  updater_->addUpdater(updater);
  pageTree_ = std::make_unique<CPageTree>(this, updater_.get());
}

// The page objects belong to the factories that made them, which delete
// them when the tree releases the entries: after the pages' windows have
// gone with the dialog's, and before the suppliers unload any plug-in.
// The entries' starters go last.
CSettingsDialog::~CSettingsDialog() {
  if (m_hWnd) DestroyWindow();
  shownPage_ = currentPage_ = nullptr;
  createdPages_.clear();
  updater_.reset();
  pageTree_->release();
  pageTree_.reset();
  treeEntries_.clear();
  DestroyIcon(icon_);
}

void CSettingsDialog::SetPageFileName(const std::string& fileName) { pageFileName_ = fileName; }

void CSettingsDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_PAGE_TREE, tree_);
  DDX_Control(dx, IDC_PAGE_FRAME, pageFrame_);
  DDX_Control(dx, IDC_CAPTION_BAND, captionBand_);
  DDX_Control(dx, IDC_APPLY, applyButton_);
}

BOOL CSettingsDialog::OnInitDialog() {
  CDialog::OnInitDialog();

  // The translator is loaded before the tree is built, because InsertTreeItem translates titles as
  // the page tree adds them.
  translator_.setLanguages(kTitleSourceLanguage, LANGIDFROMLCID(GetThreadLocale()));
  translator_.loadStrings(AfxGetStaticModuleState()->m_hCurrentInstanceHandle, IDS_TITLE_FIRST, IDS_TITLE_LAST);

  SetIcon(icon_, TRUE);
  SetIcon(icon_, FALSE);

  // With QMB_HOME unset the prefix is empty, so the default name gives "\standard\settings.xml".
  const char* home = std::getenv("QMB_HOME");
  pageTree_->load(std::string(home ? home : "") + "\\standard\\" + pageFileName_);
  pageTree_->build();
  // This runs after build so stored titles can be matched. initialised_ is still false here, so
  // OnSelChanging lets this first selection through without asking any page.
  ReadLastPage();

  // Keyboard navigation enters the page's controls.
  pageFrame_.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
  initialised_ = true;
  return TRUE;
}

int CSettingsDialog::AddPageItem(std::unique_ptr<CPageStarter> starter, int parentKey, const std::string& title,
                                 bool translate) {
  // Keys are page index + 1. With two entries, key 2 puts the new item under treeEntries_[1],
  // while 0, negative keys and keys above the count insert at the root.
  HTREEITEM parentItem = parentKey >= 1 && parentKey <= static_cast<int>(treeEntries_.size())
                             ? treeEntries_[static_cast<std::size_t>(parentKey - 1)].item
                             : TVI_ROOT;
  const int pageIndex = static_cast<int>(treeEntries_.size());
  HTREEITEM item = InsertTreeItem(parentItem, title, translate, pageIndex);
  treeEntries_.push_back(CPageTreeItem{item, title, std::move(starter)});
  // The first entry (index 0) returns key 1, which keeps 0 free for the root.
  return pageIndex + 1;
}

// A null starter makes CreatePageAt return null, so selecting this entry shows no page.
int CSettingsDialog::AddDesignsItem(int parentKey) { return AddPageItem(nullptr, parentKey, kDesignsTitle, true); }

HTREEITEM CSettingsDialog::InsertTreeItem(HTREEITEM parent, const std::string& title, bool translate,
                                          int pageIndex) {
  // Without translation, or when the translator returns an empty string, the raw title is shown.
  // pszText points into display, which lives until InsertItem returns.
  std::string display = translate ? translator_.translate(title.c_str()) : "";
  // Every entry shows its children: inserted expanded, with its page's index,
  // in one message rather than an expand and a data message per entry.
  TVINSERTSTRUCTA insert;
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
  insert.item.pszText = const_cast<LPSTR>(display.empty() ? title.c_str() : display.c_str());
  insert.item.lParam = static_cast<LPARAM>(pageIndex);
  insert.item.state = insert.item.stateMask = TVIS_EXPANDED;
  return tree_.InsertItem(&insert);
}

void CSettingsDialog::ReadLastPage() {
  std::string name;
  GetConfigValue(*store_, kLastPageProperty, name);
  SelectPageByName(name);
}

void CSettingsDialog::StoreLastPage(const std::string& title) {
  SetConfigValue(*store_, kLastPageProperty, title);
  SaveStore();
}

void CSettingsDialog::SelectPageByName(const std::string& name) {
  // Titles are compared raw, as written in the page list; when titles repeat, the first match
  // wins, and with no match page index 0 is selected.
  for (std::size_t index = 0; index < treeEntries_.size(); ++index) {
    if (treeEntries_[index].title == name) {
      tree_.SelectItem(treeEntries_[index].item);
      SelectPage(static_cast<int>(index));
      return;
    }
  }
  SelectPage(0);
}

void CSettingsDialog::OnSelChanging(NMHDR* header, LRESULT* result) {
  const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
  // lParam holds the page index, so moving between items of the same page is never vetoed.
  // Returning 1 cancels the change and keeps the old item selected.
  bool otherPage = change->itemNew.lParam != change->itemOld.lParam;
  *result = initialised_ && otherPage && !CanLeaveCurrentPage() ? 1 : 0;
}

void CSettingsDialog::OnSelChanged(NMHDR* header, LRESULT* result) {
  SelectPage(static_cast<int>(reinterpret_cast<NMTREEVIEW*>(header)->itemNew.lParam));
  *result = 0;
}

// A tree never sends item activation; the mapping selects the page the
// notification names.
void CSettingsDialog::OnItemActivate(NMHDR* header, LRESULT* result) {
  SelectPage(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem);
  *result = 0;
}

// With no page shown, leaving is always allowed.
bool CSettingsDialog::CanLeaveCurrentPage() { return !shownPage_ || shownPage_->QueryLeavePage(); }

CPropDialogTemplate* CSettingsDialog::CreatePageAt(int pageIndex) {
  const CPageTreeItem* entry = EntryAt(pageIndex);
  if (!entry || !entry->starter) return nullptr;
  // Only non-null pages are cached, so a starter that returned null is asked again on the next
  // selection.
  CPropDialogTemplate* page = entry->starter->start(&pageFrame_);
  if (page) createdPages_[pageIndex] = page;
  return page;
}

const CSettingsDialog::CPageTreeItem* CSettingsDialog::EntryAt(int pageIndex) const {
  return pageIndex >= 0 && pageIndex < static_cast<int>(treeEntries_.size())
             ? &treeEntries_[static_cast<std::size_t>(pageIndex)]
             : nullptr;
}

// An index without a tree entry (a notification naming no page) changes nothing.
void CSettingsDialog::SelectPage(int pageIndex) {
  const CPageTreeItem* entry = EntryAt(pageIndex);
  if (!entry) return;
  auto created = createdPages_.find(pageIndex);
  // Each index gets at most one page; later selections reuse the cached window.
  CPropDialogTemplate* page = created != createdPages_.end() ? created->second : CreatePageAt(pageIndex);
  // Reselecting the shown page returns before the caption and the stored title are touched.
  if (page == shownPage_) return;

  if (shownPage_) shownPage_->ShowWindow(SW_HIDE);
  shownPage_ = page;
  if (page) {
    page->ShowWindow(SW_SHOW);
    page->OnPageShow();
  }

  // The caption shows the translated title, while the store keeps the raw one that
  // SelectPageByName compares against.
  const std::string& title = entry->title;
  captionBand_.SetCaption(translator_.translate(title.c_str()));
  captionBand_.Invalidate();
  captionBand_.UpdateWindow();

  // OK, Apply, Help and PreTranslateMessage act on currentPage_, which becomes null on an entry
  // without a page.
  currentPage_ = page;
  StoreLastPage(title);
}

void CSettingsDialog::SelectPageOf(CPropDialogTemplate* page) {
  // A page that is not in createdPages_ leaves the selection unchanged.
  for (const auto& [index, created] : createdPages_) {
    if (created != page) continue;
    tree_.SelectItem(treeEntries_.at(static_cast<std::size_t>(index)).item);
    SelectPage(index);
    return;
  }
}

void CSettingsDialog::SaveStore() { store_->Save(); }

void CSettingsDialog::CollectChangedKeys() {
  if (!updater_) return;
  // Keys are rebuilt from scratch, so a page that is no longer modified drops out, and pages never
  // opened are not in createdPages_ and never count.
  updater_->clearChangedKeys();
  for (const auto& [index, page] : createdPages_) {
    if (page->IsPageModified()) updater_->addChangedKey(page->GetPageName());
  }
}

void CSettingsDialog::NotifyUpdaters() {
  if (!updater_) return;
  CollectChangedKeys();
  updater_->notifyAll();
}

void CSettingsDialog::NotifyUpdatersOf(CWnd& page) {
  for (CWnd* parent = page.GetParent(); parent; parent = parent->GetParent()) {
    // IsKindOf works here because the class is declared dynamic; the nearest enclosing settings
    // dialog is used.
    if (parent->IsKindOf(RUNTIME_CLASS(CSettingsDialog))) {
      static_cast<CSettingsDialog*>(parent)->NotifyUpdaters();
      return;
    }
  }
}

bool CSettingsDialog::ValidateAllPages() {
  // Pages are checked in page-index order because the map is sorted; the first failing page is
  // selected.
  for (const auto& [index, page] : createdPages_) {
    if (!page->ValidatePage()) {
      SelectPageOf(page);
      return false;
    }
  }
  // result_ stays true for the rest of the dialog, so even a later Cancel ends with IDOK.
  result_ = true;
  return true;
}

bool CSettingsDialog::CommitOnOK() {
  // Changed keys are read before any page's OnPageOK runs.
  CollectChangedKeys();
  // The shown page is validated and committed before the others; with no page shown, OK leaves the
  // dialog open.
  if (!currentPage_ || !currentPage_->ValidatePage()) return false;
  // A page that could not keep its values has told the user why; the
  // dialog stays open rather than end as if they had been kept.
  if (!currentPage_->OnPageOK()) return false;
  // The store is saved once after the current page commits and again after the rest.
  SaveStore();
  if (!ValidateAllPages()) return false;

  bool othersApplied = true;
  for (const auto& [index, page] : createdPages_) {
    // OnPageOK sits before the &&, so every other page still commits after one fails. For example,
    // if A fails and B succeeds, the result is false and the dialog stays open, though the
    // updaters were already notified.
    if (page != currentPage_) othersApplied = page->OnPageOK() && othersApplied;
  }
  SaveStore();
  updater_->notifyAll();
  return othersApplied;
}

bool CSettingsDialog::CommitOnApply() {
  CollectChangedKeys();
  if (!currentPage_ || !currentPage_->ValidatePage()) return false;
  if (!currentPage_->OnPageApply()) return false;
  SaveStore();
  if (!ValidateAllPages()) return false;

  bool othersApplied = true;
  for (const auto& [index, page] : createdPages_) {
    if (page != currentPage_) othersApplied = page->OnPageApply() && othersApplied;
  }
  SaveStore();
  // Unlike OK, Apply sets result_ even when another page's apply fails.
  result_ = true;
  updater_->notifyAll();
  return othersApplied;
}

void CSettingsDialog::CancelAllPages() {
  for (const auto& [index, page] : createdPages_) page->OnPageCancel();
}

void CSettingsDialog::OnOKButton() {
  // CommitOnOK can only succeed after ValidateAllPages set result_, so OK always ends with IDOK.
  if (CommitOnOK()) EndDialog(result_ ? IDOK : 0);
}

void CSettingsDialog::OnApplyButton() { CommitOnApply(); }

void CSettingsDialog::OnCancelButton() {
  CancelAllPages();
  // Only created pages are cancelled; the dialog returns IDOK if an earlier Apply got past
  // validation, and 0 otherwise.
  EndDialog(result_ ? IDOK : 0);
}

void CSettingsDialog::OnHelpButton() {
  if (currentPage_) currentPage_->ShowPageHelp();
}

BOOL CSettingsDialog::PreTranslateMessage(MSG* msg) {
  // The current page sees each message first and can consume it before the dialog's own handling.
  if (currentPage_ && currentPage_->PreTranslateMessage(msg)) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

void CSettingsDialog::OnPaint() {
  if (!IsIconic()) {
    CDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  // Lets the default handling erase the minimised window's background before the icon is drawn.
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  RECT client;
  GetClientRect(&client);
  // Centres a 32-pixel icon: with a client area 100 pixels wide, x = (100 - 32 + 1) / 2 = 34.
  dc.DrawIcon((client.right - client.left - kIconSize + 1) / 2, (client.bottom - client.top - kIconSize + 1) / 2,
              icon_);
}

// The dialog's icon doubles as the drag image while the minimised window is dragged.
HCURSOR CSettingsDialog::OnQueryDragIcon() { return icon_; }

}  // namespace kvsettings
