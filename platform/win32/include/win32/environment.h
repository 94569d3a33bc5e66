#pragma once
#include <win32/types.h>

#include <string>

// Replaces each "%NAME%" by the variable's value; a reference to an unknown
// variable stays as written. Returns the size the result needs, its NUL
// included; a result that does not fit in `size` characters is not written
// (the buffer then holds the empty text). 0 for a null source.
DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR buffer, DWORD size);

namespace win32 {
// The expansion of `source`, whatever its length.
std::string ExpandEnvironmentText(const std::string& source);
}  // namespace win32
