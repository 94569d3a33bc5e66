#pragma once
// Object creation through a process-wide class table. On Windows the
// registry maps class ids and ProgIDs to servers; here every in-process
// server (a test, a plug-in) registers its class objects in the table, and
// creation finds them there. One process, so every creation context finds the
// same table.
#include <com/unknown.h>

#include <memory>

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
constexpr DWORD CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
constexpr DWORD REGCLS_MULTIPLEUSE = 1;

// The class object must offer IClassFactory; the table keeps a reference
// until the registration is revoked. A later registration of the same class
// id hides an earlier one until it is revoked.
HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD context, DWORD flags, DWORD* cookie);
HRESULT CoRevokeClassObject(DWORD cookie);
// REGDB_E_CLASSNOTREG when no class object is registered under the id.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object);
// The registry form of a class id, or a registered ProgID; CO_E_CLASSSTRING
// for anything else.
HRESULT CLSIDFromString(LPCSTR text, CLSID* clsid);
HRESULT CLSIDFromProgID(LPCSTR progId, CLSID* clsid);

namespace com {

// Registers a class object under its class id and, when `progId` is not
// null, under that ProgID too; CoRevokeClassObject drops both.
HRESULT RegisterClassObject(REFCLSID clsid, LPCSTR progId, IUnknown* classObject, DWORD* cookie);

// Releases the interface it holds.
struct Release {
  void operator()(IUnknown* object) const {
    if (object) object->Release();
  }
};
template <class Interface>
using Ptr = std::unique_ptr<Interface, Release>;

// A class registered for the lifetime of this object.
class ScopedClassRegistration {
 public:
  ScopedClassRegistration(REFCLSID clsid, LPCSTR progId, IUnknown* classObject)
      : result_(RegisterClassObject(clsid, progId, classObject, &cookie_)) {}
  ~ScopedClassRegistration() {
    if (SUCCEEDED(result_)) CoRevokeClassObject(cookie_);
  }
  ScopedClassRegistration(const ScopedClassRegistration&) = delete;
  ScopedClassRegistration& operator=(const ScopedClassRegistration&) = delete;

  HRESULT Result() const { return result_; }

 private:
  DWORD cookie_ = 0;
  HRESULT result_;
};

}  // namespace com
