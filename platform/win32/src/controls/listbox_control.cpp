// "ListBox": a list of texts with item data and one selected item, shown
// from its top index down. Only the user's choice tells the parent, and only
// with LBS_NOTIFY: a click that selects another item LBN_SELCHANGE, a double
// click on an item LBN_DBLCLK. The parent of an owner-drawn list box draws
// each item: all of them when the box paints, the two whose selection
// changed, and the selected one when the focus comes or goes. Every item with
// item data that leaves the box is announced to the parent (WM_DELETEITEM),
// so that it can free the data.
#include <win32/gdi.h>
#include <win32/styles.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "builtin_classes.h"
#include "item_list.h"
#include "notify.h"
#include "user_actions.h"

namespace win32 {

namespace {

constexpr ItemListKind kList{ODT_LISTBOX, LBS_SORT, LBS_HASSTRINGS, LB_ERR};

LONG HeightOf(HWND hwnd, int index) {
  const ItemListState& state = ItemsOf(hwnd);
  bool variable = IsOwnerDrawn(hwnd) && HasVariableHeight(hwnd);
  return static_cast<LONG>(variable ? state.items[static_cast<std::size_t>(index)].height : state.itemHeight);
}

// Client coordinates: items above the top index lie above the client area.
RECT ItemRect(HWND hwnd, int index) {
  RECT client;
  GetClientRect(hwnd, &client);
  LONG top = 0;
  for (int i = ItemsOf(hwnd).top; i < index; ++i) top += HeightOf(hwnd, i);
  for (int i = index; i < ItemsOf(hwnd).top; ++i) top -= HeightOf(hwnd, i);
  return RECT{0, top, client.right, top + HeightOf(hwnd, index)};
}

// The item shown at the point, or -1.
int ItemAt(HWND hwnd, POINT point) {
  RECT client;
  GetClientRect(hwnd, &client);
  if (point.x < 0 || point.x >= client.right || point.y < 0) return -1;
  for (int i = ItemsOf(hwnd).top; ItemsOf(hwnd).Has(static_cast<WPARAM>(i)); ++i) {
    RECT rect = ItemRect(hwnd, i);
    if (rect.top >= client.bottom) break;
    if (point.y < rect.bottom) return i;
  }
  return -1;
}

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

bool Notifies(HWND hwnd) { return (static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)) & LBS_NOTIFY) != 0; }

// A press of the left button: the box takes the focus and selects the item
// under the point.
void Press(HWND hwnd, LPARAM point) {
  SetFocus(hwnd);
  int index = ItemAt(hwnd, PointOf(point));
  if (index < 0 || index == ItemsOf(hwnd).selected) return;
  SendMessageA(hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  if (Notifies(hwnd)) NotifyParentCommand(hwnd, LBN_SELCHANGE);
}

void DoubleClick(HWND hwnd, LPARAM point) {
  Press(hwnd, point);
  if (IsWindow(hwnd) && ItemAt(hwnd, PointOf(point)) >= 0 && Notifies(hwnd)) NotifyParentCommand(hwnd, LBN_DBLCLK);
}

// Tells the parent of every item with data among `items`, which have left.
void AnnounceDeleted(HWND hwnd, const std::vector<std::pair<int, LPARAM>>& items) {
  for (const auto& [index, data] : items) {
    if (!data) continue;
    DELETEITEMSTRUCT deleted;
    deleted.CtlType = ODT_LISTBOX;
    deleted.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    deleted.itemID = static_cast<UINT>(index);
    deleted.hwndItem = hwnd;
    deleted.itemData = static_cast<ULONG_PTR>(data);
    SendMessageA(GetParent(hwnd), WM_DELETEITEM, deleted.CtlID, reinterpret_cast<LPARAM>(&deleted));
  }
}

// The items from `first` on (all of them, or just the one at `first`).
std::vector<std::pair<int, LPARAM>> ItemsFrom(HWND hwnd, WPARAM first, bool all) {
  std::vector<std::pair<int, LPARAM>> taken;
  const ItemListState& state = ItemsOf(hwnd);
  for (std::size_t i = first; i < state.items.size() && (all || i == first); ++i)
    taken.emplace_back(static_cast<int>(i), state.items[i].data);
  return taken;
}

UINT StateOf(HWND hwnd, int index) {
  if (index < 0 || index != ItemsOf(hwnd).selected) return 0;
  return ODS_SELECTED | (GetFocus() == hwnd ? ODS_FOCUS : 0);
}

void Draw(HWND hwnd, HDC dc, int index, UINT action) {
  if (index >= 0) DrawListItem(hwnd, kList, dc, index, action, StateOf(hwnd, index), ItemRect(hwnd, index));
}

// Each item's rectangle follows from the one above it, so a long list paints
// in time linear in its length.
void Paint(HWND hwnd) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  const int count = static_cast<int>(ItemsOf(hwnd).items.size());
  RECT rect = count > 0 ? ItemRect(hwnd, 0) : RECT{};
  for (int i = 0; i < count; ++i) {
    if (i > 0) rect = RECT{rect.left, rect.bottom, rect.right, rect.bottom + HeightOf(hwnd, i)};
    DrawListItem(hwnd, kList, dc, i, ODA_DRAWENTIRE, StateOf(hwnd, i), rect);
  }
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

// Adding and removing items repaints the whole box later, so a selection
// that only follows its item is drawn then, as on Win32: an owner never
// draws an item it has not finished setting up.
bool MovesItems(ListOp op) {
  return op == ListOp::Add || op == ListOp::Insert || op == ListOp::Delete || op == ListOp::Reset;
}

LRESULT Run(HWND hwnd, ListOp op, WPARAM wParam, LPARAM lParam) {
  return RunListOp(hwnd, kList, op, wParam, lParam, MovesItems(op) ? nullptr : SelectionChanged);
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
    case LB_DELETESTRING: {
      auto leaving = ItemsFrom(hwnd, wParam, false);
      LRESULT result = Run(hwnd, ListOp::Delete, wParam, lParam);
      if (ItemsOf(hwnd).top >= static_cast<int>(ItemsOf(hwnd).items.size())) ItemsOf(hwnd).top = 0;
      AnnounceDeleted(hwnd, leaving);
      return result;
    }
    case LB_RESETCONTENT: {
      auto leaving = ItemsFrom(hwnd, 0, true);
      ItemsOf(hwnd).top = 0;
      LRESULT result = Run(hwnd, ListOp::Reset, wParam, lParam);
      AnnounceDeleted(hwnd, leaving);
      return result;
    }
    case WM_DESTROY:
      AnnounceDeleted(hwnd, ItemsFrom(hwnd, 0, true));
      return 0;
    case LB_FINDSTRING: return Run(hwnd, ListOp::Find, wParam, lParam);
    case LB_FINDSTRINGEXACT: return Run(hwnd, ListOp::FindExact, wParam, lParam);
    case LB_SELECTSTRING: return Run(hwnd, ListOp::SelectString, wParam, lParam);
    case LB_GETTOPINDEX: return ItemsOf(hwnd).top;
    case LB_SETTOPINDEX:
      if (!ItemsOf(hwnd).Has(wParam)) return LB_ERR;
      ItemsOf(hwnd).top = static_cast<int>(wParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case LB_ITEMFROMPOINT: {
      // The item in the low word; outside every item 0, with 1 in the high word.
      int index = ItemAt(hwnd, PointOf(lParam));
      return index >= 0 ? MAKELONG(static_cast<WORD>(index), 0) : MAKELONG(0, 1);
    }
    case WM_LBUTTONDOWN:
      Press(hwnd, lParam);
      return 0;
    case WM_LBUTTONDBLCLK:
      DoubleClick(hwnd, lParam);
      return 0;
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

bool ListItemPoint(HWND list, int index, POINT& point) {
  ItemListState* state = ItemListOf(list, ODT_LISTBOX);
  if (!state || !state->Has(static_cast<WPARAM>(index))) return false;
  RECT client;
  GetClientRect(list, &client);
  RECT item = ItemRect(list, index);
  if (item.top < 0 || item.bottom > client.bottom) SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
  item = ItemRect(list, index);
  point = POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  return true;
}

}  // namespace win32
