#pragma once
// Names the system compares ignoring case (classes, registry keys, ...):
// ASCII letters only change, so multibyte characters stay whole.
#include <win32/types.h>

#include <string>

// The ANSI code page is UTF-8, as every narrow text of the system is.
constexpr UINT CP_ACP = 0;
// Decodes `length` bytes (-1: up to and with the NUL) into at most `size`
// wide characters; answers how many were written, 0 when they do not fit
// or the text is no UTF-8. A size of 0 asks for the count needed.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, wchar_t* wide, int size);

namespace win32 {
std::string UpperAscii(std::string text);
}  // namespace win32
