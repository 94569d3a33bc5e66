#pragma once
// Private: the item list that a list box and a combo box's list share: texts
// with item data, one selected item, sorting, searches, and owner-drawn
// items that the parent measures, compares and draws.
#include <win32/window.h>

#include <string>
#include <vector>

namespace win32 {

struct ListItem {
  std::string text;
  LPARAM data = 0;
  UINT height = 0;  // variable-height owner-drawn items only
};

struct ItemListState : ControlState {
  std::vector<ListItem> items;
  int selected = -1;
  UINT itemHeight = 0;  // 0 until measured
  UINT ctlType = 0;     // ODT_LISTBOX or ODT_COMBOBOX, once created
  int top = 0;          // the first item shown (a list box's top index)
  UINT extent = 0;      // the width the list scrolls over, in pixels

  bool Has(WPARAM index) const { return index < items.size(); }
};

// What differs between the two controls: their owner-draw type, style bits
// and error result.
struct ItemListKind {
  UINT ctlType;
  DWORD sortStyle;
  DWORD hasStringsStyle;
  LRESULT error;
};

// The operations both controls answer, each under its own message number.
enum class ListOp {
  Add, Insert, Delete, Reset, Count, GetSel, SetSel, GetText, GetTextLen, GetData, SetData,
  Find, FindExact, SelectString, GetItemHeight, SetItemHeight,
};

// Made by the first message, so that a class library may fill the list while
// it attaches its object, before WM_CREATE.
ItemListState& ItemsOf(HWND hwnd);

bool IsOwnerDrawn(HWND hwnd);  // LBS_ or CBS_OWNERDRAWFIXED / VARIABLE (same bits)
bool HasVariableHeight(HWND hwnd);

// Runs as the control is made: an owner-drawn list with fixed item heights
// asks its parent for that height once (WM_MEASUREITEM).
void CreateItemList(HWND hwnd, const ItemListKind& kind);
// The list of a control made as `ctlType`, or null.
ItemListState* ItemListOf(HWND hwnd, UINT ctlType);

// Runs one operation. `selectionChanged` runs after the selected item changed
// by the operation, with the index that was selected before.
using SelectionChanged = void (*)(HWND hwnd, int previous);
LRESULT RunListOp(HWND hwnd, const ItemListKind& kind, ListOp op, WPARAM wParam, LPARAM lParam,
                  SelectionChanged selectionChanged);

// Sends WM_DRAWITEM for one item (-1: none) to the parent on `dc`.
void DrawListItem(HWND hwnd, const ItemListKind& kind, HDC dc, int index, UINT action, UINT state, const RECT& rect);

// The first item (ASCII case ignored) whose text is `text`, or -1.
int FindItemText(const ItemListState& state, const std::string& text);

}  // namespace win32
