/*
 * Drives one switch, edit and browse button for a custom layout file kept under the project's
 * "DesignInfo" section. Load checks the switch when the project holds a custom value. Store writes
 * the edit's text under the kind's key while the switch is checked, and otherwise calls the kind's
 * drop setter. OnClicked lets the owner route button clicks through here and reports whether the
 * id belonged to this group.
 */
#include "pages/project/CustomLayoutFile.h"

#include <mfc/filedialog.h>

namespace kvsettings {

CCustomLayoutFile::CCustomLayoutFile(const CustomLayoutFileIds& ids, const CustomLayoutFileKind& kind)
    : ids_(ids), kind_(kind) {}

void CCustomLayoutFile::Bind(CDataExchange* dx) {
  DDX_Control(dx, ids_.switchId, switch_);
  DDX_Control(dx, ids_.editId, edit_);
  DDX_Control(dx, ids_.browseId, browse_);
}

void CCustomLayoutFile::Load(IProjectData& project, const std::string& toolFile) {
  std::string custom = project.GetProjectValue("DesignInfo", kind_.key);
  // An empty custom value shows the tool's file in a disabled edit, with the browse button
  // disabled too.
  switch_.SetCheck(custom.empty() ? BST_UNCHECKED : BST_CHECKED);
  edit_.SetWindowText(custom.empty() ? toolFile.c_str() : custom.c_str());
  edit_.EnableWindow(!custom.empty());
  browse_.EnableWindow(!custom.empty());
}

void CCustomLayoutFile::Store(IProjectData& project) {
  if (!Custom()) {
    (project.*kind_.drop)(std::string());
    return;
  }
  CString text;
  edit_.GetWindowText(text);
  project.SetProjectValue("DesignInfo", kind_.key, text.GetString());
}

// The edit and browse button keep their state: only the switch says which
// file is stored.
void CCustomLayoutFile::ShowToolFile(const std::string& toolFile) {
  edit_.SetWindowText(toolFile.c_str());
  switch_.SetCheck(BST_UNCHECKED);
}

bool CCustomLayoutFile::OnClicked(UINT id) {
  if (static_cast<int>(id) == ids_.browseId) {
    Browse();
    return true;
  }
  // Only the switch toggles the edit and the button; any other id is left to the caller.
  if (static_cast<int>(id) != ids_.switchId) return false;
  edit_.EnableWindow(Custom());
  browse_.EnableWindow(Custom());
  return true;
}

void CCustomLayoutFile::Browse() {
  CFileDialog dialog(TRUE, kind_.defaultExtension, nullptr, 0, kind_.filter, nullptr);
  dialog.m_ofn.lpstrTitle = kind_.title;
  if (dialog.DoModal() != IDOK) return;
  // Only the edit changes; the switch stays as the user set it.
  edit_.SetWindowText(dialog.GetPathName());
}

}  // namespace kvsettings
