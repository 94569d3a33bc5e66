#pragma once
// Text constants of the library, built when it loads.
#include <string>

namespace kvsettings {

// The supplier locators of the page list with a meaning of their own.
extern const std::string kInternalLocator;  // "internal": the built-in pages
extern const std::string kProjectsLocator;  // "projects": one page per top level

}  // namespace kvsettings
