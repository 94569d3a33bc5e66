/*
 * Keeps one process-wide location map and converts between soft and hard names with it.
 * GetHardName looks up the location name and appends the rest; GetSoftName scans every location
 * for the longest real path that prefixes the hard path. Both resolve relative definitions against
 * the project directory only at call time, so locations and the directory may be set in either
 * order.
 */
#include <kvpathmap/PathMap.h>
#include <win32/paths.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

struct LessIgnoringCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
      return std::tolower(x) < std::tolower(y);
    });
  }
};

struct LocationMap {
  std::map<std::string, std::string, LessIgnoringCase> locations;  // name -> path as defined
  std::string projectDirectory;
};

// A function-local static, built on first use and shared by every call.
LocationMap& Map() {
  static LocationMap map;
  return map;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::string RealPath(const std::string& defined) {
  const std::string& directory = Map().projectDirectory;
  // With no project directory set, a relative definition is used as written.
  if (win32::IsAbsolutePath(defined) || directory.empty()) return defined;
  return directory + "\\" + defined;
}

std::optional<std::string> HardName(std::string_view name) {
  if (name.empty() || name[0] != '$') return std::nullopt;
  name.remove_prefix(1);
  auto end = std::find_if(name.begin(), name.end(), IsSeparator);
  auto location = Map().locations.find(std::string(name.begin(), end));
  if (location == Map().locations.end()) return std::nullopt;
  // With LIBS defined as "C:\lib", "$libs\std" gives "C:\lib\std"; a bare "$" finds a location
  // only if an empty name was defined.
  return RealPath(location->second) + std::string(end, name.end());
}

std::optional<std::string> SoftName(std::string_view path) {
  const std::pair<const std::string, std::string>* best = nullptr;
  size_t bestLength = 0;
  for (const auto& location : Map().locations) {
    std::string real = RealPath(location.second);
    while (!real.empty() && IsSeparator(real.back())) real.pop_back();
    // The character after the prefix must be a separator, so "C:\library" is not held by "C:\lib".
    bool holds = path.size() >= real.size() && EqualIgnoringCase(path.substr(0, real.size()), real) &&
                 (path.size() == real.size() || IsSeparator(path[real.size()]));
    // Only a strictly longer path wins, so of two equally long paths the first in name order is
    // kept.
    if (!real.empty() && holds && real.size() > bestLength) {
      best = &location;
      bestLength = real.size();
    }
  }
  if (!best) return std::nullopt;
  return "$" + best->first + std::string(path.substr(bestLength));
}

// Writes the answer when it fits; "" and non-zero otherwise.
int Answer(const std::optional<std::string>& text, char* buffer, size_t size) {
  if (!buffer || size == 0) return 1;
  if (!text || text->size() >= size) {
    buffer[0] = '\0';
    return 1;
  }
  std::memcpy(buffer, text->c_str(), text->size() + 1);
  return 0;
}

}  // namespace

int InitLocationMap(const char* projectDirectoryOrPath, int) {
  std::string directory = projectDirectoryOrPath ? projectDirectoryOrPath : "";
  auto dot = directory.find_last_of('.');
  if (dot != std::string::npos && EqualIgnoringCase(std::string_view(directory).substr(dot), ".prj")) {
    auto slash = directory.find_last_of("\\/");
    // With no separator, the whole text is erased and the project directory becomes empty.
    directory.erase(slash == std::string::npos ? 0 : slash);
  }
  Map().projectDirectory = directory;
  return 0;
}

int GetHardName(const char* name, char* buffer, size_t size) {
  return Answer(name ? HardName(name) : std::nullopt, buffer, size);
}

int GetSoftName(const char* hardPath, char* buffer, size_t size) {
  return Answer(hardPath ? SoftName(hardPath) : std::nullopt, buffer, size);
}

namespace kvpathmap {

// Names compare ignoring case, so redefining "libs" replaces the path of "LIBS" and keeps the
// first spelling.
void DefineLocation(const std::string& name, const std::string& path) { Map().locations[name] = path; }

void ClearLocations() {
  Map().locations.clear();
  Map().projectDirectory.clear();
}

}  // namespace kvpathmap
