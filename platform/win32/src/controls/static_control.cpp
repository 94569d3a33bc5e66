// "Static": labels, frames and icons; it keeps its text and, with
// STM_SETICON, the icon it shows (not owned), and does nothing else.
#include <memory>

#include "builtin_classes.h"

namespace win32 {

namespace {
struct StaticState : ControlState {
  HICON icon = nullptr;
};

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case STM_SETICON: {
      auto* state = GetControlStateAs<StaticState>(hwnd);
      if (!state) {
        SetControlState(hwnd, std::make_unique<StaticState>());
        state = GetControlStateAs<StaticState>(hwnd);
      }
      HICON previous = state->icon;
      state->icon = reinterpret_cast<HICON>(wParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON: {
      auto* state = GetControlStateAs<StaticState>(hwnd);
      return reinterpret_cast<LRESULT>(state ? state->icon : nullptr);
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}
}  // namespace

WNDPROC StaticClassProc() { return StaticProc; }

}  // namespace win32
