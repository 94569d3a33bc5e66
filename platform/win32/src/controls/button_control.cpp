// "Button": push buttons, check boxes, radio buttons and group boxes. The
// parent draws an owner-drawn button (BS_OWNERDRAW) whenever it paints, and
// draws its focus when the focus comes or goes.
#include <win32/gdi.h>
#include <win32/styles.h>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "../window_table.h"
#include "builtin_classes.h"
#include "notify.h"

namespace win32 {

namespace {

struct ButtonState : ControlState {
  int check = BST_UNCHECKED;
  bool pressed = false;  // the left mouse button went down on it and is not up yet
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

void DrawOwned(HWND hwnd, HDC dc, UINT action) {
  DRAWITEMSTRUCT draw;
  draw.CtlType = ODT_BUTTON;
  draw.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  draw.itemAction = action;
  draw.itemState = (GetFocus() == hwnd ? ODS_FOCUS : 0) | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
  draw.hwndItem = hwnd;
  draw.hDC = dc;
  GetClientRect(hwnd, &draw.rcItem);
  SendMessageA(GetParent(hwnd), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
}

void PaintOwned(HWND hwnd) {
  PAINTSTRUCT paint;
  DrawOwned(hwnd, BeginPaint(hwnd, &paint), ODA_DRAWENTIRE);
  EndPaint(hwnd, &paint);
}

void DrawOwnedFocus(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  DrawOwned(hwnd, dc, ODA_FOCUS);
  ReleaseDC(hwnd, dc);
}

bool IsInside(HWND hwnd, LPARAM point) {
  RECT client;
  GetClientRect(hwnd, &client);
  int x = GET_X_LPARAM(point);
  int y = GET_Y_LPARAM(point);
  return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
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
    // A press and a release over the button click it, as the mouse does;
    // a hidden button handles the mouse messages sent or posted to it too.
    case WM_LBUTTONDOWN:
      if (IsWindowEnabled(hwnd)) {
        GetControlStateAs<ButtonState>(hwnd)->pressed = true;
        SetFocus(hwnd);
      }
      return 0;
    case WM_LBUTTONUP:
      if (std::exchange(GetControlStateAs<ButtonState>(hwnd)->pressed, false) && IsInside(hwnd, lParam)) Click(hwnd);
      return 0;
    case WM_PAINT:
      if (Kind(hwnd) == BS_OWNERDRAW) PaintOwned(hwnd);
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (Kind(hwnd) == BS_OWNERDRAW) DrawOwnedFocus(hwnd);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

WNDPROC ButtonClassProc() { return ButtonProc; }

}  // namespace win32
