/* C callers' door to the platform's library loading (LoadLibraryA,
 * GetProcAddress, FreeLibrary): the same name rules (system path texts, a
 * ".dll" name loads the ".so" of that name, a relative folder and a bare
 * name taken from the program's folder, no search of the current directory)
 * and the same module handles. */
#ifndef WIN32_MODULE_C_H
#define WIN32_MODULE_C_H

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*kvProc)(void);

/* NULL when the library does not load; kvLastLoadError then says why. */
void *kvLoadLibrary(const char *fileName);
/* NULL when the module does not export the name. */
kvProc kvGetProcAddress(void *module, const char *name);
/* 1 when freed, 0 for a module that was not loaded. */
int kvFreeLibrary(void *module);
const char *kvLastLoadError(void);

#ifdef __cplusplus
}
#endif

#endif
