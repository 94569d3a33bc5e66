#include "pages/editor/FixedFunctionsDialog.h"

#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>

#include <cstddef>
#include <string>

#include "framework/SettingsDialog.h"
#include "pages/base/PageControls.h"
#include "pages/editor/ListBoxLines.h"
#include "resource.h"

namespace kvsettings {

namespace {
constexpr DWORD kListEditorStyle = 0x346;
}  // namespace

// The page's run-time record names CDialog as its base, as every page's does.
IMPLEMENT_DYNAMIC(CFixedFunctionsDialog, CDialog)

CFixedFunctionsDialog::CFixedFunctionsDialog(CWnd*)
    : CEditorPage({IDD_FIXED_FUNCTIONS, "Fixed Functions", "KV_SETUP_SETTINGS_PROJECT"}) {}

BOOL CFixedFunctionsDialog::OnInitDialog() {
  CEditorPage::OnInitDialog();
  editor_.ListEditorInitialize(this, IDC_FIXED_FUNCTION_LIST, kListEditorStyle);
  editor_.modified = 0;
  editor_.owner = this;
  LoadList();
  return TRUE;
}

void CFixedFunctionsDialog::LoadList() {
  editor_.modified = 0;
  CListBox* listBox = editor_.ListEditorGetListBox();
  listBox->ResetContent();
  std::vector<std::string> names;
  context_->project->GetFixedFunctions(names);
  for (const std::string& name : names) listBox->AddString(name.c_str());
}

bool CFixedFunctionsDialog::SaveList() {
  if (!IsPageModified()) return true;
  std::vector<std::string> names;
  for (const CString& line : ListBoxLines(*editor_.ListEditorGetListBox())) names.emplace_back(line);
  // A project that kept nothing must not look saved: the user is told, the
  // edits stay and the page stays modified.
  if (!context_->project->SetFixedFunctions(names)) {
    ShowPageMessage(IDS_FIXED_FUNCTIONS_REFUSED);
    return false;
  }
  editor_.modified = 0;
  if (!notifyDeferred_) CSettingsDialog::NotifyUpdatersOf(*this);
  return true;
}

bool CFixedFunctionsDialog::OnPageApply() {
  notifyDeferred_ = false;
  bool saved = SaveList();
  notifyDeferred_ = true;
  return saved;
}

// A list the project refused keeps the page, with the edits, shown.
bool CFixedFunctionsDialog::QueryLeavePage() {
  if (!IsPageModified()) return true;
  if (AskToSaveChanges(*this, "Project Settings") && !OnPageApply()) return false;
  LoadList();
  return true;
}

bool CFixedFunctionsDialog::IsUniqueName(const CString& name, int skippedIndex) {
  std::vector<CString> lines = ListBoxLines(*editor_.ListEditorGetListBox());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<int>(i) != skippedIndex && lines[i].CompareNoCase(name) == 0) return false;
  }
  return true;
}

}  // namespace kvsettings
