// "#32770": the dialog class. Closing a dialog is a Cancel command, so that
// the close box goes through the dialog's own Cancel handling.
#include "builtin_classes.h"

namespace win32 {

namespace {
LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    return SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}
}  // namespace

WNDPROC DialogClassProc() { return DialogProc; }

}  // namespace win32
