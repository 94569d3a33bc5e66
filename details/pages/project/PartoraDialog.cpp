/*
 * The data-book page has one project value edit, PTCFile under DesignInfo. Its browse button
 * writes the chosen file path into that edit.
 */
#include "pages/project/PartoraDialog.h"

#include "resource.h"

namespace kvsettings {

IMPLEMENT_DYNAMIC(CPartoraDialog, CDialog)

BEGIN_MESSAGE_MAP(CPartoraDialog, CProjectPage)
  ON_BN_CLICKED(IDC_PTC_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CPartoraDialog::CPartoraDialog(CWnd*)
    : CProjectPage({IDD_PARTORA, "Partora"}), path_(AddField<CProjectValueEdit>(IDC_PTC_FILE, "DesignInfo", "PTCFile")) {}

void CPartoraDialog::OnBrowse() {
  CString filter;
  filter.LoadString(IDS_PTC_FILTER);
  CFileDialog dialog(TRUE, "ptc", nullptr, 0, filter.GetString(), nullptr);
  dialog.m_ofn.lpstrTitle = "KvPartora configuration file";
  // Cancelling leaves the edit's text as it was.
  if (dialog.DoModal() != IDOK) return;
  path_.Edit().SetWindowText(dialog.GetPathName());
}

}  // namespace kvsettings
