#pragma once
// COM objects for the tests: a settings-page provider, an object that offers
// nothing but IUnknown, and a class factory that makes either.
#include <com/objbase.h>
#include <kvsettings/SettingsPageProvider.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace framework_test {

// Fake COM objects of every kind alive at the moment.
inline int fakeObjectsAlive = 0;

// Reference counting and QueryInterface for an object offering `Interface`,
// known under the given interface ids.
template <class Interface>
class FakeObject : public Interface {
 public:
  explicit FakeObject(std::initializer_list<IID> offered) : offered_(offered) { ++fakeObjectsAlive; }
  virtual ~FakeObject() { --fakeObjectsAlive; }
  FakeObject(const FakeObject&) = delete;
  FakeObject& operator=(const FakeObject&) = delete;

  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    for (const IID& offered : offered_) {
      if (offered == iid) {
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
      }
    }
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  std::vector<IID> offered_;
  ULONG references_ = 1;
};

class FakeUnknown : public FakeObject<IUnknown> {
 public:
  FakeUnknown() : FakeObject({IID_IUnknown}) {}
};

class FakeProvider : public FakeObject<ISettingsPageProvider> {
 public:
  FakeProvider(kvsettings::CPropertyPageFactory* factory, HRESULT result)
      : FakeObject({IID_IUnknown, IID_IDispatch, IID_ISettingsPageProvider}), factory_(factory), result_(result) {}

  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPCSTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
  HRESULT getFactory(kvsettings::CPropertyPageFactory** factory) override {
    *factory = factory_;
    return result_;
  }

 private:
  kvsettings::CPropertyPageFactory* factory_;
  HRESULT result_;
};

class FakeClassFactory : public FakeObject<IClassFactory> {
 public:
  // `make` returns a new object with one reference.
  explicit FakeClassFactory(std::function<IUnknown*()> make)
      : FakeObject({IID_IUnknown, IID_IClassFactory}), make_(std::move(make)) {}

  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    com::Ptr<IUnknown> made(make_());
    return made->QueryInterface(iid, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

 private:
  std::function<IUnknown*()> make_;
};

// A class factory registered for the lifetime of this object.
class RegisteredClass {
 public:
  RegisteredClass(REFCLSID clsid, LPCSTR progId, std::function<IUnknown*()> make)
      : factory_(new FakeClassFactory(std::move(make))), registration_(clsid, progId, factory_.get()) {}

 private:
  com::Ptr<FakeClassFactory> factory_;
  com::ScopedClassRegistration registration_;
};

}  // namespace framework_test
