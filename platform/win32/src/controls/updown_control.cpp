// "msctls_updown32": a spin button with a range and a position. An arrow press
// asks the parent first (UDN_DELTAPOS, a non-zero answer vetoes it; the parent
// may change the step), then moves the position, clamped to the range or,
// with UDS_WRAP, wrapped to its other end. With UDS_SETBUDDYINT the buddy
// window shows the position.
#include <win32/styles.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../window_table.h"
#include "builtin_classes.h"
#include "notify.h"
#include "user_actions.h"

namespace win32 {

namespace {

struct UpDownState : ControlState {
  // As on Windows, a new control counts from 100 (lower) to 0 (upper), so
  // its up arrow lowers the position until a range is set.
  int lower = 100;
  int upper = 0;
  int position = 0;
  HWND buddy = nullptr;
};

// The state is made by the first message, so that a class library may set a
// range while it attaches its object, before WM_CREATE.
UpDownState& State(HWND hwnd) {
  if (!GetControlStateAs<UpDownState>(hwnd)) SetControlState(hwnd, std::make_unique<UpDownState>());
  return *GetControlStateAs<UpDownState>(hwnd);
}

bool HasStyle(HWND hwnd, DWORD style) { return (static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)) & style) != 0; }

int Lowest(const UpDownState& state) { return std::min(state.lower, state.upper); }
int Highest(const UpDownState& state) { return std::max(state.lower, state.upper); }

// The position as the buddy shows it, with thousands separators unless the
// control has UDS_NOTHOUSANDS. Built character by character: g++ 12 reports
// a false overlap for std::string::insert here.
std::string PositionText(int position, bool thousands) {
  const std::string digits = std::to_string(std::abs(static_cast<long>(position)));
  std::string text;
  if (position < 0) text.push_back('-');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (thousands && i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

void ShowInBuddy(HWND hwnd) {
  UpDownState& state = State(hwnd);
  if (!HasStyle(hwnd, UDS_SETBUDDYINT) || !IsWindow(state.buddy)) return;
  SetWindowTextA(state.buddy, PositionText(state.position, !HasStyle(hwnd, UDS_NOTHOUSANDS)).c_str());
}

// The buddy's text as a position; false when it is no whole number.
bool ReadBuddy(HWND hwnd, int& position) {
  std::string text = GetWindowTextString(State(hwnd).buddy);
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  if (text.empty()) return false;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0') return false;
  position = static_cast<int>(value);
  return true;
}

int SetPosition(HWND hwnd, int position) {
  UpDownState& state = State(hwnd);
  int previous = state.position;
  state.position = std::clamp(position, Lowest(state), Highest(state));
  ShowInBuddy(hwnd);
  return previous;
}

LRESULT GetPosition(HWND hwnd, BOOL* error) {
  UpDownState& state = State(hwnd);
  bool failed = false;
  if (HasStyle(hwnd, UDS_SETBUDDYINT) && IsWindow(state.buddy)) {
    int read = 0;
    failed = !ReadBuddy(hwnd, read) || read < Lowest(state) || read > Highest(state);
    if (!failed) state.position = read;
  }
  if (error) *error = failed ? TRUE : FALSE;
  return state.position;
}

// The control made just before this one in its parent: the buddy that
// UDS_AUTOBUDDY picks.
HWND PreviousSibling(HWND hwnd) {
  std::vector<HWND> siblings = GetChildren(GetParent(hwnd));
  auto at = std::find(siblings.begin(), siblings.end(), hwnd);
  return at == siblings.begin() || at == siblings.end() ? nullptr : *(at - 1);
}

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      State(hwnd).buddy = HasStyle(hwnd, UDS_AUTOBUDDY) ? PreviousSibling(hwnd) : nullptr;
      return 0;
    case UDM_SETRANGE:
      State(hwnd).upper = static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam)));
      State(hwnd).lower = static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam)));
      return 0;
    case UDM_GETRANGE:
      return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(State(hwnd).upper), static_cast<WORD>(State(hwnd).lower)));
    case UDM_SETRANGE32:
      State(hwnd).lower = static_cast<int>(static_cast<INT_PTR>(wParam));
      State(hwnd).upper = static_cast<int>(lParam);
      return 0;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = State(hwnd).lower;
      if (lParam) *reinterpret_cast<int*>(lParam) = State(hwnd).upper;
      return 0;
    case UDM_SETPOS:
      return SetPosition(hwnd, static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))));
    case UDM_SETPOS32:
      return SetPosition(hwnd, static_cast<int>(lParam));
    case UDM_GETPOS: {
      BOOL error = FALSE;
      auto position = static_cast<WORD>(GetPosition(hwnd, &error));
      return static_cast<LRESULT>(MAKELONG(position, error ? 1 : 0));
    }
    case UDM_GETPOS32:
      return GetPosition(hwnd, reinterpret_cast<BOOL*>(lParam));
    case UDM_SETBUDDY: {
      HWND previous = State(hwnd).buddy;
      State(hwnd).buddy = reinterpret_cast<HWND>(wParam);
      return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
      return reinterpret_cast<LRESULT>(IsWindow(State(hwnd).buddy) ? State(hwnd).buddy : nullptr);
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

WNDPROC UpDownClassProc() { return UpDownProc; }

bool PressSpinArrow(HWND spin, bool up) {
  UpDownState* state = GetControlStateAs<UpDownState>(spin);
  if (!state) return false;
  // The up arrow moves toward the upper end of the range, whichever is larger.
  int towardUpper = state->upper >= state->lower ? 1 : -1;
  NMUPDOWN change;
  change.iPos = state->position;
  change.iDelta = up ? towardUpper : -towardUpper;
  if (NotifyParent(spin, change.hdr, UDN_DELTAPOS) || !IsWindow(spin)) return true;

  UpDownState& after = State(spin);
  long wanted = static_cast<long>(after.position) + change.iDelta;
  if (wanted > Highest(after)) {
    wanted = HasStyle(spin, UDS_WRAP) ? Lowest(after) : Highest(after);
  } else if (wanted < Lowest(after)) {
    wanted = HasStyle(spin, UDS_WRAP) ? Highest(after) : Lowest(after);
  }
  SetPosition(spin, static_cast<int>(wanted));
  return true;
}

}  // namespace win32
