/*
 * Checks each entry added to or renamed in a run-on-startup list before the toolkit's own handling
 * runs. An empty entry or an existing file is rewritten with its normalised name, and a missing
 * file is dropped unless the user keeps it.
 */
#include "pages/editor/RunOnStartupDialog.h"

#include <objectivetoolkit/filesystem.h>

namespace kvsettings {

using Editor = CRunOnStartupDialog::CListBoxFileEditorEx;

void Editor::OnItemRenamed(int index, const CString& oldText, const CString& newText) {
  CheckFileItem(index, newText);
  SECListBoxFileEditor::OnItemRenamed(index, oldText, newText);
}

void Editor::OnItemAdded(int index, const CString& text) {
  CheckFileItem(index, text);
  SECListBoxFileEditor::OnItemAdded(index, text);
}

void Editor::CheckFileItem(int index, const CString& text) {
  SECFileSystem fileSystem;
  CString name = fileSystem.GetNormalizedPath(text);
  CListBox* listBox = ListEditorGetListBox();
  if (text.IsEmpty() || fileSystem.FileExists(text)) {
    // Deleting and reinserting at the same index swaps in the normalised name without changing the
    // list order.
    listBox->DeleteString(static_cast<UINT>(index));
    listBox->InsertString(index, name);
    return;
  }
  CString question;
  question.Format("%s\n\nThis file does not exist.\nAdd the file anyway?", static_cast<const char*>(name));
  // MB_DEFBUTTON2 makes No the default answer, so pressing Enter drops the entry.
  if (::MessageBoxA(OwnerWindow(), question, nullptr, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDNO) {
    listBox->SetCurSel(index);
    RemoveCurrentItem(FALSE);
  }
}

}  // namespace kvsettings
