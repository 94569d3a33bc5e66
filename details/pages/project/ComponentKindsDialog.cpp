#include "pages/project/ComponentKindsDialog.h"

#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>

#include <algorithm>
#include <utility>

#include "pages/base/PageControls.h"
#include "pages/project/ComponentKinds.h"
#include "resource.h"

namespace kvsettings {

namespace {
// Names are edited in place, added with New or Insert, deleted, moved, and
// picked through the browse button.
constexpr DWORD kEditorStyle = LBE_EDIT | LBE_NEW | LBE_DELETEKEY | LBE_BROWSE | LBE_BUTTONS;
}  // namespace

IMPLEMENT_DYNAMIC(CSpecialComponentsDialog, CDialog)

BEGIN_MESSAGE_MAP(CSpecialComponentsDialog, CProjectPage)
  ON_CBN_SELCHANGE(IDC_COMPONENT_KIND, OnKindChanged)
END_MESSAGE_MAP()

CSpecialComponentsDialog::CSpecialComponentsDialog(CWnd*)
    : CProjectPage({IDD_SPECIAL_COMPONENTS, "Special Components"}) {}

ISpecialComponentsStore* CSpecialComponentsDialog::Store() const {
  return context_ && context_->project ? context_->specialComponents : nullptr;
}

std::string CSpecialComponentsDialog::ProjectFile() const { return context_->project->GetSpecialComponentsFile(true); }

void CSpecialComponentsDialog::DoDataExchange(CDataExchange* dx) {
  CProjectPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_COMPONENT_KIND, kindBox_);
}

BOOL CSpecialComponentsDialog::OnInitDialog() {
  CProjectPage::OnInitDialog();
  editor_.ListEditorInitialize(this, IDC_COMPONENT_SYMBOLS, kEditorStyle);
  for (const ComponentKind& kind : kComponentKinds) kindBox_.AddString(kind.name);
  kindBox_.SetCurSel(0);
  LoadAllKinds();
  return TRUE;
}

// A kind the store lacks reads as an empty list; reading adds nothing to
// the store.
void CSpecialComponentsDialog::LoadAllKinds() {
  ISpecialComponentsStore* store = Store();
  if (!store) return;
  const Lists& stored = store->GetSymbols();
  for (int kind = 0; kind < static_cast<int>(kComponentKinds.size()); ++kind) {
    auto list = stored.find(kind);
    working_[kind] = list == stored.end() ? Lists::mapped_type{} : list->second;
  }
  loaded_ = working_;
}

std::vector<std::string> CSpecialComponentsDialog::ShownNames() {
  std::vector<std::string> names;
  CListBox* list = editor_.ListEditorGetListBox();
  for (int i = 0; list && i < list->GetCount(); ++i) {
    CString text;
    list->GetText(i, text);
    names.emplace_back(static_cast<LPCSTR>(text));
  }
  return names;
}

void CSpecialComponentsDialog::CollectShownKind() {
  if (!editor_.ListEditorGetListBox()) return;
  editor_.ListEditorEndEdit();  // what is being typed counts
  working_[editor_.currentKind] = ShownNames();
}

void CSpecialComponentsDialog::ShowCurrentKind() {
  CListBox* list = editor_.ListEditorGetListBox();
  if (!list) return;
  editor_.currentKind = std::max(0, kindBox_.GetCurSel());
  list->ResetContent();
  for (const std::string& name : working_[editor_.currentKind]) list->AddString(name.c_str());
}

void CSpecialComponentsDialog::OnKindChanged() {
  CollectShownKind();
  ShowCurrentKind();
}

bool CSpecialComponentsDialog::OnPageShow() {
  if (!Store()) return true;
  std::string file = ProjectFile();
  if (file == loadedFile_) return true;
  loadedFile_ = std::move(file);
  LoadAllKinds();
  ShowCurrentKind();
  return true;
}

// Lists as loaded or last saved are not written again. Lists loaded from a
// file the project no longer names are not written over the new one, nor
// dropped: the apply fails, the user is told, and the edits stay.
bool CSpecialComponentsDialog::OnPageApply() {
  ISpecialComponentsStore* store = Store();
  if (!store) return false;
  OnKindChanged();
  if (!IsPageModified()) return true;
  const std::string file = ProjectFile();
  if (file != loadedFile_) {
    ShowPageMessage(IDS_COMPONENT_LISTS_FILE_CHANGED);
    return false;
  }
  Lists& stored = store->GetSymbols();
  for (const auto& [kind, names] : working_) stored[kind] = names;
  if (!store->Save(file)) return false;
  loaded_ = working_;
  return true;
}

// The names shown count, though they reach the working lists only when the
// kind changes, the page is left or applied.
bool CSpecialComponentsDialog::IsPageModified() {
  if (!Store()) return false;
  Lists current = working_;
  if (editor_.ListEditorGetListBox()) current[editor_.currentKind] = ShownNames();
  return current != loaded_;
}

// Yes writes the lists; either way the page then shows what the store holds.
bool CSpecialComponentsDialog::QueryLeavePage() {
  if (!Store()) return true;
  OnKindChanged();
  if (!IsPageModified()) return true;
  if (AskToSave()) OnPageApply();
  LoadAllKinds();
  ShowCurrentKind();
  return true;
}

}  // namespace kvsettings
