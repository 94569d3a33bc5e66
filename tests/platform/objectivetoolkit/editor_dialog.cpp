/*
 * Implements the recording editor and the two-list test dialog. Each overridden notification first
 * appends a one-line text to events, then decides whether to hand on to SECListBoxEditor, so a
 * test can compare the whole sequence afterwards. OnInitDialog lets the base dialog set up its
 * controls first. It then initialises the first editor with its caption and firstTexts, and then
 * the second editor the test supplied. Texts reads any list box back through list-box messages.
 */
#include "editor_dialog.h"

#include <cstddef>

void CRecordingEditor::OnItemRenamed(int index, const CString& oldText, const CString& newText) {
  events.push_back("renamed " + std::to_string(index) + " " + std::string(oldText) + " > " + std::string(newText));
  // A refused empty rename restores the row by deleting it and inserting oldText at the same
  // index; the base handler is skipped, so only the logged event shows the attempt.
  if (refuseEmptyRenames && newText.IsEmpty()) {
    ListEditorGetListBox()->DeleteString(static_cast<UINT>(index));
    ListEditorGetListBox()->InsertString(index, oldText);
    return;
  }
  SECListBoxEditor::OnItemRenamed(index, oldText, newText);
}

void CRecordingEditor::OnItemAdded(int index, const CString& text) {
  events.push_back("added " + std::to_string(index) + " " + std::string(text));
  SECListBoxEditor::OnItemAdded(index, text);
}

void CRecordingEditor::OnItemMoved(int oldIndex, int newIndex, const CString& text, BOOL movedUp) {
  events.push_back("moved " + std::to_string(oldIndex) + ">" + std::to_string(newIndex) + " " + std::string(text) +
                   (movedUp ? " up" : " down"));
  SECListBoxEditor::OnItemMoved(oldIndex, newIndex, text, movedUp);
}

BOOL CRecordingEditor::OnItemDeleted(int index, const CString& text) {
  // The count is read before the base handler runs, so "of 3" means the list still held three
  // items when the deletion was asked.
  events.push_back("deleted " + std::to_string(index) + " " + std::string(text) + " of " +
                   std::to_string(ListEditorGetListBox()->GetCount()));
  // Returning FALSE refuses the deletion, and the tests then find the list unchanged.
  return refuseDeletion ? FALSE : SECListBoxEditor::OnItemDeleted(index, text);
}

int CRecordingEditor::OnBrowse() {
  events.push_back("browse");
  // An empty browse function falls back to the base class's browse.
  return browse ? browse() : SECListBoxEditor::OnBrowse();
}

CEditorDialog::CEditorDialog(DWORD firstStyle, SECListBoxEditor& second, DWORD secondStyle)
    : CDialog(IDD_EDITOR), firstStyle_(firstStyle), second_(second), secondStyle_(secondStyle) {}

BOOL CEditorDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  first.ListEditorInitialize(this, IDC_FIRST_LIST, firstStyle_);
  first.SetWindowText("Forms:");
  for (const std::string& text : firstTexts) first.ListEditorGetListBox()->AddString(text.c_str());
  second_.ListEditorInitialize(this, IDC_SECOND_LIST, secondStyle_);
  return TRUE;
}

std::vector<std::string> Texts(HWND list) {
  std::vector<std::string> texts;
  int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // The buffer is the reported length plus one for the terminator that LB_GETTEXT writes, and
    // pop_back removes it again; "beta" gives a 5-character buffer trimmed to 4.
    std::string text(static_cast<std::size_t>(SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.pop_back();
    texts.push_back(text);
  }
  return texts;
}
