#include <mfc/gdi.h>
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/grid.h>

#include <optional>

IMPLEMENT_DYNAMIC(CGXGridWnd, CWnd)

void CGXGridWnd::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  OnInitialUpdate();
}

LRESULT CGXGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  std::optional<objectivegrid::UserActionScope> userAction;
  if (message == WM_LBUTTONDOWN || message == WM_CHAR || message == WM_KEYDOWN) userAction.emplace();
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS;
    case WM_LBUTTONDOWN: {
      POINT point;
      point.x = static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam)));
      point.y = static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam)));
      UserClick(point, static_cast<UINT>(wParam));
      return 0;
    }
    case WM_CHAR:  // answers whether the cell took the character
      return UserChar(static_cast<char>(wParam));
    case WM_PAINT: {
      CPaintDC dc(this);
      DrawCells(&dc);
      return 0;
    }
    case WM_KEYDOWN:
      ProcessKeys(static_cast<UINT>(wParam));
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
