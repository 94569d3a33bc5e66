// The top-level pages come with the project pages; until then the provider
// has no page to make.
#include "framework/TopLevelSettingsProvider.h"

namespace toplevelsettings {

kvsettings::CPropDialogTemplateEx* CTopLevelSettingsProvider::createTopLevelPage(CWnd*, const char*) {
  return nullptr;
}

namespace {
CTopLevelSettingsProvider topLevelSettingsProvider;
}  // namespace

CTopLevelSettingsProvider& TopLevelSettingsProvider() { return topLevelSettingsProvider; }

}  // namespace toplevelsettings
