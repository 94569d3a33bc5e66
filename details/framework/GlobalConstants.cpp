/*
 * Defines the two locator texts the page tree compares against.
 */
#include "framework/GlobalConstants.h"

namespace kvsettings {

const std::string kInternalLocator = "internal";
const std::string kProjectsLocator = "projects";

}  // namespace kvsettings
