#pragma once
// System colours and metrics, with the fixed values of a standard display so
// that what a window draws and lays out from them is the same on every run.
#include <win32/types.h>

constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_BTNTEXT = 18;

constexpr int SM_CXVSCROLL = 2;

// 0 for an index without a colour.
COLORREF GetSysColor(int index);
// A stock brush of the colour, which DeleteObject leaves alone; null for an
// index without a colour.
HBRUSH GetSysColorBrush(int index);
// 0 for an index without a value.
int GetSystemMetrics(int index);
