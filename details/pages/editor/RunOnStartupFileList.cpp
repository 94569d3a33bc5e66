#include "pages/editor/RunOnStartupDialog.h"

namespace kvsettings {

void CRunOnStartupDialog::CFileList::Exchange(CDataExchange* dx) {
  CListBox* listBox = editor.ListEditorGetListBox();
  if (!listBox) return;
  if (dx->m_bSaveAndValidate) {
    texts.assign(static_cast<std::size_t>(listBox->GetCount()), CString());
    for (std::size_t i = 0; i < texts.size(); ++i) listBox->GetText(static_cast<int>(i), texts[i]);
    return;
  }
  listBox->ResetContent();
  for (const CString& text : texts) listBox->AddString(text);
  listBox->AddString("");
}

}  // namespace kvsettings
