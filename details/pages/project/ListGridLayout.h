#pragma once
// What the project pages' list grids share: a hidden row-header column,
// a vertical scroll bar when needed and none across, rows one and a half
// lines high, and a header row of column titles over the standard style.
#include <objectivegrid/GXGridWnd.h>

#include <initializer_list>

namespace kvsettings {

// Scroll bars, the hidden column 0 and the column count.
void SetUpListGrid(CGXGridWnd& grid, ROWCOL columns);
// The standard style and the titles of columns 1, 2, ... in row 0.
void ApplyListStyle(CGXGridWnd& grid, std::initializer_list<const char*> titles);
// One and a half lines of the grid's font.
int ListRowHeight(const CGXGridWnd& grid);
// `characters` average characters of the grid's font.
int ListColumnWidth(const CGXGridWnd& grid, int characters);
// The width of the grid window.
int ListGridWidth(const CGXGridWnd& grid);

}  // namespace kvsettings
