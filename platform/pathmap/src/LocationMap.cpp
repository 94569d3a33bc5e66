/*
 * Keeps the soft-name table in a process-wide map keyed by upper-cased name and translates both
 * ways by string work alone. Every entry point holds an OverlapProbe call for its whole run, so
 * tests can count calls that overlapped; Reset clears both the table and that count.
 */
#include <pathmap/LocationMap.h>

#include <win32/overlapprobe.h>
#include <win32/text.h>

#include <cstring>
#include <map>

namespace {

win32::OverlapProbe gProbe;

std::map<std::string, std::string>& Locations() {
  static std::map<std::string, std::string> locations;  // by upper-cased name
  return locations;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

int Answer(const std::string& text, char* buffer, std::size_t size) {
  // With a null or zero-sized buffer nothing is written and the answer is 1. Otherwise the buffer
  // is emptied first, and the text needs its size plus one bytes: a 4-character answer needs size
  // 5.
  if (!buffer || size == 0) return 1;
  buffer[0] = '\0';
  if (text.empty() || text.size() >= size) return 1;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return 0;
}

}  // namespace

int InitLocationMap(const char*, int) {
  win32::OverlapProbe::Call call(gProbe);
  return 0;
}

int GetHardName(const char* name, char* buffer, std::size_t size) {
  win32::OverlapProbe::Call call(gProbe);
  std::string text = name ? name : "";
  std::string hard;
  // The name runs from after "$" to the first separator, and the rest, separator included, is
  // appended to the directory.
  if (text.size() > 1 && text[0] == '$') {
    std::size_t end = 1;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    auto it = Locations().find(win32::UpperAscii(text.substr(1, end - 1)));
    if (it != Locations().end()) hard = it->second + text.substr(end);
  }
  return Answer(hard, buffer, size);
}

int GetSoftName(const char* path, char* buffer, std::size_t size) {
  win32::OverlapProbe::Call call(gProbe);
  std::string text = path ? path : "";
  std::string soft;
  std::size_t longest = 0;
  for (const auto& [name, directory] : Locations()) {
    // The directory must be a prefix, ignoring case, that ends at a separator or at the path's
    // end, so "C:\ab" is not inside "C:\a"; the longest match wins.
    bool inside = win32::UpperAscii(text).rfind(win32::UpperAscii(directory), 0) == 0 &&
                  (text.size() == directory.size() || IsSeparator(text[directory.size()]));
    if (inside && directory.size() > longest) {
      longest = directory.size();
      soft = "$" + name + text.substr(directory.size());
    }
  }
  return Answer(soft, buffer, size);
}

namespace pathmap {
void SetLocation(const std::string& name, const std::string& directory) { Locations()[win32::UpperAscii(name)] = directory; }
void Reset() {
  Locations().clear();
  gProbe.Reset();
}
int OverlappingCalls() { return gProbe.Overlaps(); }
}  // namespace pathmap
