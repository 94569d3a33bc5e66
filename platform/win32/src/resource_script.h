#pragma once
// Reader of resource-script (.rc) text: the subset the library's scripts use.
//
// Understood: the preprocessor's #define, #undef, #if/#ifdef/#ifndef/#elif/
// #else/#endif and #line (other directives such as #include and #pragma are
// ignored), LANGUAGE, STRINGTABLE, ICON, BITMAP, MENU and DIALOG/DIALOGEX
// resources with their controls. Other resource kinds (MENUEX, accelerators,
// version information, ...) are skipped.
#include <win32/resources.h>

#include <compare>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace win32::detail {

struct ResourceKey {
  UINT id = 0;
  LANGID language = 0;
  auto operator<=>(const ResourceKey&) const = default;
};

// The resources of one script, or of one module once merged.
struct ResourceSet {
  std::map<ResourceKey, DialogTemplate> dialogs;
  std::map<ResourceKey, std::string> strings;
  std::map<ResourceKey, IconResource> icons;
  std::map<ResourceKey, BitmapResource> bitmaps;
  std::map<ResourceKey, MenuResource> menus;
};

// The files embedded with a script, by the name the script gives them.
using EmbeddedFiles = std::map<std::string, std::string_view, std::less<>>;

class ResourceScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;  // "<file>:<line>: <what went wrong>"
};

// Reads a whole script; `fileName` names it in error messages until a #line
// directive names another file. A BITMAP's image comes from `files`.
// Throws ResourceScriptError.
ResourceSet ParseResourceScript(std::string_view text, const std::string& fileName, const EmbeddedFiles& files = {});

// Decodes an uncompressed 24- or 32-bit Windows bitmap file into `bitmap`;
// false for anything else.
bool DecodeBitmapFile(std::string_view bytes, BitmapResource& bitmap);

}  // namespace win32::detail
