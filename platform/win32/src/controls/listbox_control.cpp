// "ListBox": a list of texts with item data and one selected item, shown
// from the first item down (no scrolling). Only the user's choice tells the
// parent, and only with LBS_NOTIFY (LBN_SELCHANGE). The parent of an
// owner-drawn list box draws each item: all of them when the box paints, the
// two whose selection changed, and the selected one when the focus comes or
// goes.
#include <win32/gdi.h>
#include <win32/styles.h>

#include "builtin_classes.h"
#include "item_list.h"
#include "notify.h"
#include "user_actions.h"

namespace win32 {

namespace {

constexpr ItemListKind kList{ODT_LISTBOX, LBS_SORT, LBS_HASSTRINGS, LB_ERR};

RECT ItemRect(HWND hwnd, int index) {
  const ItemListState& state = ItemsOf(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  LONG top = 0;
  bool variable = IsOwnerDrawn(hwnd) && HasVariableHeight(hwnd);
  for (int i = 0; i < index; ++i) top += static_cast<LONG>(variable ? state.items[static_cast<std::size_t>(i)].height : state.itemHeight);
  LONG height = static_cast<LONG>(variable ? state.items[static_cast<std::size_t>(index)].height : state.itemHeight);
  return RECT{0, top, client.right, top + height};
}

UINT StateOf(HWND hwnd, int index) {
  if (index < 0 || index != ItemsOf(hwnd).selected) return 0;
  return ODS_SELECTED | (GetFocus() == hwnd ? ODS_FOCUS : 0);
}

void Draw(HWND hwnd, HDC dc, int index, UINT action) {
  if (index >= 0) DrawListItem(hwnd, kList, dc, index, action, StateOf(hwnd, index), ItemRect(hwnd, index));
}

void Paint(HWND hwnd) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  for (std::size_t i = 0; i < ItemsOf(hwnd).items.size(); ++i) Draw(hwnd, dc, static_cast<int>(i), ODA_DRAWENTIRE);
  EndPaint(hwnd, &paint);
}

// Draws the selected item with `action` at once, after `previous` (when it
// still exists and is another item).
void DrawAtOnce(HWND hwnd, int previous, UINT action) {
  HDC dc = GetDC(hwnd);
  if (previous != ItemsOf(hwnd).selected && ItemsOf(hwnd).Has(static_cast<WPARAM>(previous))) Draw(hwnd, dc, previous, action);
  Draw(hwnd, dc, ItemsOf(hwnd).selected, action);
  ReleaseDC(hwnd, dc);
}

void SelectionChanged(HWND hwnd, int previous) {
  if (IsOwnerDrawn(hwnd))
    DrawAtOnce(hwnd, previous, ODA_SELECT);
  else
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT Run(HWND hwnd, ListOp op, WPARAM wParam, LPARAM lParam) {
  return RunListOp(hwnd, kList, op, wParam, lParam, SelectionChanged);
}

LRESULT ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      CreateItemList(hwnd, kList);
      return 0;
    case WM_PAINT:
      if (IsOwnerDrawn(hwnd)) Paint(hwnd);
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (IsOwnerDrawn(hwnd)) DrawAtOnce(hwnd, ItemsOf(hwnd).selected, ODA_FOCUS);
      return 0;
    case LB_ADDSTRING: return Run(hwnd, ListOp::Add, wParam, lParam);
    case LB_INSERTSTRING: return Run(hwnd, ListOp::Insert, wParam, lParam);
    case LB_DELETESTRING: return Run(hwnd, ListOp::Delete, wParam, lParam);
    case LB_RESETCONTENT: return Run(hwnd, ListOp::Reset, wParam, lParam);
    case LB_GETCOUNT: return Run(hwnd, ListOp::Count, wParam, lParam);
    case LB_GETCURSEL: return Run(hwnd, ListOp::GetSel, wParam, lParam);
    case LB_SETCURSEL: return Run(hwnd, ListOp::SetSel, wParam, lParam);
    case LB_GETTEXT: return Run(hwnd, ListOp::GetText, wParam, lParam);
    case LB_GETTEXTLEN: return Run(hwnd, ListOp::GetTextLen, wParam, lParam);
    case LB_GETITEMDATA: return Run(hwnd, ListOp::GetData, wParam, lParam);
    case LB_SETITEMDATA: return Run(hwnd, ListOp::SetData, wParam, lParam);
    case LB_GETITEMHEIGHT: return Run(hwnd, ListOp::GetItemHeight, wParam, lParam);
    case LB_SETITEMHEIGHT: return Run(hwnd, ListOp::SetItemHeight, wParam, lParam);
    case LB_GETITEMRECT:
      if (!ItemsOf(hwnd).Has(wParam) || !lParam) return LB_ERR;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(hwnd, static_cast<int>(wParam));
      return 1;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

WNDPROC ListBoxClassProc() { return ListProc; }

bool PickListBoxItem(HWND list, int index) {
  ItemListState* state = ItemListOf(list, ODT_LISTBOX);
  if (!state || !state->Has(static_cast<WPARAM>(index))) return false;
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  if (static_cast<DWORD>(GetWindowLongPtrA(list, GWL_STYLE)) & LBS_NOTIFY) NotifyParentCommand(list, LBN_SELCHANGE);
  return true;
}

}  // namespace win32
