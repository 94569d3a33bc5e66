// Ini files through the profile functions: every section, key and value
// read; then one key written into the first section (its value from the
// input's last line). A write reported done must read back as given and
// leave every other value as it was.
#include <win32/profile.h>

#include <cstdint>
#include <cstdlib>
#include <strings.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FuzzInput.h"

namespace {

constexpr DWORD kBufferSize = 1 << 16;
const char* const kKey = "fuzzed";

// The NUL-ended texts of a list.
std::vector<std::string> Split(const std::vector<char>& buffer) {
  std::vector<std::string> texts;
  for (const char* text = buffer.data(); *text; text += texts.back().size() + 1) texts.emplace_back(text);
  return texts;
}

std::string Read(const char* section, const char* key, const std::string& path) {
  std::vector<char> buffer(kBufferSize);
  GetPrivateProfileStringA(section, key, "<none>", buffer.data(), kBufferSize, path.c_str());
  return buffer.data();
}

using Values = std::map<std::pair<std::string, std::string>, std::string>;

Values Everything(const std::string& path) {
  Values values;
  std::vector<char> sections(kBufferSize);
  GetPrivateProfileSectionNamesA(sections.data(), kBufferSize, path.c_str());
  for (const std::string& section : Split(sections)) {
    std::vector<char> keys(kBufferSize);
    GetPrivateProfileStringA(section.c_str(), nullptr, "", keys.data(), kBufferSize, path.c_str());
    for (const std::string& key : Split(keys)) {
      values[{section, key}] = Read(section.c_str(), key.c_str(), path);
      GetPrivateProfileIntA(section.c_str(), key.c_str(), 0, path.c_str());
    }
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = fuzz::writeFile("settings.ini", data, size).string();
  Values before = Everything(path);
  if (before.empty()) return 0;

  std::string text = fuzz::text(data, size);
  size_t lastLine = text.rfind('\n');
  std::string value = lastLine == std::string::npos ? text : text.substr(lastLine + 1);
  const std::string section = before.begin()->first.first;
  if (!WritePrivateProfileStringA(section.c_str(), kKey, value.c_str(), path.c_str())) return 0;
  if (Read(section.c_str(), kKey, path) != value) std::abort();
  Values after = Everything(path);
  for (const auto& [where, held] : before)
    if (strcasecmp(where.second.c_str(), kKey) != 0 && after[where] != held) std::abort();
  return 0;
}
