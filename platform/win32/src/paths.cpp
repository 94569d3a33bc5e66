#include <win32/paths.h>

#include <cctype>

namespace win32 {

namespace {
bool StartsWithDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}
}  // namespace

std::string MapPath(std::string_view systemPath) {
  std::string_view rest = systemPath;
  std::string mapped;
  mapped.reserve(rest.size() + 1);
  if (StartsWithDrive(rest)) {
    rest.remove_prefix(2);
    // "C:" alone and "C:file" are relative to the drive's root here, since
    // Linux has one root and no per-drive current directory.
    mapped.push_back('/');
    while (!rest.empty() && (rest.front() == '\\' || rest.front() == '/')) rest.remove_prefix(1);
  }
  for (char c : rest) mapped.push_back(c == '\\' ? '/' : c);
  return mapped;
}

bool IsAbsolutePath(std::string_view path) {
  return (!path.empty() && (path[0] == '\\' || path[0] == '/')) || StartsWithDrive(path);
}

}  // namespace win32
