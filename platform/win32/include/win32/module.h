#pragma once
// Library loading over dlopen. A module handle is the base address of the
// loaded object, as on Windows, so the same handle finds the module's
// resources. A ".dll" name loads the ".so" of that name. The current
// directory is never searched: a path with a folder that is not rooted is
// taken from the program's folder, and a bare name is looked for in the
// program's folder and then by the system loader. Every library the system
// loads goes through LoadLibraryA (C callers through module_c.h).
#include <win32/types.h>

using FARPROC = void (*)();

HMODULE LoadLibraryA(LPCSTR fileName);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);
HMODULE GetModuleHandleA(LPCSTR moduleName);  // null: the program itself
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size);
BOOL SetEnvironmentVariableA(LPCSTR name, LPCSTR value);  // a null value removes it

namespace win32 {
// The last error of LoadLibraryA, as the system loader put it.
const char* LastLoadError();
// Casts an exported function to its real type.
template <class Function>
Function ProcAs(FARPROC proc) {
  return reinterpret_cast<Function>(proc);
}
}  // namespace win32
