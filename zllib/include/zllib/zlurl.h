/* URL-aware access (the operations the path and file modules use). */
#ifndef ZLLIB_ZLURL_H
#define ZLLIB_ZLURL_H

#include <stdint.h>
#include <time.h>

#include "zllib/zlbase.h"
#include "zllib/zlwalk.h"

ZL_BEGIN_DECLS

int zlIsUrl(const char *path);
int zlUrlInfo(const char *path, time_t *mtime, long *size, int *kind);
int zlUrlInfoURL(const char *path, intptr_t a, intptr_t b, intptr_t c);
int zlUrlLoop2(const char *pattern, int kind, zlFileLoopFn callback, void *arg);

ZL_END_DECLS

#endif
