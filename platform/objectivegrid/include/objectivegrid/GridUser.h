#pragma once
// What a user does to a grid on a dialog, for the UI driver: each acts only
// where a user could (the grid enabled and visible, the cell shown, not
// read-only) and returns false where the user could not.
#include <objectivegrid/GXStyle.h>
#include <win32/window.h>

#include <string>

namespace objectivegrid::ui {

// Clicks the middle of the cell: it becomes the current cell and its
// control takes the click (a check box toggles).
bool ClickCell(HWND grid, ROWCOL row, ROWCOL col);
// Clicks the middle of the cell with the right button (the grid decides
// what that does; a context menu is asked for when it is released).
bool RightClickCell(HWND grid, ROWCOL row, ROWCOL col);
// Clicks the cell and types the text over it, character by character.
bool TypeIntoCell(HWND grid, ROWCOL row, ROWCOL col, const std::string& text);
// Clicks the cell and picks a choice from its list (or its radio buttons).
bool ChooseCellItem(HWND grid, ROWCOL row, ROWCOL col, const std::string& choice);
// What the cell shows the user.
std::string CellText(HWND grid, ROWCOL row, ROWCOL col);

}  // namespace objectivegrid::ui
