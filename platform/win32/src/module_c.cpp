/*
 * C entry points that pass straight to the loader functions, with void* standing for HMODULE and
 * FreeLibrary's BOOL turned into 1 or 0.
 */
#include <win32/module.h>
#include <win32/module_c.h>

extern "C" void* kvLoadLibrary(const char* fileName) { return LoadLibraryA(fileName); }

extern "C" kvProc kvGetProcAddress(void* module, const char* name) {
  return GetProcAddress(static_cast<HMODULE>(module), name);
}

extern "C" int kvFreeLibrary(void* module) { return FreeLibrary(static_cast<HMODULE>(module)) ? 1 : 0; }

extern "C" const char* kvLastLoadError(void) { return win32::LastLoadError(); }
