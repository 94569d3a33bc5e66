#pragma once
// What both top-level pages do with the top level's block: offer the blocks
// the component database knows for the design, select the stored one, and
// tell a running navigator add-in once a block was stored.
#include <com/objbase.h>
#include <navigator/NavigatorAddin.h>

#include <string>

class CComboBox;

namespace kvsettings {

class CProjectConfiguration;

// Adds the names of the blocks of the design's "Kvn" snapshot to `blocks`.
// A design that cannot be attached, or has no such snapshot, adds nothing; a
// block list the database refuses is thrown as its Qadex::Result, after the
// sub-client has been detached.
void FillBlockList(CComboBox& blocks, CProjectConfiguration& context);
// Selects the first entry that begins with the top level's stored block,
// ignoring case; no such entry leaves the list without selection.
void SelectTopLevelBlock(CComboBox& blocks, CProjectConfiguration& context, const std::string& topLevel);
// Takes the running navigator add-in, or leaves `navigator` empty.
void AttachNavigatorAddin(com::Ptr<INavigatorAddin>& navigator);
// Tells the add-in that settings were applied. A failed call is reported on
// the error stream: the host runs on whatever the add-in does.
void NotifySettingsApplied(INavigatorAddin& navigator);

}  // namespace kvsettings
