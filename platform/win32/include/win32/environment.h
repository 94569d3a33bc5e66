#pragma once
// The process environment as Win32 gives it: "%NAME%" variables expanded in
// a text, and the current directory. Paths are system path texts (MapPath);
// the current directory reads back as the Linux path it is.
#include <win32/types.h>

// Replaces each "%NAME%" of a set variable by its value; unknown names and a
// lone "%" stay as written. Answers the length of the result with its NUL;
// when that exceeds size nothing is written (a caller sizes its buffer with
// the answer).
DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size);
// The length without NUL; when the directory does not fit in size, nothing
// is written and the answer is the size needed with the NUL. 0 on failure.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
BOOL SetCurrentDirectoryA(LPCSTR path);
