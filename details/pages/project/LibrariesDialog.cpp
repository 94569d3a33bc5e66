/*
 * The page edits the host's symbol libraries as rows of an owner-drawn list box, and each row's
 * item data points at a heap LibraryEntry. Rows change through the Library dialog, the list
 * editor's commands or an import, and each change sets editor_.modified. Saving turns the rows
 * into stored form under the library lock, then replaces the host's list, putting the old list
 * back if the host refuses one. A double-click is caught before the list sees it and becomes a
 * posted message, so the edit runs once the click has been handled. OnDeleteItem frees each row's
 * entry.
 */
#include "pages/project/LibrariesDialog.h"

#include <kvpathmap/PathMap.h>
#include <kvproject/SymbolLibs.h>
#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>
#include <mfc/filedialog.h>
#include <win32/text.h>

#include <memory>
#include <vector>

#include "framework/SettingsDialog.h"
#include "pages/base/PageControls.h"
#include "pages/project/LibraryCalls.h"
#include "pages/project/LibraryImport.h"
#include "pages/project/LibraryRowDrawing.h"
#include "pages/project/LibraryStoredPaths.h"
#include "resource.h"

namespace kvsettings {

namespace {

constexpr DWORD kListEditorStyle = 0xF44;
// Posted by the page to itself on a double-click of the selected row.
constexpr UINT kEditLibraryMessage = WM_USER + 24;
constexpr const char* kImportFilter =
    "Project files (*.prj)|*.prj|Ini files (*.ini)|*.ini|Project and Ini files (*.prj;*.ini)|*.prj;*.ini|All "
    "files (*.*)|*.*||";

// A snapshot of the host's current list, used to restore it when a save fails.
std::vector<StoredLibrary> LibrariesOf(const NProjectTools::CSymbolLibs& libraries) {
  std::vector<StoredLibrary> held;
  for (Kvn::ISymbolLibrary* library : libraries.GetLibList())
    held.push_back({library->GetName(), library->GetStoredPath(), library->GetResolvedPath(), library->GetType()});
  return held;
}

// Replaces the host's list; false at the first library the host refuses.
bool Store(NProjectTools::CSymbolLibs& host, const std::vector<StoredLibrary>& libraries) {
  // Clearing first makes the call a replacement rather than an append.
  host.Clear();
  for (const StoredLibrary& library : libraries) {
    if (!host.AddLibrary(library.name, library.storedPath, library.resolvedPath, library.type)) return false;
  }
  return true;
}

}  // namespace

// The page's run-time record names CDialog as its base, as every page's does.
IMPLEMENT_DYNAMIC(CLibrariesDialog, CDialog)

BEGIN_MESSAGE_MAP(CLibrariesDialog, CEditorPage)
  ON_WM_DRAWITEM()
  ON_WM_DELETEITEM()
  ON_BN_CLICKED(IDC_IMPORT_LIBRARIES, OnImport)
  ON_LBN_DBLCLK(IDC_SYMBOL_LIBRARY_LIST, EditSelectedLibrary)
  ON_MESSAGE(kEditLibraryMessage, OnEditLibraryMessage)
END_MESSAGE_MAP()

CLibrariesDialog::CLibrariesDialog(CWnd*)
    : CEditorPage({IDD_SYMBOL_LIBRARIES, "Symbol Libraries", "KV_SETUP_SETTINGS_PROJECT"}) {}

BOOL CLibrariesDialog::OnInitDialog() {
  CEditorPage::OnInitDialog();
  // The list box comes from the editor, so list_ can only be taken after this call, and
  // LoadLibraries needs list_.
  editor_.ListEditorInitialize(this, IDC_SYMBOL_LIBRARY_LIST, kListEditorStyle);
  editor_.SetPage(this);
  editor_.modified = 0;
  list_ = editor_.ListEditorGetListBox();
  LoadLibraries();
  return TRUE;
}

LibraryEntry* CLibrariesDialog::EntryOf(int row) const {
  // A row of -1 (no selection) gives null, so callers need only one check.
  if (!list_ || row < 0 || row >= list_->GetCount()) return nullptr;
  return reinterpret_cast<LibraryEntry*>(list_->GetItemData(row));
}

void CLibrariesDialog::InsertRow(int index, const LibraryEntry& entry) {
  // The row text stays empty because OnDrawItem draws from the entry. A failed insert allocates
  // nothing.
  int row = list_->InsertString(index, "");
  if (row < 0) return;
  list_->SetItemData(row, reinterpret_cast<DWORD_PTR>(new LibraryEntry(entry)));
}

void CLibrariesDialog::LoadLibraries() {
  if (!list_) return;
  // Every removed row reaches OnDeleteItem, which frees its entry.
  list_->ResetContent();
  editor_.modified = 0;
  // Without a project configuration or library list, the page shows no rows.
  if (!context_ || !context_->symbolLibraries) return;
  for (Kvn::ISymbolLibrary* library : context_->symbolLibraries->GetLibList()) {
    // Rows keep the stored path, not the resolved one.
    InsertRow(-1, {library->GetName().c_str(), library->GetStoredPath().c_str(), library->GetType()});
  }
}

bool CLibrariesDialog::SaveLibraries() {
  // An unmodified page writes nothing and counts as saved.
  if (!editor_.modified) return true;
  if (!context_ || !context_->symbolLibraries || !list_) return false;
  NProjectTools::CSymbolLibs& host = *context_->symbolLibraries;
  // The project's folder feeds both the location map and the conversion of each row's path.
  const std::string projectDirectory = ProjectDirectoryOf(context_->projectFilePath);
  std::vector<StoredLibrary> rows;
  {
    // The lock covers the location map and the path conversions, and is released before the host's
    // list is touched.
    auto lock = LockLibraryCalls();
    InitLocationMap(projectDirectory.c_str(), 0);
    for (int row = 0; row < list_->GetCount(); ++row) {
      const LibraryEntry* entry = EntryOf(row);
      if (!entry) continue;
      // Only the first row can be the project's own library.
      int type = row > 0 && entry->type == Kvn::ISymbolLibrary::ProjectLibrary ? Kvn::ISymbolLibrary::Writeable
                                                                                 : entry->type;
      rows.push_back(StoredFormOf(std::string(entry->name), std::string(entry->path), type, projectDirectory));
    }
  }
  const std::vector<StoredLibrary> before = LibrariesOf(host);
  if (!Store(host, rows)) {
    // A list the host took only in part must not stand for the page's.
    Store(host, before);
    return false;
  }
  // This is reached only after the host took every row.
  context_->symbolLibrariesChanged = true;
  editor_.modified = 0;
  // quiet_ is false only inside OnPageApply, so OK saves without telling the updaters.
  if (!quiet_) CSettingsDialog::NotifyUpdatersOf(*this);
  return true;
}

bool CLibrariesDialog::OnPageApply() {
  // quiet_ is set back to true whatever the save returns.
  quiet_ = false;
  bool saved = SaveLibraries();
  quiet_ = true;
  return saved;
}

bool CLibrariesDialog::QueryLeavePage() {
  if (!IsPageModified()) return true;
  // Either answer ends in a reload from the host, which also clears the modified mark.
  if (AskToSaveChanges(*this, "Project Settings")) OnPageApply();
  LoadLibraries();
  return true;
}

// Walks every row and compares names with CompareNoCase.
int CLibrariesDialog::IsLibraryNameUnique(const char* name) {
  for (int row = 0; list_ && row < list_->GetCount(); ++row) {
    const LibraryEntry* entry = EntryOf(row);
    if (entry && entry->name.CompareNoCase(name) == 0) return 0;
  }
  return 1;
}

std::unordered_set<std::string> CLibrariesDialog::TakenNames() const {
  std::unordered_set<std::string> taken;
  for (int row = 0; list_ && row < list_->GetCount(); ++row) {
    // Names are stored upper case so that set lookups ignore ASCII case, as IsLibraryNameUnique
    // does.
    if (const LibraryEntry* entry = EntryOf(row)) taken.insert(win32::UpperAscii(entry->name.GetString()));
  }
  return taken;
}

CString CLibrariesDialog::UniqueName(const CString& name, std::unordered_set<std::string>& taken) {
  CString unique = name;
  // insert fails while the name is taken. With "LIB" and "LIB_1" taken, "lib" fails, "lib_1" fails
  // and "lib_2" is kept. Each try formats from the original name, so suffixes never stack.
  for (int counter = 1; !taken.insert(win32::UpperAscii(unique.GetString())).second; ++counter) {
    unique.Format("%s_%d", name.GetString(), counter);
  }
  return unique;
}

int CLibrariesDialog::ImportLibraries(const char* path) {
  // A null path becomes an empty one, which KindOf rejects, so the call returns 0.
  auto libraries = ReadImportedLibraries(path ? path : "");
  if (!libraries || !list_) return 0;
  std::unordered_set<std::string> taken = TakenNames();
  // Each imported name is checked against the rows and against the names imported before it.
  for (LibraryEntry& library : *libraries) {
    library.name = UniqueName(library.name, taken);
    InsertRow(-1, library);
    // The page is marked modified only when a library arrived; an empty import still returns 1.
    editor_.modified = TRUE;
  }
  return 1;
}

bool CLibrariesDialog::RunLibraryDialog(CBrowseLibDlg& dialog) {
  if (context_ && context_->project)
    dialog.m_projectDirectory = GetDirectoryPart(context_->project->GetProjectPath()).c_str();
  return dialog.DoModal() == IDOK;
}

void CLibrariesDialog::RefuseDuplicateName() {
  AfxMessageBox("Library with specified name already added to the list", MB_ICONHAND);
}

void CLibrariesDialog::AddLibrary() {
  if (!list_) return;
  CBrowseLibDlg dialog(nullptr);
  if (!RunLibraryDialog(dialog)) return;
  if (!IsLibraryNameUnique(dialog.m_name)) {
    RefuseDuplicateName();
    return;
  }
  // A project library is inserted at the top; any other type is appended.
  const int row = dialog.m_type == Kvn::ISymbolLibrary::ProjectLibrary ? 0 : -1;  // the project's own goes first
  InsertRow(row, {dialog.m_name, dialog.m_path, dialog.m_type});
  editor_.modified = TRUE;
}

void CLibrariesDialog::EditSelectedLibrary() {
  // With no selection, EntryOf gets -1 and returns null.
  const int selected = list_ ? list_->GetCurSel() : -1;
  LibraryEntry* entry = EntryOf(selected);
  if (!entry) return;
  CBrowseLibDlg dialog(nullptr);
  dialog.SetLibrary(entry->name, entry->path, entry->type);
  if (!RunLibraryDialog(dialog)) return;
  // Keeping the row's own name, even with a change of case, skips the uniqueness check.
  if (dialog.m_name.CompareNoCase(entry->name) != 0 && !IsLibraryNameUnique(dialog.m_name)) {
    RefuseDuplicateName();
    return;
  }
  if (dialog.m_type == Kvn::ISymbolLibrary::ProjectLibrary) {
    // Once the row is deleted the entry is gone, so the new row is built only from the dialog's
    // fields.
    list_->DeleteString(static_cast<UINT>(selected));  // frees the entry
    InsertRow(0, {dialog.m_name, dialog.m_path, Kvn::ISymbolLibrary::ProjectLibrary});
  } else {
    *entry = {dialog.m_name, dialog.m_path, dialog.m_type};
  }
  // The text is drawn from the entry, so the list box must repaint to show the change.
  list_->Invalidate(TRUE);
  editor_.modified = TRUE;
}

LRESULT CLibrariesDialog::OnEditLibraryMessage(WPARAM, LPARAM) {
  EditSelectedLibrary();
  return 0;
}

BOOL CLibrariesDialog::PreTranslateMessage(MSG* msg) {
  // A consumed double-click reaches neither the list box nor the editor.
  if (msg && CheckListDoubleClick(*msg)) return TRUE;
  return CEditorPage::PreTranslateMessage(msg);
}

bool CLibrariesDialog::CheckListDoubleClick(const MSG& msg) {
  if (msg.message != WM_LBUTTONDBLCLK || !list_ || msg.hwnd != list_->m_hWnd) return false;
  const int selected = list_->GetCurSel();
  RECT row;
  if (selected < 0 || list_->GetItemRect(selected, &row) == LB_ERR) return false;
  POINT click{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  // The coordinates are the list box's client coordinates, because the message is the list's own.
  // A click outside the selected row's rectangle is passed on.
  if (click.x < row.left || click.x >= row.right || click.y < row.top || click.y >= row.bottom) return false;
  ::PostMessageA(m_hWnd, kEditLibraryMessage, 0, 0);
  return true;
}

void CLibrariesDialog::OnImport() {
  CFileDialog dialog(TRUE, "*.prj", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kImportFilter, nullptr);
  if (dialog.DoModal() != IDOK) return;
  CString path = dialog.GetPathName();
  // Only a failed import shows the message.
  if (ImportLibraries(path)) return;
  CString message;
  message.Format("Cannot import libraries from \"%s\"", path.GetString());
  AfxMessageBox(message, MB_ICONHAND);
}

void CLibrariesDialog::OnDrawItem(int id, DRAWITEMSTRUCT* draw) {
  // Drawing requests for other controls go to the base page.
  if (!draw || draw->CtlID != IDC_SYMBOL_LIBRARY_LIST) {
    CEditorPage::OnDrawItem(id, draw);
    return;
  }
  DrawLibraryRow(*draw, reinterpret_cast<const LibraryEntry*>(draw->itemData));
}

void CLibrariesDialog::OnDeleteItem(int id, DELETEITEMSTRUCT* deleted) {
  if (!deleted || deleted->CtlID != IDC_SYMBOL_LIBRARY_LIST) {
    CEditorPage::OnDeleteItem(id, deleted);
    return;
  }
  // Frees the entry that InsertRow allocated.
  delete reinterpret_cast<LibraryEntry*>(deleted->itemData);
}

}  // namespace kvsettings
