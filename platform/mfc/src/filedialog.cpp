#include <mfc/filedialog.h>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags, LPCSTR filter,
                         CWnd* parent)
    : CDialog(0, parent), open_(openFileDialog), defaultExtension_(defaultExtension ? defaultExtension : "") {
  if (filter) {
    filter_ = filter;
    std::replace(filter_.begin(), filter_.end(), '|', '\0');
    // The dialog reads texts until an empty one: whatever the caller passed
    // (a bare file type, a filter without its closing "||", an empty text),
    // the list ends with two NULs of its own storage.
    filter_.append(2, '\0');
  }
  if (fileName) std::strncpy(file_, fileName, sizeof file_ - 1);
  m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
  m_ofn.lpstrFilter = filter ? filter_.c_str() : nullptr;
  m_ofn.lpstrFile = file_;
  m_ofn.nMaxFile = sizeof file_;
  m_ofn.Flags = flags;
  m_ofn.lpstrDefExt = defaultExtension ? defaultExtension_.c_str() : nullptr;
}

INT_PTR CFileDialog::DoModal() {
  BOOL chosen = open_ ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
  return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return CString(file_); }
