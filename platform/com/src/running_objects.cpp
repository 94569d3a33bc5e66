/*
 * Keeps a process-wide list of running objects by CLSID, each holding one reference under a
 * cookie, guarded by one mutex. Registering appends to the list, and revoking by cookie removes
 * the entry and releases it. A lookup returns the most recently registered object of a CLSID with
 * a new reference for the caller.
 */
#include <com/oleauto.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct Running {
  DWORD cookie;
  CLSID clsid;
  IUnknown* object;  // one reference held
};

struct RunningTable {
  std::mutex mutex;
  std::vector<Running> objects;  // in registration order
  DWORD nextCookie = 1;
};

RunningTable& Table() {
  static RunningTable table;
  return table;
}

}  // namespace

// The flags argument is ignored. Cookies come from this table's own counter, starting at 1.
HRESULT RegisterActiveObject(IUnknown* object, REFCLSID clsid, DWORD, DWORD* cookie) {
  if (!object || !cookie) return E_INVALIDARG;
  object->AddRef();
  RunningTable& table = Table();
  std::lock_guard lock(table.mutex);
  *cookie = table.nextCookie++;
  table.objects.push_back({*cookie, clsid, object});
  return S_OK;
}

HRESULT RevokeActiveObject(DWORD cookie, void*) {
  IUnknown* object = nullptr;
  {
    RunningTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = std::find_if(table.objects.begin(), table.objects.end(),
                           [cookie](const Running& r) { return r.cookie == cookie; });
    if (it == table.objects.end()) return E_INVALIDARG;
    object = it->object;
    table.objects.erase(it);
  }
  // Outside the lock: the last release may run a destructor that uses the table.
  object->Release();
  return S_OK;
}

HRESULT GetActiveObject(REFCLSID clsid, void*, IUnknown** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  RunningTable& table = Table();
  std::lock_guard lock(table.mutex);
  // Searching backwards means the latest registration wins when several objects share a CLSID.
  auto found = std::find_if(table.objects.rbegin(), table.objects.rend(),
                            [&clsid](const Running& r) { return r.clsid == clsid; });
  if (found == table.objects.rend()) return MK_E_UNAVAILABLE;
  // The caller owns this reference and must release it. It is taken under the lock, so a revoke
  // cannot drop the last reference first.
  found->object->AddRef();
  *object = found->object;
  return S_OK;
}
