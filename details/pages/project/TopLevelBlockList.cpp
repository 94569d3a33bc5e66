/*
 * Reads the block names of the design database through a sub-client, which a guard detaches on
 * every way out. It then selects the stored block in a combo box and finds and calls a running
 * navigator add-in through COM. Selection should follow filling, since it searches the entries
 * already added.
 */
#include "pages/project/TopLevelBlockList.h"

#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>
#include <mfc/afxwin.h>
#include <qadex/QadexPI.h>

#include <cstdio>

namespace kvsettings {

namespace {

constexpr const char* kClientName = "KvSettings";
constexpr const char* kSnapshotName = "Kvn";

// Detaches an attached sub-client on every way out, a thrown result included.
class SubClient {
 public:
  explicit SubClient(Qadex::CDBPI& database) : database_(database) {}
  ~SubClient() { database_.DetachSubClient(); }
  SubClient(const SubClient&) = delete;
  SubClient& operator=(const SubClient&) = delete;

 private:
  Qadex::CDBPI& database_;
};

}  // namespace

void FillBlockList(CComboBox& blocks, CProjectConfiguration& context) {
  Qadex::CDBPI database;
  if (!database.AttachSubClient(context.project->GetDesignDatabasePath(true), kClientName)) return;
  // The guard is made only after attaching succeeded, so a failed attach is never detached.
  SubClient attached(database);
  Qadex::ContainerT<const Qadex::ISnapshot> snapshot;
  if (!database.GetSnapshotByName(kSnapshotName, snapshot)) return;
  Qadex::ListT<Qadex::BlockInfo> list;
  Qadex::Result result = snapshot->GetListBlocks(list);
  // The guard's destructor runs as this leaves, so the sub-client is detached before the caller
  // catches the result.
  if (!result) throw result;
  for (auto block = list.GetIterator(); block; ++block) blocks.AddString(block->name.c_str());
}

void SelectTopLevelBlock(CComboBox& blocks, CProjectConfiguration& context, const std::string& topLevel) {
  blocks.SelectString(-1, context.project->GetTopLevelBlock(topLevel).c_str());
}

void AttachNavigatorAddin(com::Ptr<INavigatorAddin>& navigator) {
  // Cleared first so that every failed step below leaves the pointer empty.
  navigator.reset();
  CLSID clsid;
  // A class id in braces or a ProgID.
  if (FAILED(CLSIDFromString(kNavigatorAddinProgId, &clsid))) return;
  IUnknown* running = nullptr;
  if (FAILED(GetActiveObject(clsid, nullptr, &running)) || !running) return;
  com::Ptr<IUnknown> holder(running);
  INavigatorAddin* addin = nullptr;
  // A running object without this interface leaves the pointer empty.
  if (SUCCEEDED(running->QueryInterface(IID_INavigatorAddin, reinterpret_cast<void**>(&addin)))) navigator.reset(addin);
}

void NotifySettingsApplied(INavigatorAddin& navigator) {
  DISPPARAMS none;
  // The method is called with no arguments and asks for no result or exception details.
  HRESULT result =
      navigator.Invoke(DISPID_NotifySettingsApplied, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
  if (FAILED(result))
    std::fprintf(stderr, "The navigator add-in refused NotifySettingsApplied (0x%08X)\n",
                 static_cast<unsigned>(result));
}

}  // namespace kvsettings
