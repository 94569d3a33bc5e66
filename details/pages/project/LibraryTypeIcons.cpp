#include "pages/project/LibraryTypeIcons.h"

#include "resource.h"

namespace kvsettings {

namespace {
// By type 0 to 3; a crossed-out icon follows its icon.
constexpr unsigned kLocal[] = {IDI_LIB_PROJECT, IDI_LIB_WRITEABLE, IDI_LIB_READONLY, IDI_LIB_MEGAFILE};
constexpr unsigned kUrl[] = {IDI_LIB_URL_READONLY, IDI_LIB_URL_READONLY, IDI_LIB_URL_READONLY_RED,
                             IDI_LIB_URL_MEGAFILE};

unsigned IconFor(int url, int type) {
  // A type outside the table shows as read-only, the cautious reading.
  unsigned index = type >= 0 && type <= 3 ? static_cast<unsigned>(type) : 2u;
  return url ? kUrl[index] : kLocal[index];
}
}  // namespace

unsigned ValidIconFor(int url, int type) { return IconFor(url, type); }
unsigned InvalidIconFor(int url, int type) { return IconFor(url, type) + 1; }

}  // namespace kvsettings
