#pragma once
// Automation: the argument records of IDispatch::Invoke, and the running
// object table, where a started server announces its object by class id so
// that clients can reach it without creating another.
#include <com/objbase.h>

using VARTYPE = WORD;
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_BOOL = 11;

// Only the scalar kinds the callers here pass.
struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  LONG lVal = 0;  // VT_I4, and VT_BOOL as 0 or -1
};

struct DISPPARAMS {
  VARIANT* rgvarg = nullptr;  // the arguments, last first
  DISPID* rgdispidNamedArgs = nullptr;
  UINT cArgs = 0;
  UINT cNamedArgs = 0;
};

inline constexpr IID IID_NULL{};

constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;

constexpr HRESULT MK_E_UNAVAILABLE = static_cast<HRESULT>(0x800401E3u);
constexpr DWORD ACTIVEOBJECT_STRONG = 0x0;

// The table holds a reference to the object until it is revoked; a later
// registration of the same class id hides an earlier one.
HRESULT RegisterActiveObject(IUnknown* object, REFCLSID clsid, DWORD flags, DWORD* cookie);
HRESULT RevokeActiveObject(DWORD cookie, void* reserved);
// MK_E_UNAVAILABLE when no object of the class runs.
HRESULT GetActiveObject(REFCLSID clsid, void* reserved, IUnknown** object);
