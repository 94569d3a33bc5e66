/* Loaded libraries: loading by a path whose extension becomes "DLL" (the
 * ".so" of that name on this system), symbols, the optional "init" and
 * "fini" entry points, reference counts and unloading.
 *
 * Failures are raised (mask 2) as errors of the "zslib" catalogue: 1002 an
 * operation on an unloaded library, 1003 a path that cannot be split, 1004
 * a library that cannot be freed, 1005 a library that does not load, 1007
 * a missing entry point of zsDlcCall. */
#ifndef ZLLIB_ZLDLC_H
#define ZLLIB_ZLDLC_H

#include <stdint.h>

#include "zllib/zlbase.h"
#include "zllib/zlerr.h"
#include "zllib/zlstring.h"

ZL_BEGIN_DECLS

enum { ZS_DLC_UNLOADED = 0x1 };

typedef struct zsDlc {
    void *module;
    zlString name;     /* the path that was loaded */
    uint16_t refcount; /* 1 after loading */
    uint32_t flags;
} zsDlc;

/* An entry point of zsDlcCall and zsDlcInit: the handle and the symbol's
 * name come first, then the caller's further arguments. */
typedef int (*zsDlcEntry)(zsDlc *handle, const char *symbol, ...);

zsDlc *zsDlcLoad(const char *path); /* never NULL */
zlAnyFn zsDlcSym(zsDlc *handle, const char *symbol); /* NULL when not exported */
/* The entry point, or raises 1007. */
zsDlcEntry zsDlcEntryPoint(zsDlc *handle, const char *symbol);
/* "init", or an entry point that returns 0 when there is none. */
zsDlcEntry zsDlcInitPoint(zsDlc *handle);

/* Calls the exported symbol with the further arguments; its result. The
 * handle and symbol expressions are evaluated twice. */
#define zsDlcCall(handle, symbol, ...) \
    (zsDlcEntryPoint((handle), (symbol))((handle), (symbol), ##__VA_ARGS__))
/* Calls "init" when the library exports it; 0 otherwise. */
#define zsDlcInit(handle, ...) (zsDlcInitPoint(handle)((handle), "init", ##__VA_ARGS__))

/* Calls "fini" when exported, frees the library and releases one
 * reference; an error raised by "fini" is raised again afterwards. */
void zsDlcUnload(zsDlc *handle);
void zsDlcAddRef(zsDlc *handle);
/* At 0 references the record goes; the library itself stays loaded. */
void zsDlcRelease(zsDlc *handle);
const char *zsDlcName(zsDlc *handle);
int zsDlcAvailable(void);
/* A new error of the "zslib" catalogue with the name and the system's
 * error text; nothing is raised. */
errorObject *zsDlcErrorWithCode(const char *name, int number);

ZL_END_DECLS

#endif
