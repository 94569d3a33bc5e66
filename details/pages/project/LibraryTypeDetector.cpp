/*
 * Classifies a typed library path for the Library dialog. Under the library lock,
 * DetectLibraryType replaces the text with the location map's hard name when there is one, and
 * makes a path starting with '.' or '~' absolute. It then hands URL paths to DetectUrl and the
 * rest to DetectLocal. Both normalise the path by expanding environment variables and dropping the
 * trailing slash. Both then fill a LibraryDetection with the type to select, the type-box state
 * and a valid or crossed-out icon.
 */
#include "pages/project/LibraryTypeDetector.h"

#include <mfc/filefind.h>
#include <pimlib/PimLib.h>

#include "pages/project/LibraryCalls.h"
#include "pages/project/LibraryTypeIcons.h"

namespace kvsettings {

namespace {
// These follow the type numbering the icons use: 1 writeable, 2 read-only, 3 megafile.
constexpr int kMegafile = 3;
constexpr int kReadonly = 2;
constexpr int kWriteable = 1;

std::string Normalised(std::string path) {
  PIMString text(path);
  text.ConvertEnvironmentVariables(0);
  PIMRemoveLastSlash(text);
  return text.str();
}

// Separators of the scheme part: a URL needs its "//" and one more.
int LeadingSeparators(const std::string& path) {
  int count = 0;
  for (char c : path) {
    if (count == 3) break;
    if (c == '/' || c == '\\') ++count;
  }
  return count;
}

LibraryDetection DetectUrl(const std::string& path, int currentType) {
  LibraryDetection outcome;
  std::string p = Normalised(path);
  // The separators are counted on the path before normalising. A path that fails either test keeps
  // result 0 and the current type, and only gets the crossed-out icon.
  if (LeadingSeparators(path) < 3 || !AnythingFound(p, 4)) {
    outcome.icon = static_cast<int>(InvalidIconFor(1, currentType));
    return outcome;
  }
  outcome.type = PIMCheckMegafile(p.c_str()) ? kMegafile : kReadonly;
  // A URL library's type comes from the server, so the type box is disabled rather than left to
  // the user.
  outcome.typeBox = TypeBoxChange::Disable;
  outcome.icon = static_cast<int>(PIMIsValidLibrary(p.c_str(), 1) ? ValidIconFor(1, outcome.type)
                                                                    : InvalidIconFor(1, outcome.type));
  outcome.result = 1;
  return outcome;
}

bool HoldsNumberedSymbols(const std::string& path) {
  CFileFind search;
  return search.FindFile((path + "/sym/*.1").c_str()) != FALSE;
}

LibraryDetection DetectLocal(const std::string& path, int currentType) {
  LibraryDetection outcome;
  outcome.typeBox = TypeBoxChange::Enable;
  outcome.result = 1;
  std::string p = Normalised(path);
  int type = currentType;
  if (PIMCheckMegafile(p.c_str())) {
    // A megafile with numbered symbols that the host accepts may stay as chosen.
    if (!(HoldsNumberedSymbols(p) && PIMIsValidLibrary(p.c_str(), 0))) type = kMegafile;
    if (type != currentType) outcome.type = type;
    outcome.icon = static_cast<int>(ValidIconFor(0, type));
    return outcome;
  }
  // A read-only file system forces the read-only type. Otherwise a type still set to megafile
  // falls back to writeable, since the path is no megafile.
  if (PIMIsReadOnlyFileSystem(p.c_str())) {
    type = kReadonly;
    outcome.type = type;
  } else if (currentType == kMegafile) {
    type = kWriteable;
    outcome.type = type;
  }
  outcome.icon = static_cast<int>(PIMIsValidLibrary(p.c_str(), 1) ? ValidIconFor(0, type) : InvalidIconFor(0, type));
  return outcome;
}
}  // namespace

std::string ResolvedLibraryPath(const std::string& pathText) {
  auto lock = LockLibraryCalls();
  std::string hard = HardNameOf(pathText);
  return Normalised(hard.empty() ? pathText : hard);
}

LibraryDetection DetectLibraryType(const std::string& pathText, int currentType) {
  // An empty text only clears the icon, without taking the lock or touching the type box.
  if (pathText.empty()) {
    LibraryDetection outcome;
    outcome.icon = LibraryDetection::kClearIcon;
    return outcome;
  }
  auto lock = LockLibraryCalls();
  std::string hard = HardNameOf(pathText);
  std::string p = hard.empty() ? pathText : hard;
  if (p[0] == '.' || p[0] == '~') p = AbsolutePath(p);
  return IsUrlPath(p) ? DetectUrl(p, currentType) : DetectLocal(p, currentType);
}

}  // namespace kvsettings
