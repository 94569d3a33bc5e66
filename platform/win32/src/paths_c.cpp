/*
 * Gives C code MapPath: it returns the mapped length and copies only when the text and its NUL fit
 * in out.
 */
#include <win32/paths_c.h>

#include <cstring>
#include <string>

#include <win32/paths.h>

extern "C" size_t kvMapPath(const char* systemPath, char* out, size_t size) {
  const std::string mapped = win32::MapPath(systemPath == nullptr ? "" : systemPath);
  if (out != nullptr && mapped.size() < size) std::memcpy(out, mapped.c_str(), mapped.size() + 1);
  return mapped.size();
}
