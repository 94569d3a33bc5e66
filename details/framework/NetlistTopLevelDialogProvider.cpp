/*
 * Makes one netlist page per top level on request; a single provider object lives as long as the
 * library, reached through NetlistTopLevelProvider.
 */
#include "framework/NetlistTopLevelDialogProvider.h"

#include "pages/project/NetlistTopLevelDialog.h"

namespace toplevelsettings {

kvsettings::CPropDialogTemplateEx* CNetlistTopLevelDialogProvider::createTopLevelPage(CWnd* parent,
                                                                                   const char* topLevelName) {
  // A null name is passed on as an empty text.
  return new kvsettings::CNetlistTopLevelDialog(parent, topLevelName ? topLevelName : "");
}

namespace {
CNetlistTopLevelDialogProvider netlistTopLevelProvider;
}  // namespace

CNetlistTopLevelDialogProvider& NetlistTopLevelProvider() { return netlistTopLevelProvider; }

}  // namespace toplevelsettings
