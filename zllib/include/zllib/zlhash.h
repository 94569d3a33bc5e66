/* Chained hash tables from opaque keys to opaque values (one pointer-sized
 * word each), with caller-supplied key callbacks, a default value for
 * missing keys and optional growth to nearly prime slot counts. */
#ifndef ZLLIB_ZLHASH_H
#define ZLLIB_ZLHASH_H

#include <stdint.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

typedef uint32_t (*zlHashFn)(const void *key);
/* Called as equal(stored key, given key). */
typedef int (*zlHashEqualFn)(const void *stored, const void *key);
typedef void *(*zlHashCopyFn)(const void *key);
typedef void (*zlHashFreeFn)(void *stored);

typedef void (*zlHashValueFn)(void *value);
typedef void (*zlHashValueRefFn)(void **value);
typedef void *(*zlHashMapFn)(void *value);
/* Visitors: a result of 0 stops the visit. A visitor may remove the entry
 * it is visiting, but no other entry, and may not add any. */
typedef int (*zlHashVisitFn)(void *value, void *key, void *arg);
typedef int (*zlHashVisitRefFn)(void **value, void *key, void *arg);
typedef int (*zlHashVisitRef2Fn)(void **value, void **key, void *a, void *b);
typedef int (*zlHashVisit2Fn)(void *value, void *key, void *a, void *b);
typedef int (*zlHashKeyCompareFn)(const void *a, const void *b);

typedef struct zlHashEntry {
    struct zlHashEntry *next;
    void *key;
    void *value;
    uint32_t hash; /* hash(key): chains are searched and rehashed without calling it */
    uint32_t length; /* in tables of texts hashed by zlSymStHash, the text's length */
} zlHashEntry;

typedef struct zlHashDynamicInfo {
    double maxLoad;
    double growthFactor;
} zlHashDynamicInfo;

typedef struct zlHashTable {
    zlHashFn hash;
    zlHashEqualFn equal;
    zlHashCopyFn copyKey;
    zlHashFreeFn freeKey;
    void *defaultValue;
    uint32_t slotCount; /* at least 1 */
    uint32_t entryCount;
    zlHashDynamicInfo *growth; /* NULL: the slot count stays fixed */
    zlHashEntry **slots;
    uint64_t slotReciprocal; /* 2^64 / slot count, rounded up: a remainder without dividing */
    zlHashEntry *spareEntries; /* removed entries, and the rest of the newest chunk */
    struct zlHashChunk *chunks; /* the blocks every entry is carved from */
} zlHashTable;

zlHashTable *zlHashCreate(unsigned slots, zlHashFn hash, zlHashEqualFn equal, zlHashCopyFn copyKey,
                          zlHashFreeFn freeKey);
void zlHashSetDefault(zlHashTable *table, void *value);
void zlHashSetGrowth(zlHashTable *table, double maxLoad, double growthFactor);

/* Returns the replaced value, or the default value for a new key. */
void *zlHashPut(zlHashTable *table, const void *key, void *value);
void *zlHashGet(const zlHashTable *table, const void *key);
void **zlHashGetRef(const zlHashTable *table, const void *key);
void *zlHashRemove(zlHashTable *table, const void *key);
uint32_t zlHashCount(const zlHashTable *table);

void zlHashClearWith(zlHashTable *table, zlHashValueFn release);
void zlHashClearWithRef(zlHashTable *table, zlHashValueRefFn release);
void zlHashDestroy(zlHashTable *table, zlHashValueFn release);

/* Visits in slot order, then chain order. */
int zlHashForEach(zlHashTable *table, zlHashVisitFn visit, void *arg);
int zlHashForEachRef(zlHashTable *table, zlHashVisitRefFn visit, void *arg);
int zlHashForEachRef2(zlHashTable *table, zlHashVisitRef2Fn visit, void *a, void *b);
/* Visits only the entries met after the first one whose key equals start. */
int zlHashForEachAfter(zlHashTable *table, zlHashVisit2Fn visit, const void *start, void *a, void *b);

/* Puts every source entry into the target; replaced target values go to
 * release. MoveAll empties the source, MergeMapped leaves it as it is. */
void zlHashMoveAll(zlHashTable *target, zlHashTable *source, zlHashValueFn release);
void zlHashMergeMapped(zlHashTable *target, const zlHashTable *source, zlHashMapFn map,
                       zlHashValueFn release);

/* The values followed by NULL, sorted by key unless compare is
 * zlNullCallback. A NULL array is allocated (free with zlMemFree). */
void **zlSymArray(const zlHashTable *table, void **array, zlHashKeyCompareFn compare);

/* Key callbacks. */
uint32_t zlSymStHash(const void *text);
uint32_t zlSymCiHash(const void *text);
uint32_t zlHashIdentity(const void *word);
void *zlHashIdentityCopy(const void *word);
int zlHashWordEq(const void *stored, const void *word);
void zlHashNoFree(void *stored);
int zlHashStrKeyEq(const void *stored, const void *text);
void *zlHashStrKeyCopy(const void *text); /* a pooled copy */
void zlHashStrKeyFree(void *stored);

/* Debugging printers, to standard output. */
void zlHashDumpShape(const zlHashTable *table);
void zlHashDumpKeys(const zlHashTable *table);
void zlHashStats(const zlHashTable *table, int longest);

ZL_END_DECLS

#endif
