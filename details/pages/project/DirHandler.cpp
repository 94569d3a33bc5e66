/*
 * Changes the process's current directory and restores the directory that was current before the
 * first change once the handler is destroyed.
 */
#include "pages/project/DirHandler.h"

#include <win32/environment.h>
#include <win32/files.h>

#include <string>

namespace kvsettings {

CDirHandler::CDirHandler(const char* directory) { ChangeDirectory(directory); }

CDirHandler::~CDirHandler() {
  if (!remembered_.IsEmpty()) SetCurrentDirectoryA(remembered_);
}

void CDirHandler::ChangeDirectory(const char* directory) {
  if (!directory) return;
  std::string chosen = directory;
  DWORD attributes = GetFileAttributesA(directory);
  // Example: "C:\work\a.prj", which names no directory, splits into "C:" and "\work\" and becomes
  // "C:\work\".
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    char drive[_MAX_DRIVE];
    char folder[_MAX_DIR];
    char made[MAX_PATH];
    _splitpath(directory, drive, folder, nullptr, nullptr);
    _makepath(made, drive, folder, nullptr, nullptr);
    chosen = made;
  }
  // Only the first change records the old directory, so after several changes the destructor still
  // returns to the original one.
  if (remembered_.IsEmpty()) {
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    remembered_ = current;
  }
  SetCurrentDirectoryA(chosen.c_str());
}

}  // namespace kvsettings
