/* Existence tests with their batch caches, and the working-directory list
 * through which the library finds its data files.
 *
 * The list comes from WDIR, entries separated by ';'. Each entry gives a
 * versioned element (the entry's version sub-directory, "latest" unless
 * zlWdirSetVersion chose another) followed by the plain entry. */
#ifndef ZLLIB_ZLWDIR_H
#define ZLLIB_ZLWDIR_H

#include "zllib/zlbase.h"
#include "zllib/zlstring.h"

ZL_BEGIN_DECLS

/* Existence: 0 exists, 4 not (a path with '*' or '?' never exists). */
int zlFileExists(const char *path, int kind);
int zlFileFind(const char *path, int kind, char *output);
void zlBatchRequest(void);
int zlBatchMode(int mode);

#define ZL_WDIR_VERSIONED 0x1u
#define ZL_WDIR_EXISTS 0x2u
#define ZL_WDIR_MISSING 0x4u

typedef struct zlWdirElement {
    struct zlWdirElement *next;
    char *path;
    unsigned flags;
} zlWdirElement;

void zlWdirBuild(void);
void zlWdirReset(void);
void zlWdirFree(void);
zlWdirElement *zlWdirElementNew(const char *path, int versioned);
void zlWdirSetVersion(const char *name);

int zlWdirFind(const char *path, char *output);
int zlWdirFindKind(const char *path, int kind, char *output);
int zlWdirSearch(const char *path, int kind, char *output);

int zlWdirSetAnchor(const char *path);
const char *zlWdirGetAnchor(void);
int zlWdirFindInAnchor(const char *directory, const char *name, const char *extension, int kind,
                       char *output);
void zlWdirAnchorFree(void);

typedef int (*zlWdirPathFn)(const char *path);
typedef int (*zlWdirVisitFn)(void *arg, const char *path);
void zlWdirVisit(zlWdirPathFn function);
int zlWdirVisitArg(zlWdirVisitFn function, void *arg);
int zlWdirVisitRoots(zlWdirVisitFn function, void *arg);

/* The file queue: mode -1 queues every entry of the kind in each plain
 * working directory and returns the first, 0 empties the queue, any other
 * mode returns the next. Names are full paths; free them with zlStrFree. */
zlString zlWdirFileNext(int mode, int kind);
zlString zlWdirFileMatch(const char *pattern, int mode, int kind);
/* The same, in one static buffer valid until the next static call. */
const char *zlWdirFileNextStatic(int mode, int kind);
const char *zlWdirFileMatchStatic(const char *pattern, int mode, int kind);

ZL_END_DECLS

#endif
