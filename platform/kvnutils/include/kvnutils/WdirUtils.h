#pragma once
// The working-directory list: the configuration directories named by the
// environment variable "WDIR", separated by ";", the user's own directory
// first and the installation's last. Path texts are kept as written.
#include <string>
#include <vector>

namespace Kvn::WdirUtils {

// Replaces the list with the entries of "WDIR" (empty entries skipped).
// False, with an empty list, when "WDIR" is unset or names no directory.
bool GetWDIRs(std::vector<std::string>& directories);

// The same list with the project's folder second, right after the user's
// directory, so that project settings override the shared ones but not the
// user's. The project path names the project file or its folder; a folder
// already in the list is not repeated.
bool GetWDIRs(const std::string& projectPath, std::vector<std::string>& directories);

}  // namespace Kvn::WdirUtils
