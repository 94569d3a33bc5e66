#pragma once
// Works out from a Path text what kind of library lies there: a web or ftp
// library, a megafile, a read-only or a writeable library folder.
#include <string>

namespace kvsettings {

enum class TypeBoxChange { Leave, Enable, Disable };

// What the Library dialog does with its type box and type icon.
struct LibraryDetection {
  static constexpr int kLeaveIcon = -1;
  static constexpr int kClearIcon = 0;

  int result = 0;  // 1 when the path was classified
  int type = 0;    // the type to select; 0 leaves the selection
  TypeBoxChange typeBox = TypeBoxChange::Leave;
  int icon = kLeaveIcon;  // or an icon resource id
};

// `currentType` is the type the type box shows (0 for none). Runs on either
// thread; takes the library lock for its calls.
LibraryDetection DetectLibraryType(const std::string& pathText, int currentType);

// The path as the host's libraries want it: the location map's hard name
// (or the text), environment variables expanded, no trailing separator.
std::string ResolvedLibraryPath(const std::string& pathText);

}  // namespace kvsettings
