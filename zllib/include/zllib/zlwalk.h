/* Wildcard walks over the file system and sorted directory listings with
 * the status of every entry.
 *
 * The file system is case-sensitive, the walk's name patterns are not:
 * "dir\*.SYM" visits "a.sym" and "b.Sym" alike, while a path without
 * wildcards must be spelt as stored, and so must the directories before the
 * pattern's last component. */
#ifndef ZLLIB_ZLWALK_H
#define ZLLIB_ZLWALK_H

#include <time.h>

#include "zllib/zlbase.h"
#include "zllib/zlregexp.h"
#include "zllib/zlstring.h"

ZL_BEGIN_DECLS

/* A walk goes on while its callback returns exactly 1. */
typedef int (*zlFileLoopFn)(const char *path, void *arg);

/* 0 when something matched (and was passed to the callback, when there is
 * one; with none the walk stops at the first match), 4 when nothing did, 2
 * for a path grown too long. */
int zlFileLoop(const char *pattern, int kind, zlFileLoopFn callback, void *arg);
int zlFileLoopNoArg(const char *pattern, int kind, zlFileLoopFn callback);
int zsDirWalk(void *arg, const char *path, int kind, zlFileLoopFn callback);

typedef struct zsDirEntry {
    zlString name; /* name with extension */
    time_t mtime;
    long size;
    int kind; /* 2, 3, or -1 when the status cannot be read */
} zsDirEntry;

/* A listing of one directory, sorted by name in byte order. */
typedef struct zsDirCache {
    int refcount;
    time_t mtime; /* the directory's */
    int count;
    zsDirEntry entries[];
} zsDirCache;

zsDirCache *zsDirCacheAlloc(int count);
zsDirCache *zsDirCacheRead(const char *directory);
/* The directory must end with '\'. */
zsDirCache *zsDirCacheReadStat(const char *directory);
/* A fresh listing with status (one reference for the caller). */
zsDirCache *zsDirCacheGet(const char *directory, time_t mtime);
void zsDirCacheAddRef(zsDirCache *listing);
void zsDirCacheRelease(zsDirCache *listing);
void zsDirCacheFree(zsDirCache *listing);
void zsDirCacheSort(zsDirCache *listing);
/* Takes the status of entries the older listing shares with the newer one,
 * reads the rest, and keeps the newer listing (a reference of its own)
 * under the directory; consumes the caller's reference to the older. */
void zsDirCacheMerge(const char *directory, zsDirCache *older, zsDirCache *newer);
void zsDirCachePurge(void);

/* Visitors; a callback result of 0 stops them, and zlNullCallback in place
 * of a callback counts without calling. */
typedef int (*zsDirCacheLoopFn)(void *arg, const char *directory, const char *name, time_t mtime,
                                long size, int kind);
typedef int (*zsDirCacheRegexpFn)(const char *path, void *arg, zlRegexpMatch match);

int zsDirCacheLoop(const char *path, const char *namePattern, int kind, zsDirCacheLoopFn callback,
                   void *arg);
int zsDirCacheFind(const char *path, int kind, char *output);
int zsDirCacheLoopRegexp(const char *path, int kind, const zlRegexpT *expression,
                         zsDirCacheRegexpFn callback, void *arg);

ZL_END_DECLS

#endif
