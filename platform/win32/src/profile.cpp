#include <win32/profile.h>

#include <win32/filerewrite.h>
#include <win32/paths.h>

#include "ini_text.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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

// The file's content after a change and whether the change changed it;
// nothing when the file cannot be read (a file not read is never replaced).
using Change = std::function<bool(win32::IniText&)>;
std::optional<std::pair<std::string, bool>> NewContent(LPCSTR fileName, const Change& change) {
  const auto old = ReadProfile(fileName);
  if (!old) return std::nullopt;
  win32::IniText profile(*old);
  const bool changed = change(profile);
  return std::pair(changed ? profile.Text() : std::string(), changed);
}

BOOL Rewrite(LPCSTR fileName, const Change& change) {
  // A write that would change nothing writes nothing, and so needs neither
  // the lock nor a folder it can write to.
  const auto first = NewContent(fileName, change);
  if (!first) return FALSE;
  if (!first->second) return TRUE;
  // Another process may rewrite the file between that read and a rename:
  // under the lock the file is read again and changed as it now is.
  return win32::UpdateFileLocked(fileName, [&] {
    const auto locked = NewContent(fileName, change);
    if (!locked) return false;
    if (!locked->second) return true;
    const std::string& content = locked->first;
    return win32::RewriteFile(fileName, [&](std::FILE* out) {
      return std::fwrite(content.data(), 1, content.size(), out) == content.size();
    });
  }) ? TRUE : FALSE;
}

// The "key=value" texts of a NUL-ended list closed by one more NUL; nothing
// when one has no "=" or a key or value the file cannot hold. An empty key
// is taken, since a line "=value" reads as one.
std::optional<std::vector<std::pair<std::string, std::string>>> EntriesOf(LPCSTR list) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const char* text = list; *text; text += std::strlen(text) + 1) {
    const char* equals = std::strchr(text, '=');
    if (!equals) return std::nullopt;
    std::string key(text, equals), value(equals + 1);
    if ((!key.empty() && !win32::IniText::CanHoldKey(key)) || !win32::IniText::CanHoldValue(value)) return std::nullopt;
    entries.emplace_back(std::move(key), std::move(value));
  }
  return entries;
}

}  // namespace

namespace win32 {

ProfileSnapshot::ProfileSnapshot(const std::string& fileName) {
  const auto text = ReadProfile(fileName.c_str());
  read_ = text.has_value();
  text_ = std::make_unique<IniText>(text.value_or(std::string()));
}

ProfileSnapshot::~ProfileSnapshot() = default;

std::vector<std::string> ProfileSnapshot::SectionNames() const { return text_->SectionNames(); }

std::vector<std::string> ProfileSnapshot::KeyNames(const std::string& section) const {
  return text_->KeyNames(section);
}

std::optional<std::string> ProfileSnapshot::Value(const std::string& section, const std::string& key) const {
  return text_->Value(section, key);
}

std::vector<std::pair<std::string, std::string>> ProfileSnapshot::Entries(const std::string& section) const {
  return text_->Entries(section);
}

}  // namespace win32

DWORD GetPrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName) {
  if (!buffer || size == 0 || !fileName) return 0;
  const win32::ProfileSnapshot profile(fileName);
  if (!app) return CopyList(profile.SectionNames(), buffer, size);
  if (!key) return CopyList(profile.KeyNames(app), buffer, size);
  return CopyText(profile.Value(app, key).value_or(TrimmedDefault(defaultValue)), buffer, size);
}

DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR fileName) {
  return GetPrivateProfileStringA(nullptr, nullptr, nullptr, buffer, size, fileName);
}

UINT GetPrivateProfileIntA(LPCSTR app, LPCSTR key, INT defaultValue, LPCSTR fileName) {
  if (!app || !key || !fileName) return static_cast<UINT>(defaultValue);
  const auto value = win32::ProfileSnapshot(fileName).Value(app, key);
  if (!value) return static_cast<UINT>(defaultValue);
  const char* digits = value->c_str();
  const bool negative = *digits == '-';
  if (negative || *digits == '+') ++digits;
  // The digits are taken modulo 2^32, as a UINT result must hold them: a
  // number too large for 32 bits wraps rather than saturating.
  std::uint32_t number = 0;
  for (; *digits >= '0' && *digits <= '9'; ++digits) number = number * 10 + static_cast<std::uint32_t>(*digits - '0');
  return negative ? 0u - number : number;
}

BOOL WritePrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR text, LPCSTR fileName) {
  if (!app || !fileName || !Writable(app, key, text)) return FALSE;
  return Rewrite(fileName, [&](win32::IniText& profile) {
    return !key ? profile.RemoveSection(app) : !text ? profile.RemoveKey(app, key) : profile.Set(app, key, text);
  });
}

DWORD GetPrivateProfileSectionA(LPCSTR app, LPSTR buffer, DWORD size, LPCSTR fileName) {
  if (!app || !buffer || size == 0 || !fileName) return 0;
  std::vector<std::string> entries;
  for (const auto& [key, value] : win32::ProfileSnapshot(fileName).Entries(app)) entries.push_back(key + '=' + value);
  return CopyList(entries, buffer, size);
}

BOOL WritePrivateProfileSectionA(LPCSTR app, LPCSTR entries, LPCSTR fileName) {
  if (!app || !entries || !fileName || !win32::IniText::CanHoldSection(app)) return FALSE;
  const auto parsed = EntriesOf(entries);
  if (!parsed) return FALSE;
  return Rewrite(fileName, [&](win32::IniText& profile) { return profile.ReplaceEntries(app, *parsed); });
}
