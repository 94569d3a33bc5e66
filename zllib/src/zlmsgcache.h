/* The cache of recently read catalogue texts, keyed by (catalogue,
 * number): 80 entries made at the first use, recycled oldest first. */
#ifndef ZLLIB_SRC_ZLMSGCACHE_H
#define ZLLIB_SRC_ZLMSGCACHE_H

#include <stddef.h>

typedef struct zlMsgCacheEntry {
    const void *catalogue; /* NULL: matches nothing */
    int number;
    char *text;
    size_t capacity;
    struct zlMsgCacheEntry *next, *previous; /* bucket links */
    struct zlMsgCacheEntry *older, *newer;   /* age links */
} zlMsgCacheEntry;

/* The cached text, made the newest; NULL when not cached. */
const char *zlMsgCacheFind(const void *catalogue, int number);
/* An entry for the key with room for size bytes: a free one, else the
 * oldest, linked as the newest. */
zlMsgCacheEntry *zlMsgCacheTake(const void *catalogue, int number, size_t size);
/* Makes the entry match nothing (its text could not be read). */
void zlMsgCacheForget(zlMsgCacheEntry *entry);
/* Makes every entry of the catalogue match nothing, so that a catalogue
 * opened later at the same address never sees the closed one's texts. */
void zlMsgCacheForgetCatalogue(const void *catalogue);

#endif
