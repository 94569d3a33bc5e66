// "ComboBox": a list of texts with item data and one selected item. Only the
// user's choice tells the parent (CBN_SELCHANGE); a program that selects an
// item is not told of its own change, as on Windows. The window text follows
// the selection. Searches ignore the case of ASCII letters and wrap around.
// An owner-drawn combo box has its selected item drawn by its parent.
#include <win32/gdi.h>
#include <win32/styles.h>

#include <cstddef>
#include <string>

#include "../window_table.h"
#include "builtin_classes.h"
#include "item_list.h"
#include "notify.h"
#include "user_actions.h"

namespace win32 {

namespace {

constexpr ItemListKind kCombo{ODT_COMBOBOX, CBS_SORT, CBS_HASSTRINGS, CB_ERR};

void ShowSelection(HWND hwnd, int) {
  ItemListState& state = ItemsOf(hwnd);
  Record(hwnd)->text = state.selected >= 0 ? state.items[static_cast<std::size_t>(state.selected)].text : "";
  InvalidateRect(hwnd, nullptr, TRUE);
}

// The closed box shows the selected item in its client area.
void Paint(HWND hwnd) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  if (IsOwnerDrawn(hwnd)) {
    UINT state = ODS_COMBOBOXEDIT | (GetFocus() == hwnd ? ODS_FOCUS | ODS_SELECTED : 0);
    DrawListItem(hwnd, kCombo, dc, ItemsOf(hwnd).selected, ODA_DRAWENTIRE, state, paint.rcPaint);
  }
  EndPaint(hwnd, &paint);
}

LRESULT Run(HWND hwnd, ListOp op, WPARAM wParam, LPARAM lParam) {
  LRESULT result = RunListOp(hwnd, kCombo, op, wParam, lParam, ShowSelection);
  // Setting the selection or emptying the list replaces the text also when
  // the selected item stays the same.
  if (op == ListOp::SetSel || op == ListOp::Reset || (op == ListOp::SelectString && result != CB_ERR)) ShowSelection(hwnd, 0);
  return result;
}

LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      CreateItemList(hwnd, kCombo);
      return 0;
    case WM_PAINT:
      if (IsOwnerDrawn(hwnd)) Paint(hwnd);
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case CB_ADDSTRING: return Run(hwnd, ListOp::Add, wParam, lParam);
    case CB_INSERTSTRING: return Run(hwnd, ListOp::Insert, wParam, lParam);
    case CB_DELETESTRING: return Run(hwnd, ListOp::Delete, wParam, lParam);
    case CB_RESETCONTENT: return Run(hwnd, ListOp::Reset, wParam, lParam);
    case CB_GETCOUNT: return Run(hwnd, ListOp::Count, wParam, lParam);
    case CB_GETCURSEL: return Run(hwnd, ListOp::GetSel, wParam, lParam);
    case CB_SETCURSEL: return Run(hwnd, ListOp::SetSel, wParam, lParam);
    case CB_GETLBTEXT: return Run(hwnd, ListOp::GetText, wParam, lParam);
    case CB_GETLBTEXTLEN: return Run(hwnd, ListOp::GetTextLen, wParam, lParam);
    case CB_GETITEMDATA: return Run(hwnd, ListOp::GetData, wParam, lParam);
    case CB_SETITEMDATA: return Run(hwnd, ListOp::SetData, wParam, lParam);
    case CB_FINDSTRING: return Run(hwnd, ListOp::Find, wParam, lParam);
    case CB_FINDSTRINGEXACT: return Run(hwnd, ListOp::FindExact, wParam, lParam);
    case CB_SELECTSTRING: return Run(hwnd, ListOp::SelectString, wParam, lParam);
    case CB_GETITEMHEIGHT: return Run(hwnd, ListOp::GetItemHeight, wParam, lParam);
    case CB_SETITEMHEIGHT: return Run(hwnd, ListOp::SetItemHeight, wParam, lParam);
    case CB_GETHORIZONTALEXTENT: return static_cast<LRESULT>(ItemsOf(hwnd).extent);
    case CB_SETHORIZONTALEXTENT:
      ItemsOf(hwnd).extent = static_cast<UINT>(wParam);
      return 0;
    case WM_SETTEXT:
      // A drop-down list shows its selected item's text and no other.
      if ((static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)) & 0x3) == CBS_DROPDOWNLIST) return CB_ERR;
      return DefWindowProcA(hwnd, message, wParam, lParam);
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

WNDPROC ComboBoxClassProc() { return ComboProc; }

bool PickComboItemAt(HWND combo, int index) {
  ItemListState* state = ItemListOf(combo, ODT_COMBOBOX);
  if (!state || index < 0 || !state->Has(static_cast<WPARAM>(index))) return false;
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  NotifyParentCommand(combo, CBN_SELCHANGE);
  // The list closes on the choice.
  NotifyParentCommand(combo, CBN_SELENDOK);
  return true;
}

bool PickComboItem(HWND combo, const std::string& text) {
  ItemListState* state = ItemListOf(combo, ODT_COMBOBOX);
  return state && PickComboItemAt(combo, FindItemText(*state, text));
}

}  // namespace win32
