/*
 * Path helpers built on GetFileAttributesA, plus an in-place trim of a path's last component that
 * accepts either slash.
 */
#include <win32/files.h>
#include <win32/shlwapi.h>

#include <cstring>

BOOL PathFileExistsA(LPCSTR path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES ? TRUE : FALSE; }

BOOL PathIsDirectoryA(LPCSTR path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? TRUE : FALSE;
}

BOOL PathRemoveFileSpecA(LPSTR path) {
  if (!path || !*path) return FALSE;
  char* last = std::strrchr(path, '\\');
  // The later of the last backslash and the last forward slash marks where the last component
  // starts.
  if (char* slash = std::strrchr(path, '/'); slash > last) last = slash;
  // For example, "C:\dir\file" becomes "C:\dir", "C:\file" becomes "C:\", "C:file" becomes "C:",
  // and "file" becomes "".
  char* root = path[0] && path[1] == ':' ? path + 2 : path;  // after a drive
  if (!last) {
    if (root == path) {
      path[0] = '\0';
      return TRUE;
    }
    bool changed = *root != '\0';
    *root = '\0';
    return changed ? TRUE : FALSE;
  }
  // A separator right after the drive (or the first one) stays: it is the root.
  char* cut = last == root ? last + 1 : last;
  bool changed = *cut != '\0';
  *cut = '\0';
  return changed ? TRUE : FALSE;
}
