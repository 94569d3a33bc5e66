/*
 * ReadLibraryAlias builds "<folder>/lib.cfg", opens it through the utility library's URL stream
 * calls inside a handler frame, and copies the text after the first line that begins with "alias "
 * once stripped. FolderAlias builds a name from the last component of a path instead.
 */
#include "pages/project/LibraryAlias.h"

#include <pimlib/PimLib.h>
#include <win32/files.h>
#include <zllib/zlurl.h>

#include <cstdio>
#include <cstring>

#include "pages/project/LibraryCalls.h"

namespace kvsettings {

namespace {
constexpr char kBlanks[] = " \t\r\n\f\v";

// Plain buffers only: a raise in the utility library jumps out of the body.
struct AliasRead {
  // The extra 16 bytes leave room for "/lib.cfg" after a folder cut to MAX_PATH.
  char file[MAX_PATH + 16];
  char alias[255];
  bool found;
};

void ReadAliasLine(void* arg) {
  auto* read = static_cast<AliasRead*>(arg);
  FILE* stream = zlUrlFopen(read->file, "r");
  if (!stream) return;
  char line[255];
  // Reading stops at the first alias line.
  while (!read->found && zlUrlFgets(line, sizeof line, stream)) {
    char* start = line + std::strspn(line, kBlanks);
    std::size_t length = std::strlen(start);
    while (length > 0 && std::strchr(kBlanks, start[length - 1])) start[--length] = '\0';
    if (std::strncmp(start, "alias ", 6) == 0) {
      // Copies one byte less than the buffer, so the zeroed buffer keeps its terminator.
      std::strncpy(read->alias, start + 6, sizeof read->alias - 1);
      read->found = true;
    }
  }
  zlUrlFclose(stream);
}
}  // namespace

std::string ReadLibraryAlias(const std::string& directory) {
  AliasRead read{};
  // "%.*s" cuts the folder to MAX_PATH characters.
  std::snprintf(read.file, sizeof read.file, "%.*s/lib.cfg", MAX_PATH, directory.c_str());
  // A raise, or a file with no alias line, gives "".
  return ProtectedLibraryCall(ReadAliasLine, &read) && read.found ? read.alias : "";
}

std::string FolderAlias(const std::string& path) {
  char slash;
  {
    auto lock = LockLibraryCalls();
    // Asks the host's path library for the path's separator while holding the lock.
    slash = PIMGetSlash(path.c_str());
  }
  std::size_t split = path.rfind(slash);
  // A path without that separator is taken whole.
  std::string name = split == std::string::npos ? path : path.substr(split + 1);
  // An all-blank name is erased completely. For example, "My  Parts " becomes "My  Parts", then
  // "My__Parts", then "My_Parts".
  name.erase(name.find_last_not_of(' ') + 1);
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  for (std::size_t twice; (twice = name.find("__")) != std::string::npos;) name.erase(twice, 1);
  return name;
}

}  // namespace kvsettings
