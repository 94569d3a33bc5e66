/*
 * Implements environment expansion and the current directory on POSIX calls. %NAME% references are
 * filled from getenv, and the working directory is read with getcwd into a growing buffer. Both
 * results go through one copier that keeps the Win32 length rules.
 */
#include <win32/environment.h>
#include <win32/paths.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Expand(const char* source) {
  std::string result;
  // For example, "a%HOME%b" with HOME=/h gives "a/hb", while an unset name, "%%" or an unmatched %
  // is copied literally one character at a time.
  for (const char* p = source; *p;) {
    const char* close = *p == '%' ? std::strchr(p + 1, '%') : nullptr;
    const char* value = close ? std::getenv(std::string(p + 1, close).c_str()) : nullptr;
    if (close && close > p + 1 && value) {
      result += value;
      p = close + 1;
    } else {
      result += *p++;
    }
  }
  return result;
}

// Copies text with its NUL when it fits; the Win32 answer either way.
DWORD CopyOut(const std::string& text, LPSTR buffer, DWORD size, bool countNulOnSuccess) {
  DWORD needed = static_cast<DWORD>(text.size() + 1);
  // A null or too small buffer gets nothing written and the answer is the size needed, NUL
  // included.
  if (!buffer || needed > size) return needed;
  std::memcpy(buffer, text.c_str(), needed);
  // ExpandEnvironmentStringsA counts the NUL on success; GetCurrentDirectoryA does not.
  return countNulOnSuccess ? needed : needed - 1;
}

}  // namespace

DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size) {
  return CopyOut(Expand(source ? source : ""), destination, size, true);
}

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
  std::vector<char> directory(256);
  // The buffer doubles, 256 then 512 and so on, while getcwd reports ERANGE; any other failure
  // returns 0.
  while (!::getcwd(directory.data(), directory.size())) {
    if (errno != ERANGE) return 0;
    directory.resize(directory.size() * 2);
  }
  return CopyOut(directory.data(), buffer, size, false);
}

BOOL SetCurrentDirectoryA(LPCSTR path) {
  return path && *path && ::chdir(win32::MapPath(path).c_str()) == 0 ? TRUE : FALSE;
}
