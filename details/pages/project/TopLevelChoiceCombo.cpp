/*
 * Sends the choice combo's messages on to its editor: losing the focus cancels the choice, and a
 * confirmed selection commits it.
 */
#include "pages/project/TopLevelSettingsDialog.h"

namespace kvsettings {

BEGIN_MESSAGE_MAP(CTopLevelSettingsDialog::CComboBoxEx, CComboBox)
  ON_MESSAGE(WM_KILLFOCUS, OnKillFocus)
  ON_CONTROL_REFLECT(CBN_SELENDOK, OnSelEndOk)
END_MESSAGE_MAP()

LRESULT CTopLevelSettingsDialog::CComboBoxEx::OnKillFocus(WPARAM, LPARAM) {
  // The combo finishes its own focus handling before the editor may destroy its window.
  Default();
  owner_.CancelChoice();
  return 0;
}

void CTopLevelSettingsDialog::CComboBoxEx::OnSelEndOk() { owner_.CommitChoice(); }

}  // namespace kvsettings
