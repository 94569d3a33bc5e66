/*
 * Checks each edit to the fixed-functions list: an added or renamed line must be non-empty and
 * unique without regard to case, or the list is put back. Any accepted edit or deletion marks the
 * page modified.
 */
#include "pages/editor/FixedFunctionsDialog.h"

namespace kvsettings {

using Editor = CFixedFunctionsDialog::CListBoxEditorEx;

bool Editor::Accepts(int index, const CString& text) const {
  return !text.IsEmpty() && owner->IsUniqueName(text, index);
}

void Editor::OnItemRenamed(int index, const CString& oldText, const CString& newText) {
  if (Accepts(index, newText)) {
    modified = TRUE;
    return;
  }
  CListBox* listBox = ListEditorGetListBox();
  // Undoes a refused rename by putting the old text back at the same index.
  listBox->DeleteString(static_cast<UINT>(index));
  listBox->InsertString(index, oldText);
}

void Editor::OnItemAdded(int index, const CString& text) {
  if (!Accepts(index, text)) {
    ListEditorGetListBox()->DeleteString(static_cast<UINT>(index));
    return;
  }
  modified = TRUE;
  ListEditorOnItemAdded(index, text);
}

BOOL Editor::OnItemDeleted(int index, const CString& text) {
  modified = TRUE;
  return ListEditorOnItemDeleted(index, text);
}

}  // namespace kvsettings
