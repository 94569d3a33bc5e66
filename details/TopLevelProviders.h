#pragma once
// The library's own providers of top-level pages: stateless objects that
// live as long as the library is loaded.
#include <kvsettings/TopLevelDialogProvider.h>

namespace toplevelsettings {

// Makes the top-level settings page of one top level.
class CTopLevelSettingsProvider : public kvsettings::ITopLevelDialogProvider {
 public:
  kvsettings::CPropDialogTemplateEx* createTopLevelPage(CWnd* parent, const char* topLevelName) override;
};

// Makes the netlist page of one top level.
class CNetlistTopLevelDialogProvider : public kvsettings::ITopLevelDialogProvider {
 public:
  kvsettings::CPropDialogTemplateEx* createTopLevelPage(CWnd* parent, const char* topLevelName) override;
};

CTopLevelSettingsProvider& TopLevelSettingsProvider();
CNetlistTopLevelDialogProvider& NetlistTopLevelProvider();

}  // namespace toplevelsettings
