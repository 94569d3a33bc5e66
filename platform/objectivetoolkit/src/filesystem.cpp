/*
 * Answers file-name questions for the file editor: existence by stat on the path translated by
 * win32::MapPath, and normalization by text alone.
 */
#include <objectivetoolkit/filesystem.h>
#include <win32/paths.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDrive(const std::string& name) {
  return name.size() >= 2 && name[1] == ':' && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

std::string CurrentFolder() {
  std::vector<char> buffer(4096);
  return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string("/");
}

}  // namespace

BOOL SECFileSystem::FileExists(LPCSTR name) const {
  if (!name || !*name) return FALSE;
  struct stat status;
  return stat(win32::MapPath(name).c_str(), &status) == 0 && S_ISREG(status.st_mode) ? TRUE : FALSE;
}

CString SECFileSystem::GetNormalizedPath(LPCSTR name) const {
  std::string path = name ? name : "";
  if (path.empty()) return CString();
  std::string drive;
  // A drive prefix is set aside and the rest is taken as rooted at it; a name with no drive and no
  // leading separator is joined to the current folder.
  if (HasDrive(path)) {
    drive = path.substr(0, 2);
    path.erase(0, 2);
  } else if (!IsSeparator(path.front())) {
    path = CurrentFolder() + "/" + path;
  }
  std::vector<std::string> parts;
  std::string part;
  // The loop runs one past the end so the last part is flushed; empty parts and "." vanish, and
  // ".." drops one part, or none at the root: "C:a//./b/../c" gives "C:\a\c".
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && !IsSeparator(path[i])) {
      part += path[i];
      continue;
    }
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    part.clear();
  }
  std::string normalized = drive;
  for (const std::string& each : parts) normalized += "\\" + each;
  // No parts left means the root: "C:\" or "\".
  if (parts.empty()) normalized += "\\";
  return CString(normalized.c_str());
}
