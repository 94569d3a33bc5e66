/*
 * Keeps the item list shared by the list-like control classes, the combo box among them. Each
 * window's ItemListState holds the items (text, data, height), the selected index and the common
 * item height, and is made lazily by ItemsOf. A class procedure turns each message into a ListOp
 * and calls RunListOp with its ItemListKind, which supplies the owner-draw type, the sort and
 * has-strings styles and the error value. Owner-drawn lists ask the parent for heights, order and
 * drawing with WM_MEASUREITEM, WM_COMPAREITEM and WM_DRAWITEM. A Selection guard around each
 * operation calls the class's callback once the selected index has changed.
 */
#include "item_list.h"

#include <win32/styles.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "../window_table.h"

namespace win32 {

namespace {

// Items are this high until an owner says otherwise.
constexpr UINT kDefaultItemHeight = 16;

// Only A to Z are folded, so bytes outside ASCII must match exactly in every comparison below.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Orders texts by their lower-cased letters, so "apple" < "Banana" < "cherry" whatever their case.
// SortedPlace uses it for sorted lists.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)); }

// Owner-drawn items without strings keep the added value as their data.
bool KeepsStrings(HWND hwnd, const ItemListKind& kind) {
  return !IsOwnerDrawn(hwnd) || (StyleOf(hwnd) & kind.hasStringsStyle);
}

UINT ControlId(HWND hwnd) { return static_cast<UINT>(GetDlgCtrlID(hwnd)); }

// The struct starts with the default height, so a parent that ignores WM_MEASUREITEM leaves the
// item 16 high. The reply is the struct as the parent left it, not the return value of
// SendMessage.
UINT AskHeight(HWND hwnd, const ItemListKind& kind, UINT itemID, LPARAM data) {
  MEASUREITEMSTRUCT measure;
  measure.CtlType = kind.ctlType;
  measure.CtlID = ControlId(hwnd);
  measure.itemID = itemID;
  measure.itemHeight = kDefaultItemHeight;
  measure.itemData = static_cast<ULONG_PTR>(data);
  SendMessageA(GetParent(hwnd), WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
  return measure.itemHeight;
}

// The owner's order of two items without strings: <0, 0 or >0.
int AskOrder(HWND hwnd, const ItemListKind& kind, UINT id1, LPARAM data1, UINT id2, LPARAM data2) {
  COMPAREITEMSTRUCT compare;
  compare.CtlType = kind.ctlType;
  compare.CtlID = ControlId(hwnd);
  compare.hwndItem = hwnd;
  compare.itemID1 = id1;
  compare.itemData1 = static_cast<ULONG_PTR>(data1);
  compare.itemID2 = id2;
  compare.itemData2 = static_cast<ULONG_PTR>(data2);
  return static_cast<int>(SendMessageA(GetParent(hwnd), WM_COMPAREITEM, compare.CtlID, reinterpret_cast<LPARAM>(&compare)));
}

// A null lParam counts as empty text, so adding or searching with null works like "".
std::string TextOf(LPARAM lParam) { return lParam ? reinterpret_cast<LPCSTR>(lParam) : ""; }

// An item keeps either the string or the raw lParam as its data, never both; see KeepsStrings.
ListItem MakeItem(HWND hwnd, const ItemListKind& kind, LPARAM lParam) {
  ListItem item;
  if (KeepsStrings(hwnd, kind))
    item.text = TextOf(lParam);
  else
    item.data = lParam;
  return item;
}

// Variable-height owner-drawn lists measure each item as it is inserted, fixed ones once in
// CreateItemList. Shifting the selection keeps the same item selected: with item 2 selected, an
// insert at 1 makes it 3. A selection of -1 never shifts, because the index is never negative.
LRESULT Insert(HWND hwnd, const ItemListKind& kind, std::size_t index, ListItem item) {
  ItemListState& state = ItemsOf(hwnd);
  if (IsOwnerDrawn(hwnd) && HasVariableHeight(hwnd)) item.height = AskHeight(hwnd, kind, static_cast<UINT>(index), item.data);
  state.items.insert(state.items.begin() + static_cast<long>(index), std::move(item));
  if (state.selected >= static_cast<int>(index)) ++state.selected;
  InvalidateRect(hwnd, nullptr, TRUE);
  return static_cast<LRESULT>(index);
}

// A sorted list puts a new item after every item that does not come after it.
std::size_t SortedPlace(HWND hwnd, const ItemListKind& kind, const ListItem& item) {
  ItemListState& state = ItemsOf(hwnd);
  if (KeepsStrings(hwnd, kind)) {
    // upper_bound places the new text after every equal text: adding "banana" to "apple",
    // "Banana", "cherry" gives index 2, after "Banana".
    auto after = std::upper_bound(state.items.begin(), state.items.end(), item.text,
                                  [](const std::string& t, const ListItem& i) { return LessIgnoringCase(t, i.text); });
    return static_cast<std::size_t>(after - state.items.begin());
  }
  // Without strings the new item has no index yet, so it goes to the owner as item -1. The list is
  // walked in order, and the new item stops before the first item the owner puts after it.
  auto newId = static_cast<UINT>(-1);
  std::size_t place = 0;
  std::size_t count = state.items.size();
  while (place < count &&
         AskOrder(hwnd, kind, newId, item.data, static_cast<UINT>(place), state.items[place].data) >= 0) {
    ++place;
  }
  return place;
}

LRESULT Add(HWND hwnd, const ItemListKind& kind, LPARAM lParam) {
  ListItem item = MakeItem(hwnd, kind, lParam);
  // Unsorted lists append; the returned value is the index where the item landed.
  std::size_t index = StyleOf(hwnd) & kind.sortStyle ? SortedPlace(hwnd, kind, item) : ItemsOf(hwnd).items.size();
  return Insert(hwnd, kind, index, std::move(item));
}

// The first item after `start` (from the top when it is -1), wrapping round,
// whose text matches.
template <class Match>
LRESULT Find(const ItemListState& state, LRESULT error, WPARAM start, const Match& matches) {
  // An empty list returns the error at once, so the modulo never divides by zero. With 4 items and
  // start 2, the order checked is 3, 0, 1, 2.
  std::size_t count = state.items.size();
  std::size_t first = state.Has(start) ? start + 1 : 0;
  for (std::size_t step = 0; step < count; ++step) {
    std::size_t index = (first + step) % count;
    if (matches(state.items[index].text)) return static_cast<LRESULT>(index);
  }
  return error;
}

// On success it returns the length without the terminator, while the copy includes the terminator;
// the caller's buffer must hold length + 1 bytes.
LRESULT CopyText(const ItemListState& state, LRESULT error, WPARAM index, LPARAM buffer) {
  if (!state.Has(index) || !buffer) return error;
  const std::string& text = state.items[index].text;
  std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

// Remembers the selection when an operation starts and, at the end of the scope, calls the class's
// callback with the old index if the selection moved. The callback runs after the operation's
// return value has been computed, so it sees the final list. Nothing is called if the window has
// been destroyed meanwhile.
class Selection {
 public:
  Selection(HWND hwnd, SelectionChanged changed) : hwnd_(hwnd), before_(ItemsOf(hwnd).selected), changed_(changed) {}
  ~Selection() {
    if (IsWindow(hwnd_) && ItemsOf(hwnd_).selected != before_ && changed_) changed_(hwnd_, before_);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HWND hwnd_;
  int before_;
  SelectionChanged changed_;
};

}  // namespace

// Creates the state on first use. Any caller, WM_CREATE or an earlier message, gets a valid
// reference.
ItemListState& ItemsOf(HWND hwnd) {
  if (!GetControlStateAs<ItemListState>(hwnd)) SetControlState(hwnd, std::make_unique<ItemListState>());
  return *GetControlStateAs<ItemListState>(hwnd);
}

bool IsOwnerDrawn(HWND hwnd) { return (StyleOf(hwnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
bool HasVariableHeight(HWND hwnd) { return (StyleOf(hwnd) & LBS_OWNERDRAWVARIABLE) != 0; }

// A fixed-height owner-drawn list asks for one height (item 0, data 0) that all items share; other
// lists use 16.
void CreateItemList(HWND hwnd, const ItemListKind& kind) {
  ItemListState& state = ItemsOf(hwnd);
  state.ctlType = kind.ctlType;
  state.itemHeight = IsOwnerDrawn(hwnd) && !HasVariableHeight(hwnd) ? AskHeight(hwnd, kind, 0, 0) : kDefaultItemHeight;
}

// Returns null when the window has no item list, or has the list of another control type. This
// keeps combo-only helpers away from other lists.
ItemListState* ItemListOf(HWND hwnd, UINT ctlType) {
  auto* state = GetControlStateAs<ItemListState>(hwnd);
  return state && state->ctlType == ctlType ? state : nullptr;
}

int FindItemText(const ItemListState& state, const std::string& text) {
  return static_cast<int>(
      Find(state, -1, static_cast<WPARAM>(-1), [&](const std::string& item) { return EqualIgnoringCase(item, text); }));
}

// For an index with no item, such as -1 when nothing is selected, itemData is 0. The disabled flag
// is added from the window's current state.
void DrawListItem(HWND hwnd, const ItemListKind& kind, HDC dc, int index, UINT action, UINT state, const RECT& rect) {
  const ItemListState& items = ItemsOf(hwnd);
  DRAWITEMSTRUCT draw;
  draw.CtlType = kind.ctlType;
  draw.CtlID = ControlId(hwnd);
  draw.itemID = static_cast<UINT>(index);
  draw.itemAction = action;
  draw.itemState = state | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
  draw.hwndItem = hwnd;
  draw.hDC = dc;
  draw.rcItem = rect;
  draw.itemData = items.Has(static_cast<WPARAM>(index)) ? static_cast<ULONG_PTR>(items.items[static_cast<std::size_t>(index)].data) : 0;
  SendMessageA(GetParent(hwnd), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
}

LRESULT RunListOp(HWND hwnd, const ItemListKind& kind, ListOp op, WPARAM wParam, LPARAM lParam,
                  SelectionChanged selectionChanged) {
  ItemListState& state = ItemsOf(hwnd);
  // Must be constructed after ItemsOf, so that it records the selection before this operation.
  Selection selection(hwnd, selectionChanged);
  switch (op) {
    case ListOp::Add:
      return Add(hwnd, kind, lParam);
    case ListOp::Insert: {
      auto index = static_cast<INT_PTR>(wParam);
      std::size_t count = state.items.size();
      // Negative indices, such as -1, append; an index past the end is rejected. An index equal to
      // the count also appends.
      if (index > static_cast<INT_PTR>(count)) return kind.error;
      return Insert(hwnd, kind, index < 0 ? count : static_cast<std::size_t>(index), MakeItem(hwnd, kind, lParam));
    }
    case ListOp::Delete:
      if (!state.Has(wParam)) return kind.error;
      state.items.erase(state.items.begin() + static_cast<long>(wParam));
      // Deleting the selected item leaves nothing selected; deleting an item above it shifts it up
      // by one. The return value is the number of items left.
      if (state.selected == static_cast<int>(wParam))
        state.selected = -1;
      else if (state.selected > static_cast<int>(wParam))
        --state.selected;
      InvalidateRect(hwnd, nullptr, TRUE);
      return static_cast<LRESULT>(state.items.size());
    case ListOp::Reset:
      state.items.clear();
      state.selected = -1;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case ListOp::Count:
      return static_cast<LRESULT>(state.items.size());
    case ListOp::GetSel:
      return state.selected;
    case ListOp::SetSel:
      // An out-of-range index, -1 included, clears the selection and returns the error, even
      // though the clear succeeded.
      state.selected = state.Has(wParam) ? static_cast<int>(wParam) : -1;
      return state.selected >= 0 ? state.selected : kind.error;
    case ListOp::GetText:
      return CopyText(state, kind.error, wParam, lParam);
    case ListOp::GetTextLen:
      return state.Has(wParam) ? static_cast<LRESULT>(state.items[wParam].text.size()) : kind.error;
    case ListOp::GetData:
      return state.Has(wParam) ? state.items[wParam].data : kind.error;
    case ListOp::SetData:
      if (!state.Has(wParam)) return kind.error;
      state.items[wParam].data = lParam;
      return 0;
    case ListOp::Find: {
      std::string prefix = TextOf(lParam);
      return Find(state, kind.error, wParam, [&](const std::string& text) { return StartsWithIgnoringCase(text, prefix); });
    }
    case ListOp::FindExact: {
      std::string wanted = TextOf(lParam);
      return Find(state, kind.error, wParam, [&](const std::string& text) { return EqualIgnoringCase(text, wanted); });
    }
    case ListOp::SelectString: {
      std::string prefix = TextOf(lParam);
      LRESULT found =
          Find(state, kind.error, wParam, [&](const std::string& text) { return StartsWithIgnoringCase(text, prefix); });
      // Only a match changes the selection; a failed search leaves it as it was.
      if (found != kind.error) state.selected = static_cast<int>(found);
      return found;
    }
    case ListOp::GetItemHeight:
      // Variable-height lists keep a height per item, and other lists keep one height for all;
      // SetItemHeight below follows the same split.
      if (HasVariableHeight(hwnd) && IsOwnerDrawn(hwnd)) return state.Has(wParam) ? state.items[wParam].height : kind.error;
      return state.itemHeight;
    case ListOp::SetItemHeight:
      if (HasVariableHeight(hwnd) && IsOwnerDrawn(hwnd)) {
        if (!state.Has(wParam)) return kind.error;
        state.items[wParam].height = static_cast<UINT>(lParam);
      } else {
        state.itemHeight = static_cast<UINT>(lParam);
      }
      return 0;
  }
  return kind.error;
}

}  // namespace win32
