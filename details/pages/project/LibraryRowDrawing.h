#pragma once
// How the Symbol Libraries page draws one row of its owner-drawn list: a
// background per library type (another when selected), a line under the
// row, the name left of a vertical line at 35% of the width and the path
// right of it, and the focus frame.
#include <win32/windows.h>

namespace kvsettings {

struct LibraryEntry;

// `entry` may be null: the row's colours are a read-only library's and it
// shows no text.
void DrawLibraryRow(const DRAWITEMSTRUCT& draw, const LibraryEntry* entry);

}  // namespace kvsettings
