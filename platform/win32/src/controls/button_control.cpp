// "Button": push buttons, check boxes, radio buttons and group boxes.
#include <win32/styles.h>

#include "../window_table.h"
#include "builtin_classes.h"
#include "notify.h"

namespace win32 {

namespace {

struct ButtonState : ControlState {
  int check = BST_UNCHECKED;
};

DWORD Kind(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)) & 0x0F; }

bool IsAutoRadio(HWND hwnd) { return GetClassNameString(hwnd) == "Button" && Kind(hwnd) == BS_AUTORADIOBUTTON; }

bool StartsGroup(HWND hwnd) { return (static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)) & WS_GROUP) != 0; }

// The radio buttons of `button`'s group: from the last sibling at or before it
// that starts a group up to the next one that starts another.
std::vector<HWND> RadioGroupOf(HWND button) {
  std::vector<HWND> siblings = GetChildren(GetParent(button));
  std::size_t index = 0;
  while (index < siblings.size() && siblings[index] != button) ++index;
  std::size_t first = index;
  while (first > 0 && !StartsGroup(siblings[first])) --first;
  std::vector<HWND> group;
  for (std::size_t i = first; i < siblings.size(); ++i) {
    if (i > first && StartsGroup(siblings[i])) break;
    if (IsAutoRadio(siblings[i])) group.push_back(siblings[i]);
  }
  return group;
}

void Click(HWND hwnd) {
  auto* state = GetControlStateAs<ButtonState>(hwnd);
  switch (Kind(hwnd)) {
    case BS_AUTOCHECKBOX:
      state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
      break;
    case BS_AUTORADIOBUTTON:
      for (HWND other : RadioGroupOf(hwnd)) SendMessageA(other, BM_SETCHECK, other == hwnd ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    default:
      break;
  }
  NotifyParentCommand(hwnd, BN_CLICKED);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetControlState(hwnd, std::make_unique<ButtonState>());
      return 0;
    case BM_GETCHECK:
      return GetControlStateAs<ButtonState>(hwnd)->check;
    case BM_SETCHECK:
      GetControlStateAs<ButtonState>(hwnd)->check = static_cast<int>(wParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case BM_CLICK:
      if (IsWindowEnabled(hwnd) && IsWindowVisible(hwnd)) Click(hwnd);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

WNDPROC ButtonClassProc() { return ButtonProc; }

}  // namespace win32
