/*
 * Loads a plug-in library by path on demand, then calls its exported getFactory under this
 * library's MFC module state; the handle is freed when the supplier is destroyed.
 */
#include "framework/PropertyPageSupplierDLL.h"

#include <mfc/afxwin.h>

namespace kvsettings {

CPropertyPageSupplierDLL::CPropertyPageSupplierDLL(const std::string& libraryPath) : libraryPath_(libraryPath) {}

CPropertyPageSupplierDLL::~CPropertyPageSupplierDLL() {
  if (library_) FreeLibrary(library_);
}

CPropertyPageFactory* CPropertyPageSupplierDLL::getFactory() {
  // A load that failed leaves library_ null, so the next call tries again.
  if (!library_) library_ = LoadLibraryA(libraryPath_.c_str());
  if (!library_) return nullptr;
  FARPROC exported = GetProcAddress(library_, "getFactory");
  if (!exported) return nullptr;
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return win32::ProcAs<CPropertyPageFactory* (*)()>(exported)();
}

}  // namespace kvsettings
