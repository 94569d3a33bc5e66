/*
 * Implements the navigator add-in as one reference-counted COM object that is also its own class
 * factory. RunningAddin creates it, registers it under its class id and ProgID and in the running
 * object table, and revokes both when it is destroyed. Each Invoke call is recorded with its
 * arguments and answered with the HRESULT set by FailWith.
 */
#include <navigator/NavigatorAddin.h>

#include <utility>

namespace navigator {

// The add-in object; it is its own class object, so the ProgID leads to it.
class Addin final : public INavigatorAddin, public IClassFactory {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // IUnknown, IDispatch and INavigatorAddin share one pointer, so identity checks through
    // IUnknown agree.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_INavigatorAddin)
      *object = static_cast<INavigatorAddin*>(this);
    else if (iid == IID_IClassFactory)
      *object = static_cast<IClassFactory*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references_; }
  // The count starts at 1, which is the reference RunningAddin holds; the object deletes itself
  // when the count reaches zero.
  ULONG Release() override {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPCSTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                 UINT*) override {
    // The arguments are kept in DISPPARAMS order, last argument first; an empty or null parameter
    // block records none.
    Invocation call{member, flags, {}, result != nullptr};
    if (parameters && parameters->rgvarg)
      call.arguments.assign(parameters->rgvarg, parameters->rgvarg + parameters->cArgs);
    invocations.push_back(std::move(call));
    return failure;
  }

  // A running add-in is not made again: creation hands out this object.
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    // Aggregation is refused; otherwise this same object is returned through QueryInterface, which
    // adds a reference.
    return outer ? CLASS_E_NOAGGREGATION : QueryInterface(iid, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

  std::vector<Invocation> invocations;
  HRESULT failure = S_OK;
  ULONG references_ = 1;

 private:
  ~Addin() = default;
};

RunningAddin::RunningAddin() : addin_(new Addin) {
  com::RegisterClassObject(CLSID_NavigatorAddin, kNavigatorAddinProgId, static_cast<IClassFactory*>(addin_),
                           &classCookie_);
  RegisterActiveObject(static_cast<INavigatorAddin*>(addin_), CLSID_NavigatorAddin, ACTIVEOBJECT_STRONG,
                       &runningCookie_);
}

RunningAddin::~RunningAddin() {
  // Revokes in the reverse order of registration, then drops the reference taken at construction.
  RevokeActiveObject(runningCookie_, nullptr);
  CoRevokeClassObject(classCookie_);
  addin_->Release();
}

const std::vector<Invocation>& RunningAddin::Invocations() const { return addin_->invocations; }

void RunningAddin::FailWith(HRESULT result) { addin_->failure = result; }

// Its own reference, the class table's and the running object table's.
int RunningAddin::ClientReferences() const { return static_cast<int>(addin_->references_) - 3; }

}  // namespace navigator
