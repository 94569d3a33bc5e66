#pragma once
// The common Open and Save file dialogs, answered by the UI driver.
#include <mfc/dialog.h>
#include <win32/commdlg.h>

#include <string>

class CFileDialog : public CDialog {
  DECLARE_DYNAMIC(CFileDialog)
 public:
  // The filter is in the class library's form: description and pattern
  // pairs, every part followed by '|', and one more '|' at the end.
  explicit CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension = nullptr, LPCSTR fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                       CWnd* parent = nullptr);

  INT_PTR DoModal() override;
  CString GetPathName() const;

  OPENFILENAMEA m_ofn;

 private:
  BOOL open_;
  std::string defaultExtension_;
  std::string filter_;  // '|' turned into '\0', ended by two '\0'
  char file_[4096] = {};
};
