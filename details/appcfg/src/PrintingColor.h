#pragma once
#include <win32/types.h>

#include <optional>
#include <string>

// The colour an object of this name prints in while the library's store is
// printing ("PRINTING" exactly 1); nothing otherwise.
std::optional<COLORREF> PrintingColor(const std::string& name);
