#pragma once
// Prints what a headless window shows: its text and its controls, indented
// by depth, with their state.
#include <win32/window.h>

#include <ostream>

void PrintWindowTree(std::ostream& out, HWND window, int depth = 0);
