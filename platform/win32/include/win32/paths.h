#pragma once
// The one place where a path text of the system ("C:\\work\\lib.cfg",
// "\\standard\\settings.xml", "dir/file") becomes a Linux file-system path.
// Every operating-system call on a path goes through MapPath; nothing else in
// the code base translates separators or drive letters.
#include <string>
#include <string_view>

namespace win32 {

// Backslashes become slashes, and a leading drive letter ("X:") maps to the
// file-system root. Everything else is kept as written, including case.
std::string MapPath(std::string_view systemPath);

// Whether a system path text stands on its own: it starts at a root ("\\",
// "/") or with a drive letter ("X:"); anything else is relative.
bool IsAbsolutePath(std::string_view systemPath);

}  // namespace win32
