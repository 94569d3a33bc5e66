#pragma once
// Prints a grid-kit grid as its user reads it: a table of its visible cells
// under the column headers, each row after its row header.
#include <win32/window.h>

#include <ostream>
#include <string>

// "8 rows, 4 columns"; empty for a window that is no grid.
std::string GridSize(HWND window);
// What a cell shows, as the table prints it: a check box's state, a colour
// as its text, or the cell's text; empty for a window that is no grid.
std::string GridCellText(HWND window, unsigned long row, unsigned long col);
// False when the window is no grid.
bool PrintGridTable(std::ostream& out, HWND window, const std::string& indent);
