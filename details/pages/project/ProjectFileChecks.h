#pragma once
// The checks the project pages run on a list file the user names before
// they store it. They only decide whether a value is accepted: the pages
// store what the user typed. They show nothing; the pages do.
#include <string>

namespace kvsettings {

class CProjectConfiguration;

// Replaces `text` by the path the checks look at: its "%NAME%" variables
// expanded, then the location map's hard name, or else the path converted
// against the project. The empty text when there is none, or when the text
// outgrows a path buffer.
void ResolveProjectPath(std::string& text, const CProjectConfiguration& context);
// True when the file's folder (up to its last backslash) can be entered. The
// process's current directory is the same before and after.
bool CheckFileLocation(std::string projectPath, std::string filePath);
// True when the file opens for reading.
bool IsFileReadable(const std::string& path);

}  // namespace kvsettings
