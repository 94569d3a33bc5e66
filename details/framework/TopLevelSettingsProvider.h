#pragma once
// The library's provider of top-level settings pages: a stateless object
// that lives as long as the library is loaded.
#include <kvsettings/TopLevelDialogProvider.h>

namespace toplevelsettings {

// Makes the top-level settings page of one top level.
class CTopLevelSettingsProvider : public kvsettings::ITopLevelDialogProvider {
 public:
  kvsettings::CPropDialogTemplateEx* createTopLevelPage(CWnd* parent, const char* topLevelName) override;
};

CTopLevelSettingsProvider& TopLevelSettingsProvider();

}  // namespace toplevelsettings
