#pragma once
// Drawing of the colour boxes' owner-drawn items: an item's rectangle shrunk
// on every side, and a 1-pixel frame in one colour on it.
#include <win32/windows.h>

RECT ShrunkItemRect(const DRAWITEMSTRUCT& draw, int by);
void FrameItem(const DRAWITEMSTRUCT& draw, int inset, COLORREF color);
