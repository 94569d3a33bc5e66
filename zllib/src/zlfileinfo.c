/* File status, with the status cache of batch sections. */
#define _XOPEN_SOURCE 700
#include "zllib/zlfile.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "zllib/zlhash.h"
#include "zllib/zlpath.h"
#include "zllib/zlstr.h"
#include "zllib/zlurl.h"
#include "zlhost.h"

/* Paths of STATUS_PATH_SIZE characters or more are refused before the cache is looked at. */
enum { CACHE_SLOTS = 257, STATUS_PATH_SIZE = 2 * ZL_PATH_SIZE };

/* mtime, size and kind mean something only when result is ZL_PATH_OK. */
typedef struct zlStatRecord {
    time_t mtime;
    long size;
    int kind;
    int result;
} zlStatRecord;

static zlHashTable *statCache;
/* Number of batch sections currently open. */
static int batchDepth;

void zlStatRecordFree(void *record)
{
    free(record);
}

/* Seconds since 1970 shifted by the runtime's time-zone offset, without
 * daylight-saving correction. */
static time_t localSeconds(time_t seconds)
{
    tzset();
    /* timezone is set by tzset as seconds west of UTC; with a zone one hour east it is -3600, so
       1000 becomes 4600. */
    return seconds - timezone;
}

static void fill(const zlStatRecord *record, time_t *mtime, long *size, int *kind)
{
    /* On failure the caller's outputs are left as they were. */
    if (record->result != ZL_PATH_OK)
        return;
    if (mtime != NULL)
        *mtime = record->mtime;
    if (size != NULL)
        *size = record->size;
    if (kind != NULL)
        *kind = record->kind;
}

/* "x\.." loses its last '.', and a trailing '\' goes. */
static void trimForStatus(const char *path, char *trimmed)
{
    zlStrNCopy(trimmed, path, STATUS_PATH_SIZE);
    size_t length = strlen(trimmed);
    /* "x\.." becomes "x\." and ".." becomes "."; then "dir\" becomes "dir". */
    if (length >= 2 && strcmp(trimmed + length - 2, "..") == 0)
        trimmed[--length] = '\0';
    if (length > 0 && trimmed[length - 1] == '\\')
        trimmed[length - 1] = '\0';
}

static zlStatRecord readStatus(const char *path)
{
    zlStatRecord record = {0, 0, 0, ZL_PATH_NOT_FOUND};
    struct stat status;
    if (zlHostStat(path, &status) != 0)
        return record;
    record.mtime = localSeconds(status.st_mtime);
    record.size = (long)status.st_size;
    /* Anything that is not a directory counts as a file. */
    record.kind = S_ISDIR(status.st_mode) ? ZL_KIND_DIR : ZL_KIND_FILE;
    record.result = ZL_PATH_OK;
    return record;
}

int zlFileInfo(const char *path, time_t *mtime, long *size, int *kind)
{
    if (path == NULL || strlen(path) >= STATUS_PATH_SIZE)
        return ZL_PATH_NOT_FOUND;
    /* URLs go to zlUrlInfo and bypass the cache. */
    if (zlIsUrl(path))
        return zlUrlInfo(path, mtime, size, kind);
    if (statCache != NULL) {
        /* Entries are stored under the trimmed path, so a hit needs the given path to equal a
           trimmed path stored earlier. */
        const zlStatRecord *cached = zlHashGet(statCache, path);
        if (cached != NULL) {
            fill(cached, mtime, size, kind);
            /* A cached failure is returned as well, without asking the file system again. */
            return cached->result;
        }
    }
    char trimmed[STATUS_PATH_SIZE];
    trimForStatus(path, trimmed);
    zlStatRecord record = readStatus(trimmed);
    fill(&record, mtime, size, kind);
    if (statCache != NULL) {
        zlStatRecord *kept = malloc(sizeof *kept);
        /* When the copy cannot be allocated, the result is still returned, just not cached. */
        if (kept != NULL) {
            *kept = record;
            /* The value zlHashPut hands back is passed to free. */
            zlStatRecordFree(zlHashPut(statCache, trimmed, kept));
        }
    }
    return record.result;
}

int zlFileInfoURL(const char *path, intptr_t a, intptr_t b, intptr_t c)
{
    if (!zlIsUrl(path))
        return ZL_PATH_NOT_FOUND;
    return zlUrlInfoURL(path, a, b, c);
}

static void discardCache(void)
{
    if (statCache != NULL) {
        zlHashDestroy(statCache, zlStatRecordFree);
        statCache = NULL;
    }
}

/* Sections nest; only the outermost one makes and discards the cache. An
 * unbalanced end never takes the depth below 0. */
int zlStatCacheBatch(int mode)
{
    if (getenv("QMB_NO_BATCH") != NULL)
        return 0;
    if (mode != 0) {
        /* Only the outermost start acts: mode 1 makes the cache, any other non-zero mode drops it.
           Starting, starting, ending and ending again gives depth 1, 2, 1 and 0, and the cache
           goes at 0. */
        if (++batchDepth > 1)
            return 1;
        if (mode == 1) {
            if (statCache == NULL)
                statCache = zlHashCreate(CACHE_SLOTS, zlSymStHash, zlHashStrKeyEq, zlHashStrKeyCopy,
                                         zlHashStrKeyFree);
        } else {
            discardCache();
        }
        return 1;
    }
    /* An end at depth 0 leaves the depth at 0 and still discards the cache. */
    if (batchDepth > 0 && --batchDepth > 0)
        return 1;
    discardCache();
    return 1;
}
