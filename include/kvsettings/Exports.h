#pragma once
// The settings library's entry points.
#include <kvsettings/Export.h>

#include <string>

namespace Kvn {
class iAppConfiguration;
}

namespace kvsettings {

class CProjectConfiguration;
class ITopLevelDialogProvider;
class IUpdater;

// Runs the modal "Settings" dialog with the page list `pageListFile` from the
// installation's "standard" folder ("settings.xml" in the form without it).
// Returns 1 when the dialog ended with OK, or after a successful Apply, and 0
// otherwise. The updater may be null.
KVSETTINGS_API int showSettingsDialog(Kvn::iAppConfiguration& store, CProjectConfiguration& context,
                                      const std::string& pageListFile, IUpdater* updater);
KVSETTINGS_API int showSettingsDialog(Kvn::iAppConfiguration& store, CProjectConfiguration& context,
                                      IUpdater* updater);

}  // namespace kvsettings

namespace toplevelsettings {

// The library's providers of top-level pages, for windows of the host's own.
KVSETTINGS_API kvsettings::ITopLevelDialogProvider* getTopLevelSettingsProvider();
KVSETTINGS_API kvsettings::ITopLevelDialogProvider* getNetlistTopLevelProvider();

}  // namespace toplevelsettings

namespace kvsettings::symbols {

// The exported names of the entry points, for a host that loads the library
// at run time.
inline constexpr const char* kShowSettingsDialogWithFile =
    "_ZN10kvsettings18showSettingsDialogERN3Kvn17iAppConfigurationERNS_21CProjectConfigurationERKNSt7__cxx1112basic_"
    "stringIcSt11char_traitsIcESaIcEEEPNS_8IUpdaterE";
inline constexpr const char* kShowSettingsDialog =
    "_ZN10kvsettings18showSettingsDialogERN3Kvn17iAppConfigurationERNS_21CProjectConfigurationEPNS_8IUpdaterE";
inline constexpr const char* kGetTopLevelSettingsProvider = "_ZN16toplevelsettings27getTopLevelSettingsProviderEv";
inline constexpr const char* kGetNetlistTopLevelProvider = "_ZN16toplevelsettings26getNetlistTopLevelProviderEv";

}  // namespace kvsettings::symbols
