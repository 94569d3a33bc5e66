/*
 * Maps file attributes and the C runtime path split and join onto POSIX. Attributes come from stat
 * of the mapped path. _splitpath and _makepath only work on text, accepting both slash kinds, and
 * copy each part into the caller's buffers cut to the runtime's size limits.
 */
#include <win32/files.h>
#include <win32/paths.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include <cstring>
#include <string>

DWORD GetFileAttributesA(LPCSTR path) {
  struct stat info;
  if (!path || stat(win32::MapPath(path).c_str(), &info) != 0) return INVALID_FILE_ATTRIBUTES;
  if (S_ISDIR(info.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  // Any write bit, owner, group or other, counts as writable; only directory, normal or read-only
  // are reported.
  return (info.st_mode & 0222) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

namespace {
void Put(char* out, const std::string& text, std::size_t limit) {
  if (!out) return;
  // Keeps at most limit-1 characters and always terminates; a null buffer skips that part.
  std::size_t count = std::min(text.size(), limit - 1);
  std::memcpy(out, text.data(), count);
  out[count] = '\0';
}
}  // namespace

void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext) {
  std::string text = path ? path : "";
  std::string driveText;
  // The drive is a two-character prefix whose second character is ':'; "C:\a\b.txt" splits into
  // "C:", "\a\", "b" and ".txt".
  if (text.size() >= 2 && text[1] == ':') {
    driveText = text.substr(0, 2);
    text.erase(0, 2);
  }
  std::size_t split = text.find_last_of("\\/");
  std::string dirText = split == std::string::npos ? "" : text.substr(0, split + 1);
  std::string name = split == std::string::npos ? text : text.substr(split + 1);
  // The last dot wins, so "x.tar.gz" gives "x.tar" and ".gz"; with no dot the whole name is fname
  // and ext is empty.
  std::size_t dot = name.find_last_of('.');
  Put(drive, driveText, _MAX_DRIVE);
  Put(dir, dirText, _MAX_DIR);
  Put(fname, name.substr(0, dot), _MAX_FNAME);
  Put(ext, dot == std::string::npos ? "" : name.substr(dot), _MAX_EXT);
}

void _makepath(char* path, const char* drive, const char* dir, const char* fname, const char* ext) {
  std::string text;
  // Only the drive's first character is used, with ':' appended.
  if (drive && *drive) text += std::string(1, drive[0]) + ":";
  if (dir && *dir) {
    text += dir;
    // A backslash is added only when dir does not already end in either separator.
    if (text.back() != '\\' && text.back() != '/') text += '\\';
  }
  if (fname) text += fname;
  if (ext && *ext) {
    if (*ext != '.') text += '.';
    text += ext;
  }
  Put(path, text, MAX_PATH);
}
