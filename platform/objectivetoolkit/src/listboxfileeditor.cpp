/*
 * Browses for a file with the common Open dialog, starting from the text being typed. A chosen
 * path replaces that text and ends the editing; with no editing under way, it is appended,
 * selected and then announced through OnItemAdded.
 */
#include <objectivetoolkit/listboxfileeditor.h>

IMPLEMENT_DYNAMIC(SECListBoxFileEditor, SECListBoxEditor)

int SECListBoxFileEditor::OnBrowse() {
  CString current;
  if (CEdit* edit = GetEditControl()) edit->GetWindowText(current);
  CFileDialog dialog(TRUE, nullptr, current, OFN_HIDEREADONLY, "All Files (*.*)|*.*||",
                     CWnd::FromHandle(OwnerWindow()));
  dialog.m_ofn.lpstrTitle = "Browse";
  if (dialog.DoModal() != IDOK) return 1;
  CString path = dialog.GetPathName();
  if (CEdit* edit = GetEditControl()) {
    edit->SetWindowText(path);
    ListEditorEndEdit();
    return 1;
  }
  CListBox* list = ListEditorGetListBox();
  if (!list) return 1;
  // The new item is the current one when its owner hears of it.
  int index = list->InsertString(-1, path);
  list->SetCurSel(index);
  OnItemAdded(index, path);
  return 1;
}

BOOL SECListBoxFileEditor::OffersBrowse() const { return TRUE; }
