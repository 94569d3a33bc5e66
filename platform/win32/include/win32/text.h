#pragma once
// Names the system compares ignoring case (classes, registry keys, ...):
// ASCII letters only change, so multibyte characters stay whole.
#include <string>

namespace win32 {
std::string UpperAscii(std::string text);
}  // namespace win32
