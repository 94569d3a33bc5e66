#pragma once
// Private: what the UI driver does to a built-in control on the user's
// behalf. Unlike the messages a program sends, these tell the parent, as the
// user's own actions do.
#include <win32/window.h>

#include <string>

namespace win32 {

// One press of a spin button's up (or down) arrow; false for another window.
bool PressSpinArrow(HWND spin, bool up);
// The user picks the item with this text from a combo box's list; false when
// the window is no combo box or has no such item.
bool PickComboItem(HWND combo, const std::string& text);
// The user picks the item at `index`, where equal texts tell no item apart.
bool PickComboItemAt(HWND combo, int index);
// The user picks the item at `index` of a list box.
bool PickListBoxItem(HWND list, int index);
// The middle of the item at `index` of a list box, in its client
// coordinates, once it is scrolled into view; false for no such item.
bool ListItemPoint(HWND list, int index, POINT& point);

}  // namespace win32
