/*
 * Gives each dynamic class a static CRuntimeClass record, built on first call inside its
 * GetThisClass, that links to its base through a function pointer. DECLARE_DYNAMIC pairs with
 * IMPLEMENT_DYNAMIC, and DECLARE_DYNCREATE pairs with IMPLEMENT_DYNCREATE. The DYNCREATE pair also
 * stores a factory, so CreateObject can make an instance from the record alone.
 */
#pragma once
// Run-time classes: every class declared dynamic knows its name (the
// unqualified class name, as written) and its base, so IsKindOf can walk the
// chain across modules.
#include <win32/types.h>

class CObject;

// m_nObjectSize is the class's sizeof. m_pfnCreateObject is null for classes implemented with
// IMPLEMENT_DYNAMIC.
struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* (*m_pfnGetBaseClass)();

  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
  static CRuntimeClass* GetThisClass();

 protected:
  // Protected construction and copying mean a CObject exists only as the base of another class.
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)        \
 public:                                   \
  static CRuntimeClass* GetThisClass();    \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

// base_class_name must have a GetThisClass of its own, so it must be CObject or a class declared
// with DECLARE_DYNAMIC or DECLARE_DYNCREATE.
#define KV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, create)                                         \
  CRuntimeClass* class_name::GetThisClass() {                                                                  \
    static CRuntimeClass runtimeClass{#class_name, static_cast<int>(sizeof(class_name)), create,              \
                                      &base_class_name::GetThisClass};                                         \
    return &runtimeClass;                                                                                      \
  }                                                                                                            \
  CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  KV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

// The class needs a default constructor. The object is made with new, so whoever calls
// CreateObject owns it and must delete it.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                \
  CObject* class_name::CreateObject() { return new class_name; }        \
  KV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)
