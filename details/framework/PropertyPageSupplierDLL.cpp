#include "framework/PropertyPageSupplierDLL.h"

#include <mfc/afxwin.h>

#include <cctype>

namespace kvsettings {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsRelativeWithFolder(const std::string& path) {
  bool rooted = !path.empty() && IsSeparator(path.front());
  bool drive = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
  bool hasFolder = path.find_first_of("\\/") != std::string::npos;
  return hasFolder && !rooted && !drive;
}

std::string ProgramFolder() {
  char program[4096];
  DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
  std::string path(program, length);
  return path.substr(0, path.find_last_of("\\/") + 1);
}

std::string LoadablePath(const std::string& libraryPath) {
  return IsRelativeWithFolder(libraryPath) ? ProgramFolder() + libraryPath : libraryPath;
}

}  // namespace

CPropertyPageSupplierDLL::CPropertyPageSupplierDLL(const std::string& libraryPath) : libraryPath_(libraryPath) {}

CPropertyPageSupplierDLL::~CPropertyPageSupplierDLL() {
  if (library_) FreeLibrary(library_);
}

CPropertyPageFactory* CPropertyPageSupplierDLL::getFactory() {
  if (!library_) library_ = LoadLibraryA(LoadablePath(libraryPath_).c_str());
  if (!library_) return nullptr;
  FARPROC exported = GetProcAddress(library_, "getFactory");
  if (!exported) return nullptr;
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return win32::ProcAs<CPropertyPageFactory* (*)()>(exported)();
}

}  // namespace kvsettings
