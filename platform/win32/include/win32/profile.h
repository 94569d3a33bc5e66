#pragma once
// The profile (ini) file functions on real files, with the Win32 results:
// sections and keys compare without regard to ASCII case, values are trimmed
// and lose one pair of surrounding quotes, ";" starts a comment line. A
// missing file reads as an empty one. A write changes only its own lines and
// goes through kvRewriteFile; a write that would change nothing writes
// nothing. File names are system path texts.
#include <win32/types.h>

// Section names (app null) or the section's key names (key null) as a list
// of NUL-ended texts closed by one more NUL; otherwise the key's value, or
// the default (null: "", trailing blanks dropped). The result is the length
// copied without the final NUL; a list cut short returns size - 2, a cut
// value size - 1.
DWORD GetPrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName);
DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR fileName);
// The value's leading decimal number (a non-number reads as 0), or the
// default when the key is missing.
UINT GetPrivateProfileIntA(LPCSTR app, LPCSTR key, INT defaultValue, LPCSTR fileName);
// A null text removes the key, a null key the whole section. False when the
// file cannot be read or written, or when a name or text cannot be held by
// the file (a line break, a key with "=", a section with "]").
BOOL WritePrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR text, LPCSTR fileName);
