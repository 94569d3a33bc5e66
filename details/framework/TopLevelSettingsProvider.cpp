/*
 * Hands out one provider object of the library, created at file scope and returned by reference;
 * its createTopLevelPage makes a new top-level settings dialog under the given parent for one
 * named top level.
 */
#include "framework/TopLevelSettingsProvider.h"

#include "pages/project/TopLevelSettingsDialog.h"

namespace toplevelsettings {

kvsettings::CPropDialogTemplateEx* CTopLevelSettingsProvider::createTopLevelPage(CWnd* parent,
                                                                               const char* topLevelName) {
  // A null name becomes an empty name, so the dialog always gets a valid string.
  return new kvsettings::CTopLevelSettingsDialog(parent, topLevelName ? topLevelName : "");
}

namespace {
CTopLevelSettingsProvider topLevelSettingsProvider;
}  // namespace

CTopLevelSettingsProvider& TopLevelSettingsProvider() { return topLevelSettingsProvider; }

}  // namespace toplevelsettings
