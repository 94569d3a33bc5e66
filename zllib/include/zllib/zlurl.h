/* URL-aware file access: a drop-in layer over the runtime's streams.
 *
 * Paths beginning with "http:" or "ftp:" (after an optional double quote;
 * the test is case-sensitive) are served by the handler libraries
 * "zrhttp.dll" and "zrftp.dll", loaded on first use; every other path goes
 * to the runtime. A handler's stream object begins with its scheme's
 * 32-bit tag, which is how the stream operations tell it from a runtime
 * stream; such a stream must only be used through the functions here.
 *
 * A handler library that is missing, does not load or lacks one of its
 * eleven entry points counts as "not found": the open gives NULL and the
 * other path operations 4; the next operation on the scheme tries again. */
#ifndef ZLLIB_ZLURL_H
#define ZLLIB_ZLURL_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <time.h>

#include "zllib/zlbase.h"
#include "zllib/zldlc.h"
#include "zllib/zlwalk.h"

ZL_BEGIN_DECLS

#define ZL_URL_SCHEMES 2

/* The handler library's entry points. */
typedef FILE *(*zlUrlFopenFn)(const char *path, const char *mode);
typedef int (*zlUrlFcloseFn)(FILE *stream);
typedef size_t (*zlUrlFreadFn)(void *buffer, size_t size, size_t count, FILE *stream);
typedef int (*zlUrlFseekFn)(FILE *stream, long offset, int whence);
typedef char *(*zlUrlFgetsFn)(char *buffer, int n, FILE *stream);
typedef int (*zlUrlFgetcFn)(FILE *stream);
typedef int (*zlUrlUngetcFn)(int c, FILE *stream);
typedef long (*zlUrlFtellFn)(FILE *stream);
typedef int (*zlUrlInfoFn)(const char *path, time_t *mtime, long *size, int *kind);
typedef int (*zlUrlInfoURLFn)(const char *path, intptr_t a, intptr_t b, intptr_t c);
typedef int (*zlUrlLoop2Fn)(const char *pattern, int kind, zlFileLoopFn callback, void *arg);

typedef struct zlUrlHandler {
    char *prefix;
    char *library;
    uint32_t tag;
    zsDlc *module; /* NULL while not loaded */
    zlUrlFopenFn fopen;
    zlUrlFcloseFn fclose;
    zlUrlFreadFn fread;
    zlUrlFseekFn fseek;
    zlUrlFgetsFn fgets;
    zlUrlFgetcFn fgetc;
    zlUrlUngetcFn ungetc;
    zlUrlFtellFn ftell;
    zlUrlInfoFn info;
    zlUrlInfoURLFn infoURL;
    zlUrlLoop2Fn loop2;
} zlUrlHandler;

/* Path operations. */
int zlIsUrl(const char *path);
int zlUrlSchemeOfPath(const char *path); /* -1 for a local path */
FILE *zlUrlFopen(const char *path, const char *mode);
int zlUrlInfo(const char *path, time_t *mtime, long *size, int *kind);
/* 4 for a local path, outputs untouched. */
int zlUrlInfoURL(const char *path, intptr_t a, intptr_t b, intptr_t c);
int zlUrlLoop2(const char *pattern, int kind, zlFileLoopFn callback, void *arg);

/* Stream operations, as their runtime counterparts. */
int zlUrlFclose(FILE *stream);
size_t zlUrlFread(void *buffer, size_t size, size_t count, FILE *stream);
int zlUrlFseek(FILE *stream, long offset, int whence);
char *zlUrlFgets(char *buffer, int n, FILE *stream);
/* Nonzero when a read of a runtime stream failed; a handler's stream
 * reports no errors, so it answers 0. */
int zlUrlFerror(FILE *stream);
int zlUrlFgetc(FILE *stream);
int zlUrlUngetc(int c, FILE *stream);
long zlUrlFtell(FILE *stream);

/* Supporting operations. */
void zlUrlInitSchemes(void);
int zlUrlSchemeIndex(const char *prefix, uint32_t tag);
int zlUrlLoadHandler(int scheme);
int zlUrlFirstUnloaded(void);
/* Turns every '\' into '/' in place; returns the terminating NUL. */
char *zlPathToSlashes(char *path);

ZL_END_DECLS

#endif
