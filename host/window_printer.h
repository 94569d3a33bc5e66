#pragma once
// Prints what a headless window shows, as its user reads it: one line per
// control, indented by depth and aligned (its id, its kind, its text and its
// state), and under a control the data it holds: a tree's entries, a list's
// items with the selection (an owner-drawn item by what it draws), a combo
// box's choices, an up-down's range and a grid's table. Hidden windows are
// left out.
#include <win32/window.h>

#include <ostream>

void PrintWindowTree(std::ostream& out, HWND window, int depth = 0);
