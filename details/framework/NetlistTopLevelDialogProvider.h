#pragma once
// The library's provider of top-level netlist pages: a stateless object that
// lives as long as the library is loaded.
#include <kvsettings/TopLevelDialogProvider.h>

namespace toplevelsettings {

// Makes the netlist page of one top level.
class CNetlistTopLevelDialogProvider : public kvsettings::ITopLevelDialogProvider {
 public:
  kvsettings::CPropDialogTemplateEx* createTopLevelPage(CWnd* parent, const char* topLevelName) override;
};

CNetlistTopLevelDialogProvider& NetlistTopLevelProvider();

}  // namespace toplevelsettings
