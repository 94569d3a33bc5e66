#pragma once
// "Library": the path, name and type of one symbol library of the project.
// While the dialog object exists a path watcher keeps its type box, its type
// icon and, for a new library, its name in step with the Path field.
//
//   CBrowseLibDlg dialog(nullptr);
//   dialog.m_projectDirectory = "C:\\prj";
//   dialog.SetLibrary("core", "C:\\libs\\core", 1);  // to edit; leave out to add
//   if (dialog.DoModal() == IDOK) use(dialog.m_name, dialog.m_path, dialog.m_type);
#include <mfc/afxwin.h>

#include "pages/project/DirHandler.h"
#include "pages/project/LibraryPathWatcher.h"
#include "pages/project/LibraryTypeDetector.h"

namespace kvsettings {

class CBrowseLibDlg : public CDialog {
  DECLARE_DYNAMIC(CBrowseLibDlg)
 public:
  explicit CBrowseLibDlg(CWnd* parent = nullptr);
  // Stops the path watcher before anything else; then the directory that was
  // current before the dialog becomes current again.
  ~CBrowseLibDlg() override;

  // The library to edit, before the dialog runs; without it the dialog
  // starts empty, as a new library.
  void SetLibrary(const char* name, const char* path, int type);

  // The directory relative paths are meant from; set before the dialog runs.
  CString m_projectDirectory;
  // The library given by SetLibrary and, after IDOK, the one accepted: the
  // name as checked, the path exactly as typed, the type.
  CString m_name;
  CString m_path;
  int m_type = 2;

  // The first type box entry with that type, else the first entry.
  void SelectType(int type);
  // The selected entry's type; 0 without a selection or a window.
  int GetSelectedType() const;
  // Keeps the handle of the library's icon with that id as the type icon.
  void SetTypeIcon(UINT iconId);
  // What the path says of the library's type; nothing without a window.
  LibraryDetection DetectLibraryType(const CString& pathText, int currentType) const;

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  void StartWatcher();
  void StopWatcher();
  void ApplyDetection(const LibraryDetection& outcome);

  void OnPathChanged();
  void OnTypeChanged();
  void OnPathKillFocus();
  void OnBrowse();
  LRESULT OnWatcherUpdate(WPARAM wParam, LPARAM lParam);

  CEdit m_pathField;
  // While set, a changed path may replace the name (a new library).
  int m_proposeAlias = 0;
  CLibraryPathWatcher m_watcher;
  CEdit m_aliasField;
  CComboBox m_typeBox;
  CButton m_browseButton;
  CStatic m_iconControl;
  CString m_aliasText;
  CString m_pathText;
  CDirHandler m_dirHandler;
  HICON m_icon = nullptr;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
