/* The working-directory list, the lookup of data files through it, the
 * anchor directory and the queue of files found in the working
 * directories. */
#include "zllib/zlwdir.h"

#include <string.h>

#include "zllib/zlexit.h"
#include "zllib/zlfile.h"
#include "zllib/zlident.h"
#include "zllib/zlmem.h"
#include "zllib/zlpath.h"
#include "zllib/zlstr.h"
#include "zllib/zlwalk.h"

/* The version buffer's size; zlWdirVisitRoots adds one byte to it for a '\\', so a 79-character
   version plus '\\' plus NUL fits in 81 bytes. */
enum { VERSION_SIZE = 80 };

/* Built from WDIR by zlWdirBuild. For each entry, the element with the version appended comes just
   before the plain one. */
static zlWdirElement *wdirList;
/* Starts at 1 so the first use builds the list. zlWdirReset sets it again, and zlWdirBuild clears
   it even when WDIR is not there. */
static int rebuildMarked = 1;
static int freeRegistered;
/* "latest" unless zlWdirSetVersion has run; an empty version turns off the versioned elements and
   the version lookups. */
static char version[VERSION_SIZE];
static int versionSet;
/* The anchor directory, ending in '\\', or NULL; owned here and freed by zlWdirAnchorFree. */
static zlString anchor;
static int anchorRegistered;

typedef struct wdirFileT {
    zlString name;
    struct wdirFileT *next;
} wdirFileT;

/* A FIFO of file names that zlWdirFileNext fills and drains; queueTail is NULL exactly when the
   queue is empty. */
static wdirFileT *queueHead;
static wdirFileT *queueTail;
/* The one buffer behind every Static result, so each such call overwrites the text the previous
   one returned. */
static zlStrBuf *staticResult;

typedef struct SplitPath {
    char device[2];
    char directory[ZL_PATH_SIZE];
    char name[ZL_PATH_SIZE];
    char extension[ZL_PATH_SIZE];
} SplitPath;

static int splitPath(const char *path, SplitPath *parts)
{
    return zlPathSplit(path, parts->device, parts->directory, parts->name, parts->extension);
}

/* zlFileFind of the parts with the directory below base. */
static int findBelow(const char *base, const char *device, const SplitPath *parts, int kind,
                     char *output)
{
    char directory[ZL_PATH_SIZE];
    char candidate[ZL_PATH_SIZE];
    if (strlen(base) >= ZL_PATH_MAX)
        return ZL_PATH_NOT_FOUND;
    strcpy(directory, base);
    if (zlPathAppendDir(directory, parts->directory) != ZL_PATH_OK ||
        zlPathMake(candidate, device, directory, parts->name, parts->extension) != ZL_PATH_OK)
        return ZL_PATH_NOT_FOUND;
    return zlFileFind(candidate, kind, output);
}

/* ---- The list ---- */

zlWdirElement *zlWdirElementNew(const char *path, int versioned)
{
    zlWdirElement *element = zlMemAlloc(sizeof *element, "Wdir Element");
    element->next = NULL;
    element->path = zlStrDup(path);
    /* ZL_WDIR_EXISTS and ZL_WDIR_MISSING start clear; zlWdirSearch sets one of them on first use. */
    element->flags = versioned ? ZL_WDIR_VERSIONED : 0;
    return element;
}

static void append(zlWdirElement **tail, const char *path, int versioned)
{
    /* Registered once per build cycle; zlWdirReset clears the flag and removes the registration,
       so it is never registered twice. */
    if (!freeRegistered) {
        freeRegistered = 1;
        zlOnExitNoArg(zlWdirFree);
    }
    zlWdirElement *element = zlWdirElementNew(path, versioned);
    /* A NULL tail means this is the first element, so it becomes the head of the list. */
    if (*tail == NULL)
        wdirList = element;
    else
        (*tail)->next = element;
    *tail = element;
}

void zlWdirBuild(void)
{
    /* Builds at most once until zlWdirReset. A missing WDIR leaves the list empty and is not
       looked up again until a reset. */
    if (!rebuildMarked)
        return;
    rebuildMarked = 0;
    if (!versionSet)
        strcpy(version, "latest");
    char value[ZL_PATH_SIZE];
    if (zlGetEnvInto("WDIR", value) != ZL_PATH_OK)
        return;
    zlWdirElement *tail = NULL;
    char entry[ZL_PATH_SIZE];
    const char *next = value;
    /* Entries split on ';', each capped at ZL_PATH_MAX. For "x;y" with a version set, the list is
       x plus the version, x, y plus the version, y. */
    while ((next = zlStrToken(next, entry, ZL_PATH_MAX, ";")) != NULL) {
        char versioned[ZL_PATH_SIZE];
        strcpy(versioned, entry);
        /* The versioned element is left out when the version is empty or appending it fails, while
           the plain entry is always added. */
        if (version[0] != '\0' && zlPathAppendDir(versioned, version) == ZL_PATH_OK)
            append(&tail, versioned, 1);
        append(&tail, entry, 0);
    }
}

/* Does not mark a rebuild, so after this the list stays empty until zlWdirReset. */
void zlWdirFree(void)
{
    while (wdirList != NULL) {
        zlWdirElement *next = wdirList->next;
        zlStrFree(wdirList->path);
        zlMemFree(wdirList);
        wdirList = next;
    }
}

void zlWdirReset(void)
{
    zlWdirFree();
    rebuildMarked = 1;
    freeRegistered = 0;
    zlOnExitRemoveFn(ZL_ANY_FN(zlWdirFree));
}

void zlWdirSetVersion(const char *name)
{
    /* Resetting first makes the next zlWdirBuild use the new version. */
    zlWdirReset();
    versionSet = 1;
    zlStrNCopy(version, name, sizeof version);
}

/* ---- Lookup ---- */

int zlWdirSearch(const char *path, int kind, char *output)
{
    SplitPath parts;
    if (splitPath(path, &parts) != ZL_PATH_OK)
        return ZL_PATH_NO_ACCESS;
    zlWdirBuild();
    for (zlWdirElement *element = wdirList; element != NULL; element = element->next) {
        if ((element->flags & (ZL_WDIR_EXISTS | ZL_WDIR_MISSING)) == 0)
            element->flags |= zlFileExists(element->path, ZL_KIND_DIR) == ZL_PATH_OK ? ZL_WDIR_EXISTS
                                                                                     : ZL_WDIR_MISSING;
        if ((element->flags & ZL_WDIR_MISSING) == 0 &&
            findBelow(element->path, parts.device, &parts, kind, output) == ZL_PATH_OK)
            return ZL_PATH_OK;
    }
    return ZL_PATH_NOT_FOUND;
}

/* The lookup order is: the path under its version directory, then the path itself, then, for
   relative paths only, below the origin, through the working directories and below the anchor. */
int zlWdirFindKind(const char *path, int kind, char *output)
{
    zlWdirBuild();
    SplitPath parts;
    if (splitPath(path, &parts) != ZL_PATH_OK)
        return ZL_PATH_NO_ACCESS;
    if (version[0] != '\0') {
        char directory[ZL_PATH_SIZE];
        char candidate[ZL_PATH_SIZE];
        strcpy(directory, parts.directory);
        if (zlPathAppendDir(directory, version) == ZL_PATH_OK &&
            zlPathMake(candidate, parts.device, directory, parts.name, parts.extension) == ZL_PATH_OK &&
            zlFileFind(candidate, kind, output) == ZL_PATH_OK)
            return ZL_PATH_OK;
    }
    if (zlFileFind(path, kind, output) == ZL_PATH_OK)
        return ZL_PATH_OK;
    /* Output holds the input path at this point, which is what a path with a device or a leading
       '\\' returns with ZL_PATH_NOT_FOUND. */
    strcpy(output, path);
    if (parts.directory[0] == '\\' || parts.device[0] != '\0')
        return ZL_PATH_NOT_FOUND;
    const char *origin = zlWsOriginSpecGet();
    if (origin != NULL && findBelow(origin, NULL, &parts, kind, output) == ZL_PATH_OK)
        return ZL_PATH_OK;
    if (zlWdirSearch(path, kind, output) == ZL_PATH_OK)
        return ZL_PATH_OK;
    return zlWdirFindInAnchor(parts.directory, parts.name, parts.extension, kind, output);
}

int zlWdirFind(const char *path, char *output)
{
    return zlWdirFindKind(path, ZL_KIND_FILE, output);
}

/* ---- The anchor ---- */

void zlWdirAnchorFree(void)
{
    zlStrFree(anchor);
    anchor = NULL;
}

/* A path with a device or directory must name an existing file; a bare
 * name anchors at the current directory. */
int zlWdirSetAnchor(const char *path)
{
    zlWdirAnchorFree();
    SplitPath parts;
    char canonical[ZL_PATH_SIZE];
    if (splitPath(path, &parts) != ZL_PATH_OK)
        return 0;
    int located = parts.device[0] != '\0' || parts.directory[0] != '\0'
                      ? zlFileFind(path, ZL_KIND_FILE, canonical)
                      : zlPathCanonical(path, canonical);
    char directory[ZL_PATH_SIZE];
    if (located != ZL_PATH_OK || splitPath(canonical, &parts) != ZL_PATH_OK ||
        zlPathMake(directory, parts.device, parts.directory, NULL, NULL) != ZL_PATH_OK)
        return 0;
    if (directory[strlen(directory) - 1] != '\\')
        strcat(directory, "\\");
    anchor = zlStrDup(directory);
    if (!anchorRegistered) {
        anchorRegistered = 1;
        zlOnExitNoArg(zlWdirAnchorFree);
    }
    return 1;
}

const char *zlWdirGetAnchor(void)
{
    return anchor;
}

int zlWdirFindInAnchor(const char *directory, const char *name, const char *extension, int kind,
                       char *output)
{
    if (anchor == NULL)
        return ZL_PATH_NOT_FOUND;
    /* The parts start zeroed with an empty device, so findBelow builds the candidate from the
       anchor alone. */
    SplitPath parts = {{0}, {0}, {0}, {0}};
    zlStrNCopy(parts.directory, directory, sizeof parts.directory);
    zlStrNCopy(parts.name, name, sizeof parts.name);
    zlStrNCopy(parts.extension, extension, sizeof parts.extension);
    return findBelow(anchor, NULL, &parts, kind, output);
}

/* ---- Visitors ---- */

void zlWdirVisit(zlWdirPathFn function)
{
    zlWdirBuild();
    for (zlWdirElement *element = wdirList; element != NULL; element = element->next)
        if ((element->flags & ZL_WDIR_VERSIONED) == 0 && function(element->path) == 0)
            return;
}

int zlWdirVisitArg(zlWdirVisitFn function, void *arg)
{
    zlWdirBuild();
    for (zlWdirElement *element = wdirList; element != NULL; element = element->next)
        if ((element->flags & ZL_WDIR_VERSIONED) == 0 && function(arg, element->path) == 0)
            return 0;
    return 1;
}

/* Visits the version directory as a relative root, then ".", then every element, versioned ones
   included. Returns 0 as soon as a call returns 0, and 1 otherwise. */
int zlWdirVisitRoots(zlWdirVisitFn function, void *arg)
{
    zlWdirBuild();
    if (version[0] != '\0') {
        char root[VERSION_SIZE + 1];
        strcpy(root, version);
        strcat(root, "\\");
        if (function(arg, root) == 0)
            return 0;
    }
    if (function(arg, ".") == 0)
        return 0;
    for (zlWdirElement *element = wdirList; element != NULL; element = element->next)
        if (function(arg, element->path) == 0)
            return 0;
    return 1;
}

/* ---- The file queue ---- */

static int zlWdirQueueFile(const char *path, void *unused)
{
    (void)unused;
    wdirFileT *record = zlMemAlloc(sizeof *record, "wdirFileT");
    record->name = zlStrDup(path);
    record->next = NULL;
    if (queueTail == NULL)
        queueHead = record;
    else
        queueTail->next = record;
    queueTail = record;
    return 1;
}

/* The kind arrives as a pointer to zlWdirFileNext's int. Returning 1 moves the walk on to the next
   working directory even after a failed pattern. */
static int zlWdirQueueDir(void *kind, const char *directory)
{
    char pattern[ZL_PATH_SIZE];
    if (zlPathMake(pattern, NULL, directory, "*", NULL) == ZL_PATH_OK)
        zlFileLoopNoArg(pattern, *(const int *)kind, zlWdirQueueFile);
    return 1;
}

/* The caller owns the returned string. */
static zlString dequeue(void)
{
    wdirFileT *record = queueHead;
    if (record == NULL)
        return NULL;
    queueHead = record->next;
    if (queueHead == NULL)
        queueTail = NULL;
    zlString name = record->name;
    zlMemFree(record);
    return name;
}

/* Mode 0 empties the queue and returns NULL. Mode -1 appends all files of each plain working
   directory to the queue, without clearing it first, and returns the first. Any other mode only
   takes the next name. */
zlString zlWdirFileNext(int mode, int kind)
{
    if (mode == 0) {
        zlString name;
        while ((name = dequeue()) != NULL)
            zlStrFree(name);
        return NULL;
    }
    if (mode == -1)
        zlWdirVisitArg(zlWdirQueueDir, &kind);
    return dequeue();
}

/* Only the name and extension are matched, without regard to case; a path that cannot be split
   never matches. */
static int fileMatches(const char *pattern, const char *path)
{
    char file[ZL_PATH_SIZE];
    return zlPathSplitNameExt(path, NULL, NULL, file) == ZL_PATH_OK && zlStrMatchNoCase(pattern, file);
}

/* Only the first call uses the given mode. The follow-ups use 1 so the queue is not filled again,
   and names that do not match are freed and dropped. */
zlString zlWdirFileMatch(const char *pattern, int mode, int kind)
{
    zlString name = zlWdirFileNext(mode, kind);
    while (name != NULL && !fileMatches(pattern, name)) {
        zlStrFree(name);
        name = zlWdirFileNext(1, kind);
    }
    return name;
}

static void freeStaticResult(void *unused)
{
    (void)unused;
    zlStrBufFree(staticResult);
    staticResult = NULL;
}

/* Takes ownership of name and frees it. The returned text stays valid until the next Static call
   or exit. */
static const char *intoStatic(zlString name)
{
    if (name == NULL)
        return NULL;
    if (staticResult == NULL) {
        staticResult = zlStrBufNew(1);
        zlOnExit(freeStaticResult, NULL);
    }
    zlStrBufClear(staticResult);
    zlStrBufAppend(staticResult, name);
    zlStrFree(name);
    return zlStrBufText(staticResult);
}

const char *zlWdirFileNextStatic(int mode, int kind)
{
    return intoStatic(zlWdirFileNext(mode, kind));
}

const char *zlWdirFileMatchStatic(const char *pattern, int mode, int kind)
{
    return intoStatic(zlWdirFileMatch(pattern, mode, kind));
}
