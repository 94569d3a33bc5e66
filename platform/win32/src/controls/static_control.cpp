// "Static": labels and frames; it keeps its text and does nothing else.
#include "builtin_classes.h"

namespace win32 {

namespace {
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, message, wParam, lParam);
}
}  // namespace

WNDPROC StaticClassProc() { return StaticProc; }

}  // namespace win32
