#pragma once
// A grid window that counts the paints it receives, for tests of when a grid
// draws.
#include <mfc/afxwin.h>
#include <objectivegrid/GXGridWnd.h>

namespace kvtest {

class PaintCountingGrid : public CGXGridWnd {
 public:
  int paints = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PAINT) ++paints;
    return CGXGridWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace kvtest
