/*
 * Moves one list's names between its texts vector and its list box, in the direction the data
 * exchange asks for.
 */
#include "pages/editor/RunOnStartupDialog.h"

#include "pages/editor/ListBoxLines.h"

namespace kvsettings {

void CRunOnStartupDialog::CFileList::Exchange(CDataExchange* dx) {
  CListBox* listBox = editor.ListEditorGetListBox();
  // With no list box, the exchange does nothing in either direction.
  if (!listBox) return;
  if (dx->m_bSaveAndValidate) {
    texts = ListBoxLines(*listBox);
    return;
  }
  listBox->ResetContent();
  for (const CString& text : texts) listBox->AddString(text);
  listBox->AddString("");
}

}  // namespace kvsettings
