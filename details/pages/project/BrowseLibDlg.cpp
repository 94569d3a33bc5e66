/*
 * Runs the dialog for one library's name, path and type. OnInitDialog fills the fields, picks a
 * starting path and starts the path watcher, whose results come back as WM_LIBRARY_WATCHER
 * messages that set the type box, the icon and, for a new library, a proposed name. Browse opens
 * the shell folder picker in the typed folder and keeps a path that began with '$' in that form.
 * OnOK cleans the path, checks the name, offers to create a missing folder, records the folder for
 * the next new library and hands back the path as typed. Library calls run under LockLibraryCalls.
 */
#include "pages/project/BrowseLibDlg.h"

#include <kvpathmap/PathMap.h>
#include <mfc/filefind.h>
#include <pimlib/PimLib.h>
#include <win32/environment.h>
#include <win32/icons.h>
#include <win32/registry.h>
#include <win32/shlobj.h>
#include <win32/shlwapi.h>
#include <win32/text.h>

#include <memory>
#include <string>
#include <vector>

#include "pages/project/LibraryCalls.h"
#include "resource.h"

namespace kvsettings {

namespace {
// NameRefusal refuses names longer than 64 characters; exactly 64 passes.
constexpr int kLongestName = 64;
// The size, in characters, of FileSystemForm's buffer for the expanded path.
constexpr DWORD kExpandedLength = 520;
constexpr char kLibrariesKey[] = "Software\\Quillon\\Ondrel\\Libraries";
constexpr char kSymbolsFolder[] = "Plotvex\\Symbols";

struct TypeEntry {
  UINT label;
  int type;
};
// The type box lists these in this order, each entry carrying its type number as item data; m_type
// starts at 2.
constexpr TypeEntry kTypeEntries[] = {{IDS_LIBRARY_WRITEABLE, 1}, {IDS_LIBRARY_READONLY, 2}, {IDS_LIBRARY_MEGAFILE, 3}};

// Where the last accepted library lay; the next new library starts there.
CString& LastFolder() {
  // Static, so it lasts from one dialog to the next; OnOK sets it and OnInitDialog reads it.
  static CString folder;
  return folder;
}

CString LoadedString(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// The installation's symbol folder, from the libraries key's default value
// (a text, taken unexpanded); "" when the key or value cannot be read. The
// key is opened for reading only, which is all the dialog does with it.
CString InstalledSymbolsFolder() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kLibrariesKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
  char value[MAX_PATH] = {};
  DWORD size = sizeof value;
  DWORD type = 0;
  LSTATUS read = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  // The value counts as text only when it is a string type and its last byte read is a terminator,
  // so an unterminated value is never used.
  bool text = read == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ) && size > 0 && !value[size - 1];
  if (!text) return "";
  CString folder = value;
  if (folder.IsEmpty()) return "";
  // A backslash is added only when missing: "C:\Tools" and "C:\Tools\" both become "C:\Tools\"
  // followed by the symbols subfolder.
  if (folder[folder.GetLength() - 1] != '\\') folder += '\\';
  return folder + kSymbolsFolder;
}

// The current directory, "" when it does not fit in `size` characters.
CString CurrentDirectory(DWORD size) {
  std::vector<char> buffer(size + 1);
  DWORD length = GetCurrentDirectoryA(size, buffer.data());
  // GetCurrentDirectoryA returns the length without terminator when it fits and the needed size
  // otherwise, so 0 or a length of size or more gives "": with size 260, a 259-character directory
  // passes.
  return length > 0 && length < size ? CString(buffer.data()) : CString();
}

// The directory as the file system reports it, when it holds anything.
CString FileSystemForm(const CString& path) {
  std::vector<char> expanded(kExpandedLength + 1);
  // A return above the buffer size means the expansion did not fit; the path is then kept as
  // given.
  if (ExpandEnvironmentStringsA(path, expanded.data(), kExpandedLength) > kExpandedLength) return path;
  CFileFind search;
  // An empty or missing directory keeps the path given.
  if (!search.FindFile((CString(expanded.data()) + "\\*.*").GetString())) return path;
  search.FindNextFile();
  CString first = search.GetFilePath();
  int split = first.ReverseFind('\\');
  // The first entry's path without its last component: "C:\Libs\Core\a.sym" gives "C:\Libs\Core".
  return split < 0 ? path : first.Left(split);
}

// What a folder holds, for the folder browser's status line.
CString FolderContents(const std::string& folder) {
  struct Probe {
    const char* name;
    const char* extension;
    int kind;
    UINT label;
  };
  static constexpr Probe kProbes[] = {{"sym", "lib", 3, IDS_FOUND_SYMBOL_MEGAFILE},
                                      {"sch", "lib", 3, IDS_FOUND_SCHEMATIC_MEGAFILE},
                                      {"sch", nullptr, 2, IDS_FOUND_SCHEMATICS},
                                      {"sym", nullptr, 2, IDS_FOUND_SYMBOLS}};
  CString found;
  // Each probe the folder satisfies adds its label, so several findings can be listed; none gives
  // the "nothing found" text.
  for (const Probe& probe : kProbes) {
    if (FolderHolds(folder, probe.name, probe.extension, probe.kind)) found += " " + LoadedString(probe.label);
  }
  return found.IsEmpty() ? LoadedString(IDS_FOUND_NOTHING) : LoadedString(IDS_FOUND) + found;
}

int BrowseFolderCallback(HWND browser, UINT message, LPARAM parameter, LPARAM) {
  // The browser opens on the current directory, which OnBrowse has made the typed folder when that
  // is a directory.
  if (message == BFFM_INITIALIZED) {
    CString current = CurrentDirectory(MAX_PATH);
    if (current.IsEmpty()) return 0;
    SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(current.GetString()));
    wchar_t wide[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, current, -1, wide, MAX_PATH);
    SendMessageA(browser, BFFM_SETEXPANDED, TRUE, reinterpret_cast<LPARAM>(wide));
    SetWindowTextA(browser, LoadedString(IDS_BROWSE_LIBRARY_FOLDER));
  } else if (message == BFFM_SELCHANGED) {
    char folder[MAX_PATH] = {};
    if (!SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(parameter), folder)) return 0;
    SetWindowTextA(GetDlgItem(browser, IDC_BROWSE_STATUS), FolderContents(folder));
  }
  return 0;
}

// Why a library cannot have the name, "" when it can.
CString NameRefusal(const CString& alias) {
  if (!alias.IsEmpty()) {
    // The alias check runs under the library lock and only for a non-empty name; the later checks
    // follow in order, and the first one that fails gives the message.
    auto lock = LockLibraryCalls();
    if (!PIMIsValidAlias(alias)) return LoadedString(IDS_LIBRARY_NAME_INVALID);
  }
  if (alias.Find(' ') >= 0) return LoadedString(IDS_LIBRARY_NAME_SPACE);
  // A 65-character name that passes the earlier checks gets the too-long text with 64 filled in.
  if (alias.GetLength() > kLongestName) {
    CString refusal;
    refusal.Format(LoadedString(IDS_LIBRARY_NAME_TOO_LONG), kLongestName);
    return refusal;
  }
  if (alias.IsEmpty()) return LoadedString(IDS_LIBRARY_NAME_EMPTY);
  return "";
}

// Makes a directory current for its life and the previous one again after.
class CurrentDirectorySwitch {
 public:
  // The directory current at construction is saved; one that could not be read or did not fit is
  // not restored.
  explicit CurrentDirectorySwitch(const CString& directory) : saved_(CurrentDirectory(MAX_PATH)) {
    SetCurrentDirectoryA(directory);
  }
  ~CurrentDirectorySwitch() {
    if (!saved_.IsEmpty()) SetCurrentDirectoryA(saved_);
  }
  CurrentDirectorySwitch(const CurrentDirectorySwitch&) = delete;
  CurrentDirectorySwitch& operator=(const CurrentDirectorySwitch&) = delete;

 private:
  CString saved_;
};
}  // namespace

IMPLEMENT_DYNAMIC(CBrowseLibDlg, CDialog)

BEGIN_MESSAGE_MAP(CBrowseLibDlg, CDialog)
ON_EN_CHANGE(IDC_LIBRARY_PATH, OnPathChanged)
ON_CBN_SELCHANGE(IDC_LIBRARY_TYPE, OnTypeChanged)
ON_EN_KILLFOCUS(IDC_LIBRARY_PATH, OnPathKillFocus)
ON_BN_CLICKED(IDC_LIBRARY_BROWSE, OnBrowse)
ON_MESSAGE(WM_LIBRARY_WATCHER, OnWatcherUpdate)
END_MESSAGE_MAP()

CBrowseLibDlg::CBrowseLibDlg(CWnd* parent) : CDialog(IDD_LIBRARY, parent) {}

CBrowseLibDlg::~CBrowseLibDlg() { StopWatcher(); }

void CBrowseLibDlg::SetLibrary(const char* name, const char* path, int type) {
  m_name = name;
  m_path = path;
  m_type = type;
}

void CBrowseLibDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_LIBRARY_PATH, m_pathField);
  DDX_Control(dx, IDC_LIBRARY_ALIAS, m_aliasField);
  DDX_Control(dx, IDC_LIBRARY_TYPE, m_typeBox);
  DDX_Control(dx, IDC_LIBRARY_BROWSE, m_browseButton);
  DDX_Control(dx, IDC_LIBRARY_ICON, m_iconControl);
  // The alias first: showing the path tells of a change, which takes both.
  DDX_Text(dx, IDC_LIBRARY_ALIAS, m_aliasText);
  DDX_Text(dx, IDC_LIBRARY_PATH, m_pathText);
}

BOOL CBrowseLibDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // What SetLibrary gave, or empty texts for a new library.
  m_aliasText = m_name;
  m_pathText = m_path;
  UpdateData(FALSE);
  // Names are proposed only when both fields start empty, that is for a new library.
  if (m_pathText.IsEmpty() && m_aliasText.IsEmpty()) m_proposeAlias = 1;
  if (m_pathText.IsEmpty()) {
    // An empty path starts at the last accepted library's folder, else at the installed symbols
    // folder, else at the project directory.
    if (LastFolder().IsEmpty()) {
      m_pathText = InstalledSymbolsFolder();
      if (m_pathText.IsEmpty()) m_pathText = m_projectDirectory;
    } else {
      m_pathText = LastFolder();
    }
  }
  m_dirHandler.ChangeDirectory(m_projectDirectory);
  m_pathField.SetWindowText(m_pathText);
  for (const TypeEntry& entry : kTypeEntries) {
    m_typeBox.SetItemData(m_typeBox.AddString(LoadedString(entry.label)), static_cast<DWORD_PTR>(entry.type));
  }
  // An m_type that no entry carries falls back to the first entry.
  SelectType(m_type);
  UpdateData(FALSE);
  // The watcher is given this window; its results arrive through the WM_LIBRARY_WATCHER handler.
  StartWatcher();
  return TRUE;
}

void CBrowseLibDlg::SelectType(int type) {
  int entries = m_typeBox.GetCount();
  int chosen = 0;
  for (int entry = 0; entry < entries; ++entry) {
    if (static_cast<int>(m_typeBox.GetItemData(entry)) == type) {
      chosen = entry;
      break;
    }
  }
  m_typeBox.SetCurSel(chosen);
}

int CBrowseLibDlg::GetSelectedType() const {
  if (!::IsWindow(m_hWnd) || !::IsWindow(m_typeBox.m_hWnd)) return 0;
  return SelectedLibraryType(m_typeBox.m_hWnd);
}

void CBrowseLibDlg::SetTypeIcon(UINT iconId) { m_icon = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(iconId)); }

LibraryDetection CBrowseLibDlg::DetectLibraryType(const CString& pathText, int currentType) const {
  if (!::IsWindow(m_hWnd)) return {};
  return kvsettings::DetectLibraryType(pathText.GetString(), currentType);
}

void CBrowseLibDlg::ApplyDetection(const LibraryDetection& outcome) {
  // A detected type of 0 leaves the selection alone.
  if (outcome.type != 0) SelectType(outcome.type);
  if (outcome.typeBox != TypeBoxChange::Leave) m_typeBox.EnableWindow(outcome.typeBox == TypeBoxChange::Enable);
  if (outcome.icon == LibraryDetection::kLeaveIcon) return;
  if (outcome.icon == LibraryDetection::kClearIcon) {
    m_icon = nullptr;
  } else {
    SetTypeIcon(static_cast<UINT>(outcome.icon));
  }
  // The control is sent the handle on every icon change, a cleared one included.
  m_iconControl.SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(m_icon));
}

void CBrowseLibDlg::StartWatcher() { m_watcher.Start(m_hWnd); }

void CBrowseLibDlg::StopWatcher() { m_watcher.Stop(); }

void CBrowseLibDlg::OnPathChanged() {
  // The edit tells of its first text while the dialog is still being made.
  if (m_pathField.m_hWnd) UpdateData(TRUE);
}

// Detection runs again with the stored path text and the newly selected type.
void CBrowseLibDlg::OnTypeChanged() { ApplyDetection(DetectLibraryType(m_pathText, GetSelectedType())); }

void CBrowseLibDlg::OnPathKillFocus() {
  // Moving from the path straight into the name field means the user is naming the library, so
  // proposals stop.
  if (::GetFocus() == m_aliasField.m_hWnd) m_proposeAlias = 0;
}

LRESULT CBrowseLibDlg::OnWatcherUpdate(WPARAM, LPARAM lParam) {
  // The message hands over ownership of the result, which is deleted when the handler returns.
  std::unique_ptr<LibraryWatcherResult> result(reinterpret_cast<LibraryWatcherResult*>(lParam));
  // What the user typed since the last change of the path stays.
  UpdateData(TRUE);
  ApplyDetection(result->outcome);
  if (result->withProposal) {
    // A name found for the library is taken once and ends proposing; otherwise the folder's name
    // is proposed at each update while proposing stays on.
    if (!result->foundAlias.empty() && m_proposeAlias) {
      m_aliasText = result->foundAlias.c_str();
      m_proposeAlias = 0;
    }
    if (m_proposeAlias) m_aliasText = result->folderAlias.c_str();
  }
  UpdateData(FALSE);
  return 0;
}

void CBrowseLibDlg::OnBrowse() {
  CString text;
  m_pathField.GetWindowText(text);
  // A path starting with '$' is browsed in its hard form, and the chosen folder is given back in
  // soft form when SoftNameOf yields one.
  bool soft = !text.IsEmpty() && text[0] == '$';
  std::string hard = HardNameOf(text.GetString());
  if (!hard.empty()) text = hard.c_str();
  std::unique_ptr<CurrentDirectorySwitch> startFolder;
  // Held until OnBrowse returns, so the browser's callback sees the typed folder as current; the
  // previous directory comes back afterwards.
  if (!text.IsEmpty() && PathIsDirectoryA(text)) startFolder = std::make_unique<CurrentDirectorySwitch>(text);

  IMalloc* allocator = nullptr;
  // Without the shell allocator no browser opens.
  if (SHGetMalloc(&allocator) != S_OK) return;
  BROWSEINFOA info;
  info.hwndOwner = m_hWnd;
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_NEWDIALOGSTYLE | BIF_UAHINT | BIF_NONEWFOLDERBUTTON;
  info.lpfn = BrowseFolderCallback;
  if (LPITEMIDLIST chosen = SHBrowseForFolderA(&info)) {
    char folder[MAX_PATH] = {};
    if (SHGetPathFromIDListA(chosen, folder)) {
      CString path = folder;
      path.Trim();
      if (!path.IsEmpty()) {
        std::string softName = soft ? SoftNameOf(path.GetString()) : std::string();
        if (!softName.empty()) path = softName.c_str();
        // Setting the field raises its change notification, which refreshes m_pathText through
        // OnPathChanged.
        m_pathField.SetWindowText(path);
      }
    }
    // The browser's item list is freed with the shell allocator it came from.
    allocator->Free(chosen);
  }
  allocator->Release();
}

void CBrowseLibDlg::OnOK() {
  UpdateData(TRUE);
  // Kept so that the caller gets the path exactly as typed after all the cleaning below.
  const CString typed = m_pathText;
  m_pathText.TrimRight();
  {
    auto lock = LockLibraryCalls();
    // The library edits the buffer in place, so ReleaseBuffer has to set the new length.
    PIMPathRemoveTmpMnt(m_pathText.GetBuffer());
    m_pathText.ReleaseBuffer();
    InitLocationMap(m_projectDirectory, 0);
  }
  // Shows the cleaned path in the field.
  UpdateData(FALSE);
  std::string hard = HardNameOf(m_pathText.GetString());
  if (!hard.empty()) m_pathText = hard.c_str();

  CString refusal = NameRefusal(m_aliasText);
  // A refused name shows the message and keeps the dialog open.
  if (!refusal.IsEmpty()) {
    AfxMessageBox(refusal, MB_ICONEXCLAMATION);
    return;
  }
  m_name = m_aliasText;
  m_path = m_pathText;

  bool url = IsUrlPath(m_pathText.GetString());
  if (!url) {
    m_pathText = FileSystemForm(m_pathText);
    // Relative paths are checked and created from the project directory; the previous directory
    // returns at the end of this block.
    CurrentDirectorySwitch projectFolder(m_projectDirectory);
    if (!PathFileExistsA(m_pathText)) {
      CString question;
      question.Format(LoadedString(IDS_LIBRARY_CREATE_DIRECTORY), m_path.GetString());
      // Declining keeps the dialog open.
      if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
      int made = 0;
      {
        auto lock = LockLibraryCalls();
        made = PIMMakePath(m_pathText);
      }
      if (!made) {
        AfxMessageBox("Cannot create !", MB_ICONHAND);
        return;
      }
    }
  }
  // With the type box disabled the type stays as it was, unless the path is a URL.
  if (m_typeBox.IsWindowEnabled() || url) m_type = GetSelectedType();
  std::vector<char> folder(m_pathText.GetString(), m_pathText.GetString() + m_pathText.GetLength() + 1);
  PathRemoveFileSpecA(folder.data());
  // The folder that holds the library: "C:\libs\core" leaves "C:\libs" for the next new library.
  LastFolder() = folder.data();
  // The field and m_path get back the typed text, so the trimming and rewriting above never reach
  // the caller.
  m_pathText = typed;
  m_path = typed;
  CDialog::OnOK();
}

}  // namespace kvsettings
