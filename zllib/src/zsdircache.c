/* Sorted directory listings with the status of every entry, and the
 * visitors over them. */
#include "zllib/zlwalk.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

#include "zllib/zldlist.h"
#include "zllib/zlexc.h"
#include "zllib/zlexit.h"
#include "zllib/zlfile.h"
#include "zllib/zlhash.h"
#include "zllib/zlmem.h"
#include "zllib/zlpath.h"
#include "zllib/zlstr.h"

/* Passed to zlHashCreate as the table's size argument. */
enum { LISTING_SLOTS = 5 };

/* Listings kept by zsDirCacheMerge, each holding a reference of its own. */
static zlHashTable *listings;
static int purgeRegistered;

/* The entries trail the header, so count 3 means the header plus three entries. Allocation and
   free both use this size, so count must not change in between. */
static size_t listingSize(int count)
{
    return sizeof(zsDirCache) + (size_t)count * sizeof(zsDirEntry);
}

/* Kind -1 marks an entry whose status could not be read, and it is never accepted. A wanted kind
   other than ZL_KIND_DIR or ZL_KIND_FILE accepts all others. */
static int acceptsKind(int wanted, int kind)
{
    return kind != -1 && (wanted != ZL_KIND_DIR && wanted != ZL_KIND_FILE ? 1 : wanted == kind);
}

static int endsWithSeparator(const char *text)
{
    size_t length = strlen(text);
    return length > 0 && text[length - 1] == '\\';
}

/* Comes zeroed, with NULL names and a refcount of 1 that belongs to the caller; a negative count
   gives an empty listing. */
zsDirCache *zsDirCacheAlloc(int count)
{
    if (count < 0)
        count = 0;
    zsDirCache *listing = zlMemAllocSized(listingSize(count), "zsDirCache");
    memset(listing, 0, listingSize(count));
    listing->refcount = 1;
    listing->count = count;
    return listing;
}

/* Frees at once whatever the refcount is; shared listings go through zsDirCacheRelease. */
void zsDirCacheFree(zsDirCache *listing)
{
    if (listing == NULL)
        return;
    for (int i = 0; i < listing->count; ++i)
        zlStrFree(listing->entries[i].name);
    zlMemFreeSized(listing, listingSize(listing->count));
}

void zsDirCacheAddRef(zsDirCache *listing)
{
    ++listing->refcount;
}

/* NULL is ignored; the last release frees the names and the listing. */
void zsDirCacheRelease(zsDirCache *listing)
{
    if (listing != NULL && --listing->refcount <= 0)
        zsDirCacheFree(listing);
}

static void releaseValue(void *listing)
{
    zsDirCacheRelease(listing);
}

/* Insertion sort over diminishing gaps, in byte order of the names. */
void zsDirCacheSort(zsDirCache *listing)
{
    for (int gap = listing->count / 2; gap > 0; gap /= 2) {
        for (int i = gap; i < listing->count; ++i) {
            zsDirEntry moving = listing->entries[i];
            int j = i;
            for (; j >= gap && strcmp(listing->entries[j - gap].name, moving.name) > 0; j -= gap)
                listing->entries[j] = listing->entries[j - gap];
            listing->entries[j] = moving;
        }
    }
}

/* A name that cannot be split is reported on stderr and skipped. Returning 1 keeps the walk going. */
static int collectName(const char *path, void *names)
{
    char file[ZL_PATH_SIZE];
    if (zlPathSplitNameExt(path, NULL, NULL, file) != ZL_PATH_OK)
        fprintf(stderr, "\nCouldn't parse/merge %s\n", path);
    else
        zlDlistInsertLast(names, zlStrDup(file));
    return 1;
}

zsDirCache *zsDirCacheRead(const char *directory)
{
    zlDlistList *names = zlDlistCreate();
    zlString pattern = zlStrCat(directory, "\\*");
    /* The result of the walk is ignored, so a missing or empty directory gives a listing of count
       0. */
    zlFileLoop(pattern, ZL_KIND_ANY, collectName, names);
    zlStrFree(pattern);
    zsDirCache *listing = zsDirCacheAlloc(zlDlistCount(names));
    for (int i = 0; i < listing->count; ++i)
        listing->entries[i].name = zlDlistRemoveFirst(names);
    zlDlistFree(names);
    zsDirCacheSort(listing);
    return listing;
}

static void readEntryStatus(const char *directory, zsDirEntry *entry)
{
    /* No separator is added here, so the directory must already end in '\\'. A failed status read
       marks the entry with kind -1. */
    zlString path = zlStrCat(directory, entry->name);
    if (zlFileInfo(path, &entry->mtime, &entry->size, &entry->kind) != ZL_PATH_OK)
        entry->kind = -1;
    zlStrFree(path);
}

zsDirCache *zsDirCacheReadStat(const char *directory)
{
    zsDirCache *listing = zsDirCacheRead(directory);
    for (int i = 0; i < listing->count; ++i)
        readEntryStatus(directory, &listing->entries[i]);
    return listing;
}

/* Drops only the table's own references; listings that callers still hold stay alive. */
void zsDirCachePurge(void)
{
    if (listings != NULL) {
        zlHashDestroy(listings, releaseValue);
        listings = NULL;
    }
}

/* The purge hook is added once. The table is created again after a purge. */
static void ensureTable(void)
{
    if (!purgeRegistered) {
        purgeRegistered = 1;
        zlPurgeAdd(zsDirCachePurge);
    }
    if (listings == NULL)
        listings = zlHashCreate(LISTING_SLOTS, zlSymStHash, zlHashStrKeyEq, zlHashStrKeyCopy,
                                zlHashStrKeyFree);
}

/* Always a fresh listing: the directory's time does not change when a file
 * in it does, so a kept listing could show stale sizes and times. */
zsDirCache *zsDirCacheGet(const char *directory, time_t mtime)
{
    ensureTable();
    zsDirCache *listing = zsDirCacheReadStat(directory);
    listing->mtime = mtime;
    return listing;
}

/* Both listings must be sorted by zsDirCacheSort, for a single forward merge. With older a, c and
   newer a, b, c, the status of a and c is copied and only b is read from disk. Older's reference
   is consumed; the table holds its own on newer. */
void zsDirCacheMerge(const char *directory, zsDirCache *older, zsDirCache *newer)
{
    int o = 0;
    for (int n = 0; n < newer->count; ++n) {
        zsDirEntry *entry = &newer->entries[n];
        while (o < older->count && strcmp(older->entries[o].name, entry->name) < 0)
            ++o;
        if (o < older->count && strcmp(older->entries[o].name, entry->name) == 0) {
            entry->mtime = older->entries[o].mtime;
            entry->size = older->entries[o].size;
            entry->kind = older->entries[o].kind;
        } else {
            readEntryStatus(directory, entry);
        }
    }
    newer->mtime = older->mtime;
    ensureTable();
    zsDirCacheAddRef(newer);
    /* The extra reference belongs to the table. Whatever zlHashPut returns is released, and NULL
       is accepted there. */
    zsDirCacheRelease(zlHashPut(listings, directory, newer));
    zsDirCacheRelease(older);
}

/* ---- Visitors ---- */

enum VisitStep { VISIT_SKIP, VISIT_COUNTED, VISIT_STOP };
typedef enum VisitStep (*EntryVisitor)(const char *directory, const zsDirEntry *entry, void *context);

/* The count grows for both counted and stopping entries. */
typedef struct ListingVisit {
    zsDirCache *listing;
    const char *directory;
    int kind;
    EntryVisitor visit;
    void *context;
    int count;
} ListingVisit;

static void visitListing(ListingVisit *visit)
{
    for (int i = 0; i < visit->listing->count; ++i) {
        const zsDirEntry *entry = &visit->listing->entries[i];
        if (!acceptsKind(visit->kind, entry->kind))
            continue;
        enum VisitStep step = visit->visit(visit->directory, entry, visit->context);
        if (step != VISIT_SKIP)
            ++visit->count;
        if (step == VISIT_STOP)
            break;
    }
}

/* Visits the listing of the directory (ending in '\') and releases it, also
 * when a callback raises; the raise then goes on. Returns the count. */
static int visitProtected(const char *directory, time_t mtime, int kind, EntryVisitor visit,
                          void *context)
{
    /* The listing is taken before the try, so both the catch and the normal path release it
       exactly once. */
    ListingVisit state = {zsDirCacheGet(directory, mtime), directory, kind, visit, context, 0};
    zlExcBlock block;
    ZL_TRY(block, ZL_EXC_ALL) {
        visitListing(&state);
    } ZL_CATCH(block) {
        zsDirCacheRelease(state.listing);
        zlExcReraise();
    } ZL_END_TRY(block);
    zsDirCacheRelease(state.listing);
    return state.count;
}

typedef struct PatternVisit {
    const char *namePattern;
    zsDirCacheLoopFn callback;
    void *arg;
} PatternVisit;

/* A NULL pattern matches every name. A null callback only counts. A callback returning 0 stops the
   walk, but its entry still counts. */
static enum VisitStep visitByPattern(const char *directory, const zsDirEntry *entry, void *context)
{
    const PatternVisit *visit = context;
    if (visit->namePattern != NULL && !zlStrMatchNoCase(visit->namePattern, entry->name))
        return VISIT_SKIP;
    if (ZL_IS_NULL_CALLBACK(visit->callback))
        return VISIT_COUNTED;
    return visit->callback(visit->arg, directory, entry->name, entry->mtime, entry->size, entry->kind) == 0
               ? VISIT_STOP
               : VISIT_COUNTED;
}

/* The directory of a path, canonical and ending in '\', and its time. */
static int existingDirectory(const char *path, char *directory, time_t *mtime)
{
    char device[2];
    char parent[ZL_PATH_SIZE];
    if (zlPathSplit(path, device, parent, NULL, NULL) != ZL_PATH_OK ||
        zlPathMake(directory, device, parent, NULL, NULL) != ZL_PATH_OK ||
        zlPathCanonical(directory, directory) != ZL_PATH_OK ||
        (!endsWithSeparator(directory) && zlPathAppendDir(directory, "\\") != ZL_PATH_OK))
        return ZL_PATH_NOT_FOUND;
    return zlFileInfo(directory, mtime, NULL, NULL);
}

/* Returns ZL_PATH_NOT_FOUND or a count. A path that is not a directory is reported once as a file,
   with the absolute path passed as both directory and name, and the kind filter is not applied to
   it. */
int zsDirCacheLoop(const char *path, const char *namePattern, int kind, zsDirCacheLoopFn callback,
                   void *arg)
{
    char absolute[ZL_PATH_SIZE];
    time_t mtime;
    long size;
    int found;
    /* The length check keeps the strcpy within absolute. */
    if (path == NULL || strlen(path) >= ZL_PATH_MAX)
        return ZL_PATH_NOT_FOUND;
    strcpy(absolute, path);
    if (zlPathAbsolute(absolute) != ZL_PATH_OK || zlFileInfo(absolute, &mtime, &size, &found) != ZL_PATH_OK)
        return ZL_PATH_NOT_FOUND;
    if (found != ZL_KIND_DIR) {
        if (!ZL_IS_NULL_CALLBACK(callback))
            callback(arg, absolute, absolute, mtime, size, ZL_KIND_FILE);
        return 1;
    }
    if (!endsWithSeparator(absolute) && zlPathAppendDir(absolute, "\\") != ZL_PATH_OK)
        return ZL_PATH_NOT_FOUND;
    PatternVisit visit = {namePattern, callback, arg};
    return visitProtected(absolute, mtime, kind, visitByPattern, &visit);
}

typedef struct ExactVisit {
    const char *name;
    char *output;
} ExactVisit;

/* A case-sensitive exact match; output is written only for the entry found, and the walk stops
   there. */
static enum VisitStep visitExact(const char *directory, const zsDirEntry *entry, void *context)
{
    const ExactVisit *visit = context;
    if (strcmp(entry->name, visit->name) != 0 ||
        zlPathMake(visit->output, NULL, directory, entry->name, NULL) != ZL_PATH_OK)
        return VISIT_SKIP;
    return VISIT_STOP;
}

/* 1 when an entry of the accepted kind has exactly that name, else 0, errors included; output then
   holds the directory and name joined. */
int zsDirCacheFind(const char *path, int kind, char *output)
{
    char directory[ZL_PATH_SIZE];
    char name[ZL_PATH_SIZE];
    time_t mtime;
    if (zlPathSplitNameExt(path, NULL, NULL, name) != ZL_PATH_OK ||
        existingDirectory(path, directory, &mtime) != ZL_PATH_OK)
        return 0;
    ExactVisit visit = {name, output};
    return visitProtected(directory, mtime, kind, visitExact, &visit) > 0;
}

typedef struct RegexpVisit {
    const zlRegexpT *expression;
    zsDirCacheRegexpFn callback;
    void *arg;
} RegexpVisit;

static enum VisitStep visitByRegexp(const char *directory, const zsDirEntry *entry, void *context)
{
    const RegexpVisit *visit = context;
    zlRegexpMatch match;
    char path[ZL_PATH_SIZE];
    if (!zlRegexpExec(visit->expression, &match, entry->name) ||
        zlPathMake(path, NULL, directory, entry->name, NULL) != ZL_PATH_OK)
        return VISIT_SKIP;
    if (ZL_IS_NULL_CALLBACK(visit->callback))
        return VISIT_COUNTED;
    /* The match is passed to the callback by value. */
    return visit->callback(path, visit->arg, match) == 0 ? VISIT_STOP : VISIT_COUNTED;
}

/* Only the device and directory of the canonical path are listed; its name part is dropped, not
   used as a filter. */
int zsDirCacheLoopRegexp(const char *path, int kind, const zlRegexpT *expression,
                         zsDirCacheRegexpFn callback, void *arg)
{
    char canonical[ZL_PATH_SIZE];
    char directory[ZL_PATH_SIZE];
    time_t mtime;
    if (zlPathCanonical(path, canonical) != ZL_PATH_OK ||
        existingDirectory(canonical, directory, &mtime) != ZL_PATH_OK)
        return ZL_PATH_NOT_FOUND;
    RegexpVisit visit = {expression, callback, arg};
    return visitProtected(directory, mtime, kind, visitByRegexp, &visit) > 0 ? ZL_PATH_OK
                                                                             : ZL_PATH_NOT_FOUND;
}
