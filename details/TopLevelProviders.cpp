// The top-level pages come with the project pages; until then the providers
// have no page to make.
#include "TopLevelProviders.h"

namespace toplevelsettings {

kvsettings::CPropDialogTemplateEx* CTopLevelSettingsProvider::createTopLevelPage(CWnd*, const char*) {
  return nullptr;
}

kvsettings::CPropDialogTemplateEx* CNetlistTopLevelDialogProvider::createTopLevelPage(CWnd*, const char*) {
  return nullptr;
}

namespace {
CTopLevelSettingsProvider topLevelSettingsProvider;
CNetlistTopLevelDialogProvider netlistTopLevelProvider;
}  // namespace

CTopLevelSettingsProvider& TopLevelSettingsProvider() { return topLevelSettingsProvider; }
CNetlistTopLevelDialogProvider& NetlistTopLevelProvider() { return netlistTopLevelProvider; }

}  // namespace toplevelsettings
