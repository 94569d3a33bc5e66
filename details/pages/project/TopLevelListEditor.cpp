/*
 * Implements the editors of the two partition lists. Each editor passes edits on to the list-box
 * editor unless its list is fixed, and moving or deleting an entry switches the page to the local
 * scheme. A new entry is not typed but picked from a drop-down of the library's partitions that
 * are not listed yet. That drop-down ends through CommitChoice or CancelChoice, and both go
 * through EndChoice.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "pages/project/TopLevelSettingsDialog.h"

namespace kvsettings {

namespace {
// Id of the choice combo, which is made a child of the in-place edit.
constexpr UINT kChoiceComboId = 12;
}  // namespace

CTopLevelSettingsDialog::CTopLevelList::CTopLevelList(CTopLevelSettingsDialog& page, int kind)
    : page(page), kind(kind), editor(*this) {}

CTopLevelSettingsDialog::CListBoxEditorEx::CListBoxEditorEx(CTopLevelList& owner) : owner_(owner) {}

CTopLevelSettingsDialog::CListBoxEditorEx::~CListBoxEditorEx() = default;

int CTopLevelSettingsDialog::CListBoxEditorEx::GetKind() const { return owner_.kind; }

void CTopLevelSettingsDialog::CListBoxEditorEx::OnItemRenamed(int index, const CString& oldText,
                                                              const CString& newText) {
  // While the list is fixed, the rename is not passed on.
  if (!fixed_) ListEditorOnItemRenamed(index, oldText, newText);
}

void CTopLevelSettingsDialog::CListBoxEditorEx::OnItemAdded(int index, const CString& text) {
  if (!fixed_) ListEditorOnItemAdded(index, text);
}

// Reordering or shortening a list makes it the design's own.
void CTopLevelSettingsDialog::CListBoxEditorEx::OnItemMoved(int oldIndex, int newIndex, const CString& text,
                                                            BOOL movedUp) {
  if (fixed_) return;
  owner_.page.SelectLocalScheme();
  ListEditorOnItemMoved(oldIndex, newIndex, text, movedUp);
}

BOOL CTopLevelSettingsDialog::CListBoxEditorEx::OnItemDeleted(int index, const CString& text) {
  // A fixed list answers TRUE without passing the deletion on.
  if (fixed_) return TRUE;
  owner_.page.SelectLocalScheme();
  return ListEditorOnItemDeleted(index, text);
}

// A new entry is chosen among the library's partitions, not typed.
BOOL CTopLevelSettingsDialog::CListBoxEditorEx::OnNewItem() {
  CListBox& list = *ListEditorGetListBox();
  // An empty row at the top gives the in-place edit a row to open on.
  list.InsertString(0, "");
  EditNewItem(0);
  ShowChoiceCombo();
  return TRUE;
}

void CTopLevelSettingsDialog::CListBoxEditorEx::ShowChoiceCombo() {
  CEdit* edit = GetEditControl();
  if (!edit) return;
  // Kind 0 takes symbol partition names and any other kind PDB folders, both from the default
  // scheme.
  Names candidates = GetKind() == 0 ? owner_.page.GetSymbolPartitionCandidates() : owner_.page.GetPdbCandidates();
  CListBox& list = *ListEditorGetListBox();
  // Each listed name removes one exactly matching candidate. For example, a list holding "A" with
  // candidates "A" and "B" offers only "B".
  for (int i = 0; i < list.GetCount(); ++i) {
    CString text;
    list.GetText(i, text);
    auto same = std::find(candidates.begin(), candidates.end(), static_cast<const char*>(text));
    if (same != candidates.end()) candidates.erase(same);
  }
  RECT place;
  edit->GetWindowRect(&place);
  const int width = place.right - place.left;
  // The combo is a child of the edit, so its rectangle starts at the edit's own origin and has the
  // edit's size.
  RECT inside{0, 0, width, place.bottom - place.top};
  combo_ = std::make_unique<CComboBoxEx>(*this);
  // CBS_DROPDOWNLIST makes the combo pick-only, so no text outside the candidates can be entered.
  combo_->CreateEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, inside, edit,
                   kChoiceComboId);
  combo_->SetFont(edit->GetFont(), FALSE);
  combo_->ShowWindow(SW_SHOW);
  combo_->SetHorizontalExtent(static_cast<UINT>(width));
  for (const std::string& candidate : candidates) combo_->AddString(candidate.c_str());
  // With two or more candidates the second one is preselected. With only one, none is, and
  // committing without a selection inserts nothing.
  if (combo_->GetCount() > 1) combo_->SetCurSel(1);
  combo_->SetFocus();
}

void CTopLevelSettingsDialog::CListBoxEditorEx::CommitChoice() {
  // Without a live combo window there is no choice to end, so a message arriving after EndChoice
  // does nothing.
  if (!combo_ || !combo_->m_hWnd) return;
  CString choice;
  const int selected = combo_->GetCurSel();
  if (selected >= 0) combo_->GetLBText(selected, choice);
  EndChoice(&choice);
}

void CTopLevelSettingsDialog::CListBoxEditorEx::CancelChoice() {
  if (combo_ && combo_->m_hWnd) EndChoice(nullptr);
}

// The combo's window goes at once; its object stays until the next choice,
// since this may run inside its own message handling.
// Destroying the focused combo makes it lose the focus, which must not end
// the choice a second time.
void CTopLevelSettingsDialog::CListBoxEditorEx::EndChoice(const CString* choice) {
  if (ending_) return;
  ending_ = true;
  combo_->DestroyWindow();
  ListEditorEndEdit();
  // An empty choice, from a cancel or from no selection, adds no entry.
  if (choice && !choice->IsEmpty()) ListEditorGetListBox()->InsertString(0, *choice);
  ending_ = false;
}

}  // namespace kvsettings
