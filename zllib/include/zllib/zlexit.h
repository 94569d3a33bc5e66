/* Allocation wrappers that never return NULL, purge routines, exit handlers
 * and the exit sequence. */
#ifndef ZLLIB_ZLEXIT_H
#define ZLLIB_ZLEXIT_H

#include <stddef.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

void *zlSysMalloc(size_t size);
void *zlSysRealloc(void *pointer, size_t size);
void *zlSysCalloc(size_t count, size_t size);
void zlSysFree(void *pointer);

/* Called with the attempt number after a failed allocation; returns 1 to
 * retry, or ends the program. */
int zlOutOfMemory(int attempt);

typedef void (*zlPurgeFn)(void);
void zlPurgeAdd(zlPurgeFn routine);
void zlPurgeRunAll(void);
void zlPurgeRunFree(void);

typedef void (*zlExitFn)(void *arg);
int zlOnExit(zlExitFn function, void *arg);
int zlOnExitNoArg(void (*function)(void));
int zlOnExitRemove(zlExitFn function, void *arg);
int zlOnExitRemoveFn(zlAnyFn function);
void zlOnExitSetOrder(zlAnyFn function, int priority);
int zlOnExitOrder(zlAnyFn function); /* 0 when none was set */
void zlExitRun(void);

ZL_NORETURN void zlExit(int code);
ZL_NORETURN void zlExitZero(void);

ZL_END_DECLS

#endif
