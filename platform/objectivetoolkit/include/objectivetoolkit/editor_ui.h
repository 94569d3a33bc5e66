#pragma once
// What the user does with a list-box editor, for the UI driver: each
// operation acts only where a user could and answers false otherwise. Keys
// (Enter and Escape in the in-place edit; Insert, Delete and F2 in the list
// box) go through win32::ui::PressKey.
#include <win32/window.h>

#include <string>

namespace objectivetoolkit::ui {

// The editor on the list box, or null.
HWND EditorOf(HWND listBox);
// The in-place edit while an item of the list box is edited, or null.
HWND InPlaceEditOf(HWND listBox);
// Clicks one of the editor's buttons: LBE_ID_NEW, LBE_ID_DELETE, LBE_ID_UP or
// LBE_ID_DOWN.
bool PressButton(HWND listBox, UINT buttonId);
// Double-clicks the item, which starts editing it (posted, as a real
// double-click is).
bool EditItem(HWND listBox, int index);
// Types into the in-place edit, replacing its text.
bool TypeInPlace(HWND listBox, const std::string& text);
// Clicks the in-place edit's browse button.
bool Browse(HWND listBox);

}  // namespace objectivetoolkit::ui
