#pragma once
// The shell's path helpers.
#include <win32/types.h>

BOOL PathFileExistsA(LPCSTR path);
BOOL PathIsDirectoryA(LPCSTR path);
// Drops the last component and its separator ("C:\a\b" -> "C:\a", "C:\a" ->
// "C:\"); true when something was dropped.
BOOL PathRemoveFileSpecA(LPSTR path);
