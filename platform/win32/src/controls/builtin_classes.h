#pragma once
// Private: the window procedures of the built-in control classes.
#include <win32/window.h>

namespace win32 {
WNDPROC StaticClassProc();
WNDPROC ButtonClassProc();
WNDPROC EditClassProc();
WNDPROC TreeViewClassProc();
WNDPROC UpDownClassProc();
WNDPROC ComboBoxClassProc();
WNDPROC ListBoxClassProc();
WNDPROC DialogClassProc();
}  // namespace win32
