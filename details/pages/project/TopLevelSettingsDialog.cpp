/*
 * Runs the settings page of one top level. OnInitDialog reads the project's lists and scheme,
 * shows the lists for that scheme, fills the scheme combo from the central library, and loads the
 * other controls. A scheme change recomputes the lists, first saving the shown ones when "Local to
 * design" is left. Apply writes the lists, scheme, block and flags back, and raises the project's
 * change flag when a list or the scheme differs. schemeNames_ maps display names to stored values,
 * and schemeFlags_ maps stored values to an editable flag.
 */
#include "pages/project/TopLevelSettingsDialog.h"

#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>

#include <cstddef>

#include "pages/project/CentralLibrary.h"
#include "resource.h"

namespace kvsettings {

namespace {

constexpr const char* kDefaultName = "Default";
constexpr const char* kLocalName = "Local to design";
constexpr const char* kLocalScheme = "{Local to Project}";
// In-place editing, new entries and the Delete key, with the command buttons
// while the lists may be edited.
constexpr DWORD kEditorStyle = LBE_EDIT | LBE_NEW | LBE_DELETEKEY;

// The non-empty entries of a list box, in order; `all` keeps empty ones.
CTopLevelSettingsDialog::Names Entries(CListBox& list, bool all) {
  CTopLevelSettingsDialog::Names entries;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetText(i, text);
    if (all || !text.IsEmpty()) entries.emplace_back(static_cast<const char*>(text));
  }
  return entries;
}

void Show(CListBox& list, const CTopLevelSettingsDialog::Names& entries) {
  // Cleared first so that nothing from the previous scheme remains.
  list.ResetContent();
  for (const std::string& entry : entries) list.AddString(entry.c_str());
}

}  // namespace

IMPLEMENT_DYNAMIC(CTopLevelSettingsDialog, CDialog)

BEGIN_MESSAGE_MAP(CTopLevelSettingsDialog, CTopLevelBlockPage)
  ON_CBN_SELCHANGE(IDC_SEARCH_PATH_SCHEME, OnSchemeChanged)
END_MESSAGE_MAP()

CTopLevelSettingsDialog::CTopLevelSettingsDialog(CWnd* parent, const std::string& topLevel)
    : CTopLevelBlockPage(IDD_TOP_LEVEL_SETTINGS, parent, topLevel) {
  // Index 0 is the symbol-partition list and index 1 the PDB list; this kind number picks the
  // candidates the choice combo offers.
  lists_[0] = std::make_unique<CTopLevelList>(*this, 0);
  lists_[1] = std::make_unique<CTopLevelList>(*this, 1);
  m_helpTopic = "KV_SETUP_SETTINGS_PROJECT";
  m_helpBook = "korvane_ref";
}

CTopLevelSettingsDialog::~CTopLevelSettingsDialog() = default;

void CTopLevelSettingsDialog::DoDataExchange(CDataExchange* dx) {
  CTopLevelBlockPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_SEARCH_PATH_SCHEME, schemeList_);
  DDX_Control(dx, IDC_BACK_ANNOTATION, backAnnotation_);
  DDX_Control(dx, IDC_FORWARD_ANNOTATION, forwardAnnotation_);
  DDX_Control(dx, IDC_FRONT_END_WINS, frontEndWins_);
  DDX_Control(dx, IDC_BACK_END_WINS, backEndWins_);
}

void CTopLevelSettingsDialog::InitSchemeNames() {
  // Only these two display names exist before FillSchemes adds the library's schemes under their
  // own names.
  schemeNames_[kDefaultName] = kDefaultScheme;
  schemeNames_[kLocalName] = kLocalScheme;
}

BOOL CTopLevelSettingsDialog::OnInitDialog() {
  InitSchemeNames();
  // The editors are set up before the early return, so they exist even without a project context.
  lists_[0]->editor.ListEditorInitialize(this, IDC_SYMBOL_PARTITIONS, kEditorStyle);
  lists_[0]->editor.SetWindowText("Symbol Partitions");
  lists_[1]->editor.ListEditorInitialize(this, IDC_PDB_SEARCH_PATH, kEditorStyle);
  lists_[1]->editor.SetWindowText("PDB Search Path");
  if (!context_) return CTopLevelBlockPage::OnInitDialog();

  IProjectData& project = *context_->project;
  // The project's lists become the saved local copies, so a later scheme change can bring them
  // back.
  project.GetSymbolPartitions(localSymbols_, TopLevel());
  project.GetPdbSearchPath(localPdb_, TopLevel());
  const std::string scheme = project.GetSearchPathScheme(TopLevel());
  // At this point only the two fixed names are mapped, so a library scheme leaves currentScheme_
  // empty.
  for (const auto& [display, stored] : schemeNames_) {
    if (stored == scheme) currentScheme_ = display;
  }
  Names symbols;
  Names pdb;
  // This is the only call made with firstComputation_ set, so a local scheme reads its lists and
  // the third list directly from the project.
  ComputeLists(scheme, symbols, pdb);
  firstComputation_ = false;
  ShowLists(symbols, pdb);

  CTopLevelBlockPage::OnInitDialog();
  FillSchemes();
  for (const auto& [display, stored] : schemeNames_) {
    // FillSchemes has now mapped the library's schemes too, so a library scheme is found and
    // selected here.
    if (stored == scheme) schemeList_.SelectString(0, display.c_str());
  }
  LoadBlockList();
  backAnnotation_.SetCheck(project.GetNoBackAnnotation(TopLevel()) ? BST_UNCHECKED : BST_CHECKED);
  forwardAnnotation_.SetCheck(project.GetNoForwardAnnotation(TopLevel()) ? BST_UNCHECKED : BST_CHECKED);
  const std::string conflict = project.GetConflictResolution(TopLevel());
  // A missing setting counts as front end wins, and a value other than "FE" or "BE" leaves both
  // boxes cleared.
  frontEndWins_.SetCheck(conflict == "FE" || conflict.empty() ? BST_CHECKED : BST_UNCHECKED);
  backEndWins_.SetCheck(conflict == "BE" ? BST_CHECKED : BST_UNCHECKED);
  // For "Default" this is the flag the library gave kDefaultScheme.
  SetListsEditable(SchemeFlag(SelectedScheme()) != 0);
  return TRUE;
}

void CTopLevelSettingsDialog::FillSchemes() {
  CCentralLibrary library(*context_->project);
  Names names;
  std::vector<int> flags;
  library.GetSchemes(names, flags);
  schemeList_.AddString(kDefaultName);
  // The local scheme is editable unless the library lists it with a flag of its own, which the
  // loop below writes over this one.
  schemeFlags_[kLocalScheme] = 1;
  noProjectScheme_ = true;
  // Names and flags are paired by index, and the extra entries of the longer vector are ignored.
  for (std::size_t i = 0; i < names.size() && i < flags.size(); ++i) {
    schemeFlags_[names[i]] = flags[i];
    // The library's default scheme is shown only as "Default"; every other scheme is shown under
    // its stored name.
    if (names[i] != kDefaultScheme) {
      schemeNames_[names[i]] = names[i];
      schemeList_.AddString(names[i].c_str());
    }
    if (names[i] == kLocalScheme) noProjectScheme_ = false;
  }
  // "Local to design" is offered only when the library's default scheme is editable.
  if (schemeFlags_[kDefaultScheme] != 0) schemeList_.AddString(kLocalName);
}

// The project's own lists come from the project the first time, and later
// from what was shown when "Local to design" was left; a library without a
// project-local scheme offers all its partitions instead.
void CTopLevelSettingsDialog::ComputeLists(const std::string& scheme, Names& symbols, Names& pdb) {
  IProjectData& project = *context_->project;
  if (scheme == kLocalScheme && firstComputation_) {
    project.GetSymbolPartitions(symbols, TopLevel());
    project.GetPdbSearchPath(pdb, TopLevel());
    project.GetThirdPartitionList(thirdList_, TopLevel());
    return;
  }
  if (scheme == kLocalScheme) {
    symbols.clear();
    // Without a project-local scheme in the library, the third list comes from the default scheme,
    // and empty local lists are filled from it.
    if (noProjectScheme_) {
      CCentralLibrary library(project);
      thirdList_ = library.RelativeFolders(kThirdPartitionType, kDefaultScheme);
      if (localSymbols_.empty()) {
        symbols = library.Partitions(kSymbolPartitionType, kDefaultScheme);
        pdb = library.RelativeFolders(kPdbPartitionType, kDefaultScheme);
        return;
      }
    }
    // With no saved lists, the symbol list stays empty and pdb stays as the caller passed it.
    if (!localSymbols_.empty()) {
      symbols = localSymbols_;
      pdb = localPdb_;
    }
    return;
  }
  // Any other stored value is a library scheme, and all three lists are read from it.
  CCentralLibrary library(project);
  symbols = library.Partitions(kSymbolPartitionType, scheme);
  pdb = library.RelativeFolders(kPdbPartitionType, scheme);
  thirdList_ = library.RelativeFolders(kThirdPartitionType, scheme);
}

void CTopLevelSettingsDialog::ShowLists(const Names& symbols, const Names& pdb) {
  Show(*lists_[0]->editor.ListEditorGetListBox(), symbols);
  Show(*lists_[1]->editor.ListEditorGetListBox(), pdb);
}

void CTopLevelSettingsDialog::SetListsEditable(bool editable) {
  for (const auto& list : lists_) {
    CListBoxEditorEx& editor = list->editor;
    // The command buttons are added only while the lists are editable.
    editor.SetEditorStyle(editable ? kEditorStyle | LBE_BUTTONS : kEditorStyle);
    editor.EnableWindow(editable);
    editor.ListEditorGetListBox()->EnableWindow(editable);
    // A fixed editor drops edit notifications, so a list that cannot be edited never switches the
    // scheme to local.
    editor.SetFixed(!editable);
  }
}

void CTopLevelSettingsDialog::OnSchemeChanged() {
  if (!context_) return;
  const std::string text = SelectedScheme();
  auto named = schemeNames_.find(text);
  // A display name that is not mapped is used as the stored value itself.
  const std::string stored = named == schemeNames_.end() ? text : named->second;
  Names symbols;
  Names pdb;
  // The lists are computed before the shown ones are saved, so ComputeLists sees the local copies
  // as they were before this change.
  ComputeLists(stored, symbols, pdb);
  if (currentScheme_ == kLocalName) {
    // Empty rows are kept here, unlike on Apply.
    localSymbols_ = Entries(*lists_[0]->editor.ListEditorGetListBox(), true);
    localPdb_ = Entries(*lists_[1]->editor.ListEditorGetListBox(), true);
  }
  ShowLists(symbols, pdb);
  currentScheme_ = text;
  SetListsEditable(SchemeFlag(text) != 0);
}

int CTopLevelSettingsDialog::SchemeFlag(const std::string& displayName) const {
  auto named = schemeNames_.find(displayName);
  // An unknown display name and a stored value without a flag both give 0, which means not
  // editable.
  if (named == schemeNames_.end()) return 0;
  auto flag = schemeFlags_.find(named->second);
  return flag == schemeFlags_.end() ? 0 : flag->second;
}

std::string CTopLevelSettingsDialog::SelectedScheme() const {
  const int selected = schemeList_.m_hWnd ? schemeList_.GetCurSel() : CB_ERR;
  if (selected < 0) return {};
  CString text;
  schemeList_.GetLBText(selected, text);
  return static_cast<const char*>(text);
}

void CTopLevelSettingsDialog::SelectLocalScheme() { schemeList_.SelectString(0, kLocalName); }

CTopLevelSettingsDialog::Names CTopLevelSettingsDialog::GetSymbolPartitionCandidates() {
  // The candidates always come from the default scheme, whatever scheme is selected.
  return CCentralLibrary(*context_->project).Partitions(kSymbolPartitionType, kDefaultScheme);
}

CTopLevelSettingsDialog::Names CTopLevelSettingsDialog::GetPdbCandidates() {
  return CCentralLibrary(*context_->project).RelativeFolders(kPdbPartitionType, kDefaultScheme);
}

// The host reloads a top level's libraries when the flag is up, so it goes
// up whenever a stored value differs from the project's, letter case
// included.
template <class Read, class Store>
void CTopLevelSettingsDialog::StoreList(const Names& list, Read read, Store store) {
  IProjectData& project = *context_->project;
  const std::string level = TopLevel();
  Names current;
  (project.*read)(current, level);
  // The vector comparison also counts a change of order; the flag is only ever raised here.
  if (current != list) context_->partitionListsChanged = true;
  (project.*store)(list, level);
}

bool CTopLevelSettingsDialog::OnPageApply() {
  if (!context_) return true;
  IProjectData& project = *context_->project;
  const std::string text = SelectedScheme();
  // With no scheme selected, only the conflict setting is written.
  if (!text.empty()) {
    // Under "Default" no lists are written, so the project keeps the lists it has.
    if (text != kDefaultName) {
      StoreList(Entries(*lists_[0]->editor.ListEditorGetListBox(), false), &IProjectData::GetSymbolPartitions,
                &IProjectData::SetSymbolPartitions);
      StoreList(Entries(*lists_[1]->editor.ListEditorGetListBox(), false), &IProjectData::GetPdbSearchPath,
                &IProjectData::SetPdbSearchPath);
      // This is the hidden list ComputeLists last set for the shown scheme.
      StoreList(thirdList_, &IProjectData::GetThirdPartitionList, &IProjectData::SetThirdPartitionList);
    }
    auto named = schemeNames_.find(text);
    const std::string stored = named == schemeNames_.end() ? text : named->second;
    if (stored != project.GetSearchPathScheme(TopLevel())) context_->partitionListsChanged = true;
    project.SetSearchPathScheme(stored, TopLevel());
    StoreBlock();
    project.SetNoBackAnnotation(backAnnotation_.GetCheck() != BST_CHECKED, TopLevel());
    project.SetNoForwardAnnotation(forwardAnnotation_.GetCheck() != BST_CHECKED, TopLevel());
  }
  // Any state other than a checked front-end box is stored as "BE".
  project.SetConflictResolution(frontEndWins_.GetCheck() == BST_CHECKED ? "FE" : "BE", TopLevel());
  return true;
}

}  // namespace kvsettings
