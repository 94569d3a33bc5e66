/*
 * Connects the grid core to its window: mouse and key messages run the core's user-action
 * handlers, painting draws the cells, and the dialog is told the grid takes every key.
 */
#include <mfc/gdi.h>
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/grid.h>

#include <optional>

IMPLEMENT_DYNAMIC(CGXGridWnd, CWnd)

BEGIN_MESSAGE_MAP(CGXGridWnd, CWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CGXGridWnd::Initialize() {
  // Later calls do nothing, so the layout hook's defaults are not applied a second time.
  if (initialized_) return;
  initialized_ = true;
  OnInitialUpdate();
}

LRESULT CGXGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Created before dispatch so the scope also covers the message-map handlers reached through
  // CWnd::WindowProc; it ends when this returns.
  std::optional<objectivegrid::UserActionScope> userAction;
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_CHAR || message == WM_KEYDOWN) {
    userAction.emplace();
  }
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS;
    case WM_CHAR:  // answers whether the cell took the character
      return UserChar(static_cast<char>(wParam));
    case WM_PAINT: {
      CPaintDC dc(this);
      DrawCells(&dc);
      return 0;
    }
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

void CGXGridWnd::OnLButtonDown(UINT flags, POINT point) { UserButtonDown(point, flags); }

void CGXGridWnd::OnLButtonUp(UINT flags, POINT point) { UserButtonUp(point, flags); }

void CGXGridWnd::OnKeyDown(UINT key, UINT, UINT) { ProcessKeys(key); }
