/*
 * Registers the built-in settings pages with a factory by walking a table, calling each row's
 * member-pointer registration with its page id.
 */
#include "BuiltInPages.h"

#include <kvsettings/Factory.h>

#include "EmptyDialog.h"

namespace kvsettings {

namespace {

enum class Needs { Nothing, Project };

struct BuiltInPage {
  const char* pageId;
  Needs needs;
  void (CFactory::*registerPage)(const std::string& pageId);
};

// One row per page, in registration order.
const BuiltInPage kBuiltInPages[] = {
    {"Empty", Needs::Nothing, &CFactory::registerPage<CEmptyDialog>},
};

}  // namespace

void RegisterBuiltInPages(CFactory& factory, bool projectOpen) {
  for (const BuiltInPage& page : kBuiltInPages) {
    // Needs::Nothing pages always register; any other page only while a project is open.
    if (page.needs == Needs::Nothing || projectOpen) (factory.*page.registerPage)(page.pageId);
  }
}

}  // namespace kvsettings
