#pragma once
// The OK box the colour pages show about a colour file: a string resource
// whose "%s" takes the file's path and "%d" a number (the line, or a
// limit), where it has one.
#include <win32/types.h>

#include <string>

void ShowColourFileMessage(UINT templateId, const std::string& path, int number = 0);
