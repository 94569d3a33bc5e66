#pragma once
// Prints what a headless window shows: its text (and the text it painted),
// its controls indented by depth with their state, and a tree's entries. The
// contents of hidden windows are left out.
#include <win32/window.h>

#include <ostream>

void PrintWindowTree(std::ostream& out, HWND window, int depth = 0);
