#pragma once
// What every settings page does with its controls: load a setting into a
// control and disable the control when the setting is locked, store the
// control's state back, and tell the user why the page cannot be left or
// ask whether to keep its changes.
#include <kvn/AppConfiguration.h>
#include <mfc/afxwin.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kvsettings {

// A setting's first value and its lock (an empty unlocked text when the
// setting has no value).
struct PageSetting {
  std::string text;
  bool readOnly = false;
};
PageSetting ReadPageSetting(Kvn::iAppConfiguration& store, const std::string& name);

// A locked setting is shown but cannot be changed.
void DisableWhenReadOnly(CWnd& page, const std::vector<int>& controlIds, bool readOnly);

// How a switch is stored: "1" on, "0" off.
const char* SwitchText(bool on);
bool IsChecked(const CButton& button);

// A check box for a "1"/"0" setting: checked exactly when the value is "1".
void LoadCheckBox(Kvn::iAppConfiguration& store, const std::string& name, CButton& box);
void StoreCheckBox(Kvn::iAppConfiguration& store, const std::string& name, const CButton& box);

// A radio group whose buttons (ids in order) stand for the indexes 0, 1, ...
void CheckRadio(CWnd& page, const std::vector<int>& ids, std::size_t index);
// The index of the first checked button; none when none is checked.
std::optional<std::size_t> CheckedRadio(CWnd& page, const std::vector<int>& ids);

// The message of a value the page refuses: OK only, the application's caption.
void ShowPageMessage(const CString& text);
// The same with a text of the library's strings, in the user's language.
void ShowPageMessage(UINT textId);
// "Do you want to save the changes you've made in this page?" with Yes and
// No and the page's own caption; true for Yes.
bool AskToSaveChanges(CWnd& page, LPCSTR caption);

}  // namespace kvsettings
