// The netlist pages come with the project pages; until then the provider has
// no page to make.
#include "framework/NetlistTopLevelDialogProvider.h"

namespace toplevelsettings {

kvsettings::CPropDialogTemplateEx* CNetlistTopLevelDialogProvider::createTopLevelPage(CWnd*, const char*) {
  return nullptr;
}

namespace {
CNetlistTopLevelDialogProvider netlistTopLevelProvider;
}  // namespace

CNetlistTopLevelDialogProvider& NetlistTopLevelProvider() { return netlistTopLevelProvider; }

}  // namespace toplevelsettings
