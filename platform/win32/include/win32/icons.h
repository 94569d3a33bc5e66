#pragma once
// Icons are resources of a module; loading one gives a handle that names it.
#include <win32/types.h>

inline LPCSTR MAKEINTRESOURCEA(UINT id) { return reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(id)); }
inline bool IS_INTRESOURCE(LPCSTR name) { return (reinterpret_cast<UINT_PTR>(name) >> 16) == 0; }

// Null when the module has no icon resource with that id.
HICON LoadIconA(HINSTANCE module, LPCSTR name);
BOOL DestroyIcon(HICON icon);

namespace win32 {
// The resource id an icon handle was loaded from, 0 for an unknown handle.
UINT IconResourceId(HICON icon);
}  // namespace win32
