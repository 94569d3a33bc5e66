// The top-level pages are not built in yet: the cache knows the project's
// top-level names but makes no factory, so "projects" entries add nothing.
#include "framework/TopLevelFactoryCache.h"

#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>

namespace kvsettings {

std::vector<std::string>& RefreshTopLevelNames(CProjectConfiguration* context) {
  static std::vector<std::string> names;
  names.clear();
  if (context && context->project) context->project->GetTopLevelNames(names);
  return names;
}

CFactoryEx* GetTopLevelFactoryFor(ITopLevelDialogProvider*) { return nullptr; }

CFactoryEx* GetTopLevelFactory() { return nullptr; }

void DestroyTopLevelFactory() {}

}  // namespace kvsettings
