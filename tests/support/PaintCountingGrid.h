#pragma once
// A grid window that counts the paints it receives, for tests of when a grid
// draws.
#include <mfc/afxwin.h>
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/grid.h>

namespace kvtest {

class PaintCountingGrid : public CGXGridWnd {
 public:
  // A visible, initialised grid with its paints counted from now on.
  bool Open() {
    GridLibraryInit(0x710, nullptr, nullptr);
    if (!CreateEx(0, "GXWND", "", WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0)) return false;
    Initialize();
    paints = 0;
    return true;
  }

  int paints = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PAINT) ++paints;
    return CGXGridWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace kvtest
