#include <win32/profile.h>

#include <win32/filerewrite.h>
#include <win32/paths.h>

#include "ini_text.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Nothing when the file exists but cannot be read; a missing file is empty.
std::optional<std::string> ReadProfile(LPCSTR fileName) {
  std::FILE* in = std::fopen(win32::MapPath(fileName).c_str(), "rb");
  if (!in) return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
  std::string text;
  char chunk[8192];
  for (size_t read; (read = std::fread(chunk, 1, sizeof chunk, in)) > 0;) text.append(chunk, read);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return text;
}

win32::IniText LoadProfile(LPCSTR fileName) { return win32::IniText(ReadProfile(fileName).value_or(std::string())); }

DWORD CopyText(const std::string& text, LPSTR buffer, DWORD size) {
  const DWORD length = text.size() < size ? static_cast<DWORD>(text.size()) : size - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return length;
}

DWORD CopyList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
  std::string list;
  for (const auto& name : names) list.append(name).push_back('\0');
  if (list.empty() && size >= 2) {
    buffer[0] = buffer[1] = '\0';
    return 0;
  }
  if (list.size() + 1 <= size) {
    std::memcpy(buffer, list.data(), list.size());
    buffer[list.size()] = '\0';
    return static_cast<DWORD>(list.size());
  }
  // Cut short: as much as fits, closed by two NULs.
  if (size < 2) {
    buffer[0] = '\0';
    return 0;
  }
  std::memcpy(buffer, list.data(), size - 2);
  buffer[size - 2] = buffer[size - 1] = '\0';
  return size - 2;
}

std::string TrimmedDefault(LPCSTR defaultValue) {
  std::string text = defaultValue ? defaultValue : "";
  text.erase(text.find_last_not_of(" \t") + 1);
  return text;
}

bool Writable(LPCSTR app, LPCSTR key, LPCSTR text) {
  return win32::IniText::CanHoldSection(app) && (!key || win32::IniText::CanHoldKey(key)) &&
         (!text || win32::IniText::CanHoldValue(text));
}

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName) {
  if (!buffer || size == 0 || !fileName) return 0;
  const win32::IniText profile = LoadProfile(fileName);
  if (!app) return CopyList(profile.SectionNames(), buffer, size);
  if (!key) return CopyList(profile.KeyNames(app), buffer, size);
  return CopyText(profile.Value(app, key).value_or(TrimmedDefault(defaultValue)), buffer, size);
}

DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR fileName) {
  return GetPrivateProfileStringA(nullptr, nullptr, nullptr, buffer, size, fileName);
}

UINT GetPrivateProfileIntA(LPCSTR app, LPCSTR key, INT defaultValue, LPCSTR fileName) {
  if (!app || !key || !fileName) return static_cast<UINT>(defaultValue);
  const auto value = LoadProfile(fileName).Value(app, key);
  if (!value) return static_cast<UINT>(defaultValue);
  const char* digits = value->c_str();
  const bool negative = *digits == '-';
  if (negative || *digits == '+') ++digits;
  // Wraps like the 32-bit arithmetic of the original.
  std::uint32_t number = 0;
  for (; *digits >= '0' && *digits <= '9'; ++digits) number = number * 10 + static_cast<std::uint32_t>(*digits - '0');
  return negative ? 0u - number : number;
}

BOOL WritePrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR text, LPCSTR fileName) {
  if (!app || !fileName || !Writable(app, key, text)) return FALSE;
  const auto old = ReadProfile(fileName);
  if (!old) return FALSE;  // never replace a file whose content was not read
  win32::IniText profile(*old);
  const bool changed = !key ? profile.RemoveSection(app) : !text ? profile.RemoveKey(app, key) : profile.Set(app, key, text);
  if (!changed) return TRUE;
  const std::string content = profile.Text();
  return win32::RewriteFile(fileName, [&](std::FILE* out) {
    return std::fwrite(content.data(), 1, content.size(), out) == content.size();
  }) ? TRUE : FALSE;
}
