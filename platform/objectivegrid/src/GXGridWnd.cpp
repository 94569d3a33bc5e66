#include <objectivegrid/GXGridWnd.h>

IMPLEMENT_DYNAMIC(CGXGridWnd, CWnd)

BEGIN_MESSAGE_MAP(CGXGridWnd, CWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CGXGridWnd::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  OnInitialUpdate();
}

LRESULT CGXGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS;
    case WM_CHAR:  // answers whether the cell took the character
      return UserChar(static_cast<char>(wParam));
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

void CGXGridWnd::OnLButtonDown(UINT flags, POINT point) { UserButtonDown(point, flags); }

void CGXGridWnd::OnLButtonUp(UINT flags, POINT point) { UserButtonUp(point, flags); }

void CGXGridWnd::OnKeyDown(UINT key, UINT, UINT) { ProcessKeys(key); }
