/*
 * Answers colour and metric queries with fixed values; any index not listed yields 0.
 */
#include <win32/sysmetrics.h>

COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(10, 36, 106);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(212, 208, 200);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    // RGB(0, 0, 0) is also 0, so unknown colours read as black.
    default: return 0;
  }
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXVSCROLL: return 17;
    default: return 0;
  }
}
