/*
 * Entry points of the library. Both showSettingsDialog overloads run one modal settings dialog
 * over the given store, project context and updater, and return 1 for OK and 0 for any other
 * close. Only the first overload also names a page-list file. Two getters hand out the addresses
 * of the library's two top-level page providers.
 */
#include <kvsettings/Exports.h>
#include <mfc/afxwin.h>

#include <memory>

#include "framework/NetlistTopLevelDialogProvider.h"
#include "framework/SettingsDialog.h"
#include "framework/TopLevelSettingsProvider.h"

namespace kvsettings {

namespace {

int RunSettingsDialog(Kvn::iAppConfiguration& store, CProjectConfiguration& context, const std::string* pageListFile,
                      IUpdater* updater) {
  // Switches MFC to this library's module state, so the dialog finds the library's resources; the
  // previous state comes back when the function returns.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  auto dialog = std::make_unique<CSettingsDialog>(&store, &context, updater);
  // A null pointer means no page-list file, so SetPageFileName is not called at all.
  if (pageListFile) dialog->SetPageFileName(*pageListFile);
  return dialog->DoModal() == IDOK ? 1 : 0;
}

}  // namespace

int showSettingsDialog(Kvn::iAppConfiguration& store, CProjectConfiguration& context, const std::string& pageListFile,
                       IUpdater* updater) {
  return RunSettingsDialog(store, context, &pageListFile, updater);
}

int showSettingsDialog(Kvn::iAppConfiguration& store, CProjectConfiguration& context, IUpdater* updater) {
  return RunSettingsDialog(store, context, nullptr, updater);
}

}  // namespace kvsettings

namespace toplevelsettings {

kvsettings::ITopLevelDialogProvider* getTopLevelSettingsProvider() { return &TopLevelSettingsProvider(); }
kvsettings::ITopLevelDialogProvider* getNetlistTopLevelProvider() { return &NetlistTopLevelProvider(); }

}  // namespace toplevelsettings
