// "ComboBox": a list of texts with item data and one selected item. Only the
// user's choice tells the parent (CBN_SELCHANGE); a program that selects an
// item is not told of its own change, as on Windows. The window text follows
// the selection. Searches ignore the case of ASCII letters and wrap around.
#include <win32/styles.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../window_table.h"
#include "builtin_classes.h"
#include "notify.h"
#include "user_actions.h"

namespace win32 {

namespace {

struct ComboItem {
  std::string text;
  LPARAM data = 0;
};

struct ComboState : ControlState {
  std::vector<ComboItem> items;
  int selected = -1;

  bool Has(WPARAM index) const { return index < items.size(); }
};

// Made by the first message, so that a class library may fill the list while
// it attaches its object, before WM_CREATE.
ComboState& State(HWND hwnd) {
  if (!GetControlStateAs<ComboState>(hwnd)) SetControlState(hwnd, std::make_unique<ComboState>());
  return *GetControlStateAs<ComboState>(hwnd);
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

std::string TextOf(LPARAM lParam) { return lParam ? reinterpret_cast<LPCSTR>(lParam) : ""; }

void ShowSelection(HWND hwnd) {
  ComboState& state = State(hwnd);
  Record(hwnd)->text = state.selected >= 0 ? state.items[static_cast<std::size_t>(state.selected)].text : "";
  InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT Insert(HWND hwnd, std::size_t index, std::string text) {
  ComboState& state = State(hwnd);
  state.items.insert(state.items.begin() + static_cast<long>(index), ComboItem{std::move(text), 0});
  if (state.selected >= static_cast<int>(index)) ++state.selected;
  return static_cast<LRESULT>(index);
}

LRESULT Add(HWND hwnd, std::string text) {
  ComboState& state = State(hwnd);
  std::size_t index = state.items.size();
  if (static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)) & CBS_SORT) {
    auto after =
        std::upper_bound(state.items.begin(), state.items.end(), text,
                         [](const std::string& t, const ComboItem& item) { return LessIgnoringCase(t, item.text); });
    index = static_cast<std::size_t>(after - state.items.begin());
  }
  return Insert(hwnd, index, std::move(text));
}

LRESULT Delete(HWND hwnd, WPARAM index) {
  ComboState& state = State(hwnd);
  if (!state.Has(index)) return CB_ERR;
  state.items.erase(state.items.begin() + static_cast<long>(index));
  if (state.selected == static_cast<int>(index)) {
    state.selected = -1;
    ShowSelection(hwnd);
  } else if (state.selected > static_cast<int>(index)) {
    --state.selected;
  }
  return static_cast<LRESULT>(state.items.size());
}

// The first item after `start` (from the top when it is -1), wrapping round,
// whose text matches.
template <class Match>
LRESULT Find(const ComboState& state, WPARAM start, const Match& matches) {
  std::size_t count = state.items.size();
  std::size_t first = state.Has(start) ? start + 1 : 0;
  for (std::size_t step = 0; step < count; ++step) {
    std::size_t index = (first + step) % count;
    if (matches(state.items[index].text)) return static_cast<LRESULT>(index);
  }
  return CB_ERR;
}

LRESULT Select(HWND hwnd, WPARAM index) {
  ComboState& state = State(hwnd);
  state.selected = state.Has(index) ? static_cast<int>(index) : -1;
  ShowSelection(hwnd);
  return state.selected >= 0 ? state.selected : CB_ERR;
}

LRESULT CopyText(const ComboState& state, WPARAM index, LPARAM buffer) {
  if (!state.Has(index) || !buffer) return CB_ERR;
  const std::string& text = state.items[index].text;
  std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      State(hwnd);
      return 0;
    case CB_ADDSTRING:
      return Add(hwnd, TextOf(lParam));
    case CB_INSERTSTRING: {
      std::size_t count = State(hwnd).items.size();
      auto index = static_cast<INT_PTR>(wParam);
      if (index > static_cast<INT_PTR>(count)) return CB_ERR;
      return Insert(hwnd, index < 0 ? count : static_cast<std::size_t>(index), TextOf(lParam));
    }
    case CB_DELETESTRING:
      return Delete(hwnd, wParam);
    case CB_RESETCONTENT:
      State(hwnd).items.clear();
      State(hwnd).selected = -1;
      ShowSelection(hwnd);
      return 0;
    case CB_GETCOUNT:
      return static_cast<LRESULT>(State(hwnd).items.size());
    case CB_GETCURSEL:
      return State(hwnd).selected;
    case CB_SETCURSEL:
      return Select(hwnd, wParam);
    case CB_GETLBTEXT:
      return CopyText(State(hwnd), wParam, lParam);
    case CB_GETLBTEXTLEN:
      return State(hwnd).Has(wParam) ? static_cast<LRESULT>(State(hwnd).items[wParam].text.size()) : CB_ERR;
    case CB_GETITEMDATA:
      return State(hwnd).Has(wParam) ? State(hwnd).items[wParam].data : CB_ERR;
    case CB_SETITEMDATA:
      if (!State(hwnd).Has(wParam)) return CB_ERR;
      State(hwnd).items[wParam].data = lParam;
      return 0;
    case CB_FINDSTRING: {
      std::string prefix = TextOf(lParam);
      return Find(State(hwnd), wParam, [&](const std::string& text) { return StartsWithIgnoringCase(text, prefix); });
    }
    case CB_FINDSTRINGEXACT: {
      std::string wanted = TextOf(lParam);
      return Find(State(hwnd), wParam, [&](const std::string& text) { return EqualIgnoringCase(text, wanted); });
    }
    case CB_SELECTSTRING: {
      std::string prefix = TextOf(lParam);
      LRESULT found =
          Find(State(hwnd), wParam, [&](const std::string& text) { return StartsWithIgnoringCase(text, prefix); });
      return found == CB_ERR ? CB_ERR : Select(hwnd, static_cast<WPARAM>(found));
    }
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

bool PickComboItem(HWND combo, const std::string& text) {
  ComboState* state = GetControlStateAs<ComboState>(combo);
  if (!state) return false;
  LRESULT index =
      Find(*state, static_cast<WPARAM>(-1), [&](const std::string& item) { return EqualIgnoringCase(item, text); });
  if (index == CB_ERR) return false;
  Select(combo, static_cast<WPARAM>(index));
  NotifyParentCommand(combo, CBN_SELCHANGE);
  return true;
}

}  // namespace win32
