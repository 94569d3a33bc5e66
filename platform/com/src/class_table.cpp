/*
 * Keeps a process-wide table of class objects, each under a cookie, a CLSID and an optional
 * ProgID, guarded by one mutex. Registering takes a reference that revoking gives back.
 * CoCreateInstance finds the latest registration for a CLSID, asks its class object for the class
 * factory and lets the factory build the instance. ProgIDs and braced GUID texts both resolve to
 * CLSIDs through the same table.
 */
#include <com/objbase.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Registration {
  DWORD cookie;
  CLSID clsid;
  std::string progId;  // empty: none
  IUnknown* classObject;  // one reference held
};

struct ClassTable {
  std::mutex mutex;
  std::vector<Registration> registrations;  // in registration order
  // The first cookie is 1 and each registration takes the next one; a revoked cookie is not handed
  // out again.
  DWORD nextCookie = 1;
};

ClassTable& Table() {
  static ClassTable table;
  return table;
}

// The latest registration that matches.
template <class Match>
const Registration* FindLatest(const ClassTable& table, Match match) {
  // Searching from the back lets a later registration of the same CLSID or ProgID shadow an
  // earlier one until it is revoked; registering A and then B for one CLSID finds B.
  auto found = std::find_if(table.registrations.rbegin(), table.registrations.rend(), match);
  return found == table.registrations.rend() ? nullptr : &*found;
}

}  // namespace

namespace com {

HRESULT RegisterClassObject(REFCLSID clsid, LPCSTR progId, IUnknown* classObject, DWORD* cookie) {
  if (!classObject || !cookie) return E_INVALIDARG;
  // The table keeps this reference until CoRevokeClassObject releases it.
  classObject->AddRef();
  ClassTable& table = Table();
  std::lock_guard lock(table.mutex);
  *cookie = table.nextCookie++;
  // A null ProgID is stored as empty text, which CLSIDFromProgID can never match because it
  // rejects an empty query.
  table.registrations.push_back({*cookie, clsid, progId ? progId : "", classObject});
  return S_OK;
}

}  // namespace com

// Registers without a ProgID; the context and flag arguments are ignored.
HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD, DWORD, DWORD* cookie) {
  return com::RegisterClassObject(clsid, nullptr, classObject, cookie);
}

HRESULT CoRevokeClassObject(DWORD cookie) {
  IUnknown* classObject = nullptr;
  {
    ClassTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = std::find_if(table.registrations.begin(), table.registrations.end(),
                           [cookie](const Registration& r) { return r.cookie == cookie; });
    if (it == table.registrations.end()) return E_INVALIDARG;
    classObject = it->classObject;
    table.registrations.erase(it);
  }
  // Outside the lock: the last release may run a destructor that uses the table.
  classObject->Release();
  return S_OK;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  com::Ptr<IUnknown> classObject;
  {
    ClassTable& table = Table();
    std::lock_guard lock(table.mutex);
    const Registration* found = FindLatest(table, [&clsid](const Registration& r) { return r.clsid == clsid; });
    if (!found) return REGDB_E_CLASSNOTREG;
    // The reference is taken under the lock, so a revoke on another thread cannot release the
    // class object while the factory is being queried.
    found->classObject->AddRef();
    classObject.reset(found->classObject);
  }
  IClassFactory* factory = nullptr;
  HRESULT result = classObject->QueryInterface(IID_IClassFactory, reinterpret_cast<void**>(&factory));
  // A success that returns no pointer is reported as E_NOINTERFACE, so the caller gets a failure
  // code whenever no factory comes back.
  if (FAILED(result) || !factory) return FAILED(result) ? result : E_NOINTERFACE;
  com::Ptr<IClassFactory> holder(factory);
  // Aggregation and the requested interface are left to the factory; *object stays null unless the
  // factory sets it.
  return factory->CreateInstance(outer, iid, object);
}

HRESULT CLSIDFromProgID(LPCSTR progId, CLSID* clsid) {
  if (!progId || !*progId || !clsid) return E_INVALIDARG;
  ClassTable& table = Table();
  std::lock_guard lock(table.mutex);
  const Registration* found = FindLatest(table, [progId](const Registration& r) { return r.progId == progId; });
  if (!found) return CO_E_CLASSSTRING;
  *clsid = found->clsid;
  return S_OK;
}

HRESULT CLSIDFromString(LPCSTR text, CLSID* clsid) {
  if (!text || !clsid) return E_INVALIDARG;
  // Text that starts with a brace must be a complete braced GUID. Any other text is tried as a
  // ProgID, and every failure there, including E_INVALIDARG for an empty ProgID, is reported as
  // CO_E_CLASSSTRING.
  if (text[0] == '{') return com::ParseGuid(text, *clsid) ? S_OK : CO_E_CLASSSTRING;
  return SUCCEEDED(CLSIDFromProgID(text, clsid)) ? S_OK : CO_E_CLASSSTRING;
}
