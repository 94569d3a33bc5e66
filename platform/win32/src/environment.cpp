#include <win32/environment.h>

#include <cstdlib>
#include <cstring>

namespace win32 {
std::string ExpandEnvironmentText(const std::string& source) {
  std::string result;
  std::size_t at = 0;
  for (;;) {
    std::size_t open = source.find('%', at);
    std::size_t close = open == std::string::npos ? open : source.find('%', open + 1);
    if (close == std::string::npos) break;
    result.append(source, at, open - at);
    const char* value = close > open + 1 ? std::getenv(source.substr(open + 1, close - open - 1).c_str()) : nullptr;
    if (value) {
      result += value;
      at = close + 1;
    } else {
      // The closing "%" may open the next reference.
      result += '%';
      at = open + 1;
    }
  }
  return result + source.substr(at);
}
}  // namespace win32

DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR buffer, DWORD size) {
  if (!source) return 0;
  std::string expanded = win32::ExpandEnvironmentText(source);
  auto needed = static_cast<DWORD>(expanded.size() + 1);
  if (buffer && size > 0) {
    if (needed <= size) {
      std::memcpy(buffer, expanded.c_str(), needed);
    } else {
      buffer[0] = '\0';
    }
  }
  return needed;
}
