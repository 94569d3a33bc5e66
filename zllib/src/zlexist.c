/* Existence tests and the batch switches of the lookup caches. */
#include "zllib/zlwdir.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "zllib/zlfile.h"
#include "zllib/zlhash.h"
#include "zllib/zlpath.h"
#include "zllib/zlwalk.h"

enum { CACHE_SLOTS = 257 };

static int batchRequested;
static int batchStarted;
/* Path to its last non-zero result; 0 reads as "not cached". */
static zlHashTable *existenceCache;

int zlFileExists(const char *path, int kind)
{
    /* The first call after zlBatchRequest turns batch mode on; batchStarted keeps every later call
       from doing it again. */
    if (batchRequested && !batchStarted) {
        batchStarted = 1;
        zlBatchMode(1);
    }
    if (path == NULL)
        return ZL_PATH_TOO_LONG;
    if (existenceCache != NULL) {
        int cached = (int)(intptr_t)zlHashGet(existenceCache, path);
        if (cached != 0)
            return cached;
    }
    /* A path holding '*' or '?' is answered as not found without reaching zlFileLoop, and that
       answer is cached like any other. */
    int result = strpbrk(path, "*?") != NULL ? ZL_PATH_NOT_FOUND : zlFileLoop(path, kind, NULL, NULL);
    if (existenceCache != NULL)
        zlHashPut(existenceCache, path, (void *)(intptr_t)result);
    return result;
}

int zlFileFind(const char *path, int kind, char *output)
{
    if (zlFileExists(path, kind) != ZL_PATH_OK)
        return ZL_PATH_NOT_FOUND;
    return zlPathCanonical(path, output);
}

void zlBatchRequest(void)
{
    batchRequested = 1;
}

int zlBatchMode(int mode)
{
    /* With QMB_NO_BATCH set in the environment, neither this cache nor the status cache is
       touched, and 0 is returned. */
    if (getenv("QMB_NO_BATCH") != NULL)
        return 0;
    zlStatCacheBatch(mode);
    if (mode == 1) {
        if (existenceCache == NULL)
            existenceCache = zlHashCreate(CACHE_SLOTS, zlSymStHash, zlHashStrKeyEq, zlHashStrKeyCopy,
                                          zlHashStrKeyFree);
    } else if (existenceCache != NULL) {
        /* Any mode other than 1 drops the cache; zlHashNoFree is used because the values are
           result codes held in pointers, not blocks. */
        zlHashDestroy(existenceCache, zlHashNoFree);
        existenceCache = NULL;
    }
    return 1;
}
