/*
 * Implements the page helpers on top of the store's GetConfigValue and SetConfigValue and plain
 * Win32 calls on the page's child windows. Radio groups are set and read by sending button
 * messages to each id in order. Messages go through the application's message box.
 */
#include "pages/base/PageControls.h"

#include <kvn/ConfigValues.h>

namespace kvsettings {

PageSetting ReadPageSetting(Kvn::iAppConfiguration& store, const std::string& name) {
  PageSetting setting;
  GetConfigValue(store, name, setting.text, setting.readOnly);
  return setting;
}

void DisableWhenReadOnly(CWnd& page, const std::vector<int>& controlIds, bool readOnly) {
  if (!readOnly) return;
  // Controls are found by id on the page's window, so the page must already have its window.
  for (int id : controlIds) ::EnableWindow(::GetDlgItem(page.m_hWnd, id), FALSE);
}

void LoadCheckBox(Kvn::iAppConfiguration& store, const std::string& name, CButton& box) {
  PageSetting setting = ReadPageSetting(store, name);
  if (setting.readOnly) box.EnableWindow(FALSE);
  // Any value other than exactly "1", such as "true", "01" or an empty text, leaves the box
  // unchecked.
  box.SetCheck(setting.text == "1" ? BST_CHECKED : BST_UNCHECKED);
}

const char* SwitchText(bool on) { return on ? "1" : "0"; }

bool IsChecked(const CButton& button) { return button.GetCheck() == BST_CHECKED; }

void StoreCheckBox(Kvn::iAppConfiguration& store, const std::string& name, const CButton& box) {
  SetConfigValue(store, name, SwitchText(IsChecked(box)));
}

void CheckRadio(CWnd& page, const std::vector<int>& ids, std::size_t index) {
  // Every button in the group is written, so an index past the end leaves the whole group
  // unchecked.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    SendMessageA(::GetDlgItem(page.m_hWnd, ids[i]), BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

std::optional<std::size_t> CheckedRadio(CWnd& page, const std::vector<int>& ids) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // If several buttons are checked, the first in id order is reported.
    if (SendMessageA(::GetDlgItem(page.m_hWnd, ids[i]), BM_GETCHECK, 0, 0) == BST_CHECKED) return i;
  }
  return std::nullopt;
}

void ShowPageMessage(const CString& text) { AfxMessageBox(text, MB_OK); }

void ShowPageMessage(UINT textId) {
  CString text;
  text.LoadString(textId);
  ShowPageMessage(text);
}

bool AskToSaveChanges(CWnd& page, LPCSTR caption) {
  // Only Yes returns true.
  return page.MessageBox("Do you want to save the changes you've made in this page?", caption,
                         MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace kvsettings
