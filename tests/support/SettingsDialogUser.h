#pragma once
// What a user reaches in the settings dialog: the tree, the buttons, and the
// controls of the shown page (which come first when ids repeat).
#include <win32/windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace kvtest {

constexpr int kOk = IDOK;
constexpr int kCancel = IDCANCEL;
constexpr int kApply = 1056;
constexpr int kHelp = IDHELP;

inline HWND Control(HWND modal, int id) { return win32::ui::Find(modal, id); }
inline HWND Tree(HWND modal) { return GetDlgItem(modal, 1000); }
inline bool Press(HWND modal, int button) { return win32::ui::Click(GetDlgItem(modal, button)); }

// Clicks the entry at `path`, "Schematic Editor/Grid".
inline bool Select(HWND modal, const std::string& path) {
  return win32::ui::SelectTreeItem(Tree(modal), win32::ui::FindTreeItem(Tree(modal), path));
}

inline std::string SelectedEntry(HWND modal) {
  auto item = reinterpret_cast<HTREEITEM>(SendMessageA(Tree(modal), TVM_GETNEXTITEM, TVGN_CARET, 0));
  return item ? win32::ui::TreeItemText(Tree(modal), item) : std::string();
}

// The tree's entries, one line each, indented two blanks per level.
inline std::vector<std::string> TreeLines(HWND tree, HTREEITEM parent = TVI_ROOT, int depth = 0) {
  std::vector<std::string> lines;
  for (auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
       item; item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + win32::ui::TreeItemText(tree, item));
    auto nested = TreeLines(tree, item, depth + 1);
    lines.insert(lines.end(), nested.begin(), nested.end());
  }
  return lines;
}

inline std::string Text(HWND modal, int id) { return win32::GetWindowTextString(Control(modal, id)); }
inline bool Checked(HWND modal, int id) { return SendMessageA(Control(modal, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
inline bool Enabled(HWND modal, int id) { return IsWindowEnabled(Control(modal, id)) != FALSE; }

// The texts of a box's items, asked with the box's own count, length and
// text messages.
inline std::vector<std::string> ItemTexts(HWND box, UINT count, UINT length, UINT text) {
  std::vector<std::string> items;
  for (LRESULT i = 0; i < SendMessageA(box, count, 0, 0); ++i) {
    std::string item(static_cast<std::size_t>(SendMessageA(box, length, i, 0)), '\0');
    SendMessageA(box, text, i, reinterpret_cast<LPARAM>(item.data()));
    items.push_back(item);
  }
  return items;
}

// A list box's lines, top to bottom.
inline std::vector<std::string> ListItems(HWND modal, int id) {
  return ItemTexts(Control(modal, id), LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

// A combo box's list, and the text of its selected item (empty when none is).
inline std::vector<std::string> ComboItems(HWND modal, int id) {
  return ItemTexts(Control(modal, id), CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}
inline std::string ComboSelection(HWND modal, int id) {
  LRESULT selected = SendMessageA(Control(modal, id), CB_GETCURSEL, 0, 0);
  return selected == CB_ERR ? std::string() : ComboItems(modal, id).at(static_cast<std::size_t>(selected));
}

// The texts of the message boxes the user was shown.
inline std::vector<std::string> MessageTexts(const win32::ScriptedDriver& user) {
  std::vector<std::string> texts;
  for (const win32::MessageBoxRequest& request : user.MessageBoxes()) texts.push_back(request.text);
  return texts;
}

using Texts = std::vector<std::string>;

}  // namespace kvtest
