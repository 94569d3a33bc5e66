/*
 * Hooks of the page's list editor. Each change notification marks the page modified and forwards
 * to the kit's own handler. Browse opens the page's Library dialog. The move commands refuse any
 * move that would take a project library off the top or put another row above it.
 */
#include <kvproject/SymbolLibrary.h>

#include "pages/project/LibrariesDialog.h"

namespace kvsettings {

using Editor = CLibrariesDialog::CListBoxEditorEx;

void Editor::OnItemRenamed(int, const CString&, const CString&) { modified = TRUE; }

void Editor::OnItemAdded(int index, const CString& text) {
  modified = TRUE;
  ListEditorOnItemAdded(index, text);
}

void Editor::OnItemMoved(int oldIndex, int newIndex, const CString& text, BOOL movedUp) {
  ListEditorOnItemMoved(oldIndex, newIndex, text, movedUp);
  modified = TRUE;
}

BOOL Editor::OnItemDeleted(int index, const CString& text) {
  modified = TRUE;
  return ListEditorOnItemDeleted(index, text);
}

int Editor::OnBrowse() {
  // Ends any in-place edit before the modal dialog opens.
  ListEditorEndEdit();
  if (page_) page_->AddLibrary();
  ResetPendingItem();
  return 1;
}

int Editor::Selection() {
  CListBox* list = ListEditorGetListBox();
  return list ? list->GetCurSel() : -1;
}

bool Editor::ProjectLibraryFirst() const {
  const LibraryEntry* first = page_ ? page_->EntryOf(0) : nullptr;
  return first && first->type == Kvn::ISymbolLibrary::ProjectLibrary;
}

int Editor::MoveItemDown() {
  const int selected = Selection();
  // The last row cannot move down.
  if (selected < 0 || selected + 1 >= ListEditorGetListBox()->GetCount()) return 0;
  // A project library on row 0 never moves down.
  if (selected == 0 && ProjectLibraryFirst()) return 0;
  return ListEditorMoveItemDown();
}

int Editor::MoveItemUp() {
  const int selected = Selection();
  // Row 1 cannot move up over a project library on row 0.
  if (selected <= 0 || (selected == 1 && ProjectLibraryFirst())) return 0;
  return ListEditorMoveItemUp();
}

}  // namespace kvsettings
