#pragma once
// Names proposed for a library in the Library dialog.
#include <string>

namespace kvsettings {

// The alias that the folder's "lib.cfg" declares (the rest of its first line
// that, stripped, begins with "alias "), "" when none or unreadable. The
// folder may lie on a web or ftp server.
std::string ReadLibraryAlias(const std::string& directory);

// A name made from the path's last component: trailing blanks dropped,
// blanks made "_", runs of "_" made one.
std::string FolderAlias(const std::string& path);

}  // namespace kvsettings
