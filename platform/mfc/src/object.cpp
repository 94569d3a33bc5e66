/*
 * Gives objects run-time class records that chain to their base through a function pointer.
 * IsKindOf walks that chain from the object's own record, and CreateObject builds an instance only
 * when a factory is set.
 */
#include <mfc/object.h>

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  // Climbs until a record has no base function; a class counts as derived from itself.
  for (const CRuntimeClass* current = this; current;
       current = current->m_pfnGetBaseClass ? current->m_pfnGetBaseClass() : nullptr) {
    if (current == base) return TRUE;
  }
  return FALSE;
}

CRuntimeClass* CObject::GetThisClass() {
  static CRuntimeClass runtimeClass{"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr};
  return &runtimeClass;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
  return runtimeClass && GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
