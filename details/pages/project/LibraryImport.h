#pragma once
// Reads the symbol libraries that a project file ("*.prj") or a
// symbol-library ini file ("*.ini") names, as the Symbol Libraries page takes
// them over: a project library, and an ini file's writeable library, arrive
// read-only; a path holding a "$" location keeps its stored text, any other
// arrives resolved; libraries without a name are left out.
#include <optional>
#include <string>
#include <vector>

#include "pages/project/LibraryEntry.h"

namespace kvsettings {

// None when the file is of another kind or cannot be read.
std::optional<std::vector<LibraryEntry>> ReadImportedLibraries(const std::string& path);

}  // namespace kvsettings
