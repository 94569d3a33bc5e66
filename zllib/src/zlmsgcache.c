/* The catalogue text cache: 128 buckets by number & 127, an age list from
 * newest to oldest and a free list of entries not yet used. */
#include "zlmsgcache.h"

#include "zllib/zlexit.h"
#include "zllib/zlmem.h"

/* Keeps recently read catalogue texts, each keyed by a catalogue pointer and a message number. On
   first use, 80 entries with 80-byte buffers are placed on a free list. zlMsgCacheTake uses free
   entries first and then evicts the oldest, linking each entry both into its bucket chain
   (next/previous) and into the age list (newer/older). A hit in zlMsgCacheFind moves the entry to
   the newest end. Forgetting an entry only clears its catalogue, so it stays in both lists until
   it ages out. */
enum { BUCKETS = 128, ENTRIES = 80, START_CAPACITY = 80, EXIT_ORDER = 85 };

/* Bucket index is number & 127, so message 1021 goes in bucket 125. */
static zlMsgCacheEntry *buckets[BUCKETS];
static zlMsgCacheEntry *freeEntries; /* linked through next */
static zlMsgCacheEntry *newest, *oldest;
static int built;

static void freeEntryList(zlMsgCacheEntry *entry, int throughAge)
{
    while (entry != NULL) {
        /* Free-list entries are chained through next and the age list through older, so the caller
           picks the link to follow. */
        zlMsgCacheEntry *following = throughAge ? entry->older : entry->next;
        zlMemFree(entry->text);
        zlMemFree(entry);
        entry = following;
    }
}

static void freeFreeList(void)
{
    freeEntryList(freeEntries, 0);
    freeEntries = NULL;
}

static void freeAgeList(void)
{
    freeEntryList(newest, 1);
    newest = oldest = NULL;
    /* Every used entry is on the age list, so freeing that list empties all buckets as well. */
    for (int i = 0; i < BUCKETS; ++i)
        buckets[i] = NULL;
    built = 0;
}

static void build(void)
{
    for (int i = 0; i < ENTRIES; ++i) {
        zlMsgCacheEntry *entry = zlMemCalloc(1, sizeof *entry, "msgcache-initialize");
        entry->text = zlMemAlloc(START_CAPACITY, "msgcache-initialize");
        entry->capacity = START_CAPACITY;
        entry->next = freeEntries;
        freeEntries = entry;
    }
    zlOnExitNoArg(freeFreeList);
    zlOnExitSetOrder(ZL_ANY_FN(freeFreeList), EXIT_ORDER);
    zlOnExitNoArg(freeAgeList);
    zlOnExitSetOrder(ZL_ANY_FN(freeAgeList), EXIT_ORDER);
    built = 1;
}

static void unlinkBucket(zlMsgCacheEntry *entry)
{
    /* An entry with no previous link is cleared from its bucket's head only when it really is the
       head. */
    if (entry->previous != NULL)
        entry->previous->next = entry->next;
    else if (buckets[entry->number & (BUCKETS - 1)] == entry)
        buckets[entry->number & (BUCKETS - 1)] = entry->next;
    if (entry->next != NULL)
        entry->next->previous = entry->previous;
    entry->next = entry->previous = NULL;
}

static void linkBucket(zlMsgCacheEntry *entry)
{
    zlMsgCacheEntry **head = &buckets[entry->number & (BUCKETS - 1)];
    entry->previous = NULL;
    entry->next = *head;
    if (*head != NULL)
        (*head)->previous = entry;
    *head = entry;
}

static void unlinkAge(zlMsgCacheEntry *entry)
{
    if (entry->newer != NULL)
        entry->newer->older = entry->older;
    else
        newest = entry->older;
    if (entry->older != NULL)
        entry->older->newer = entry->newer;
    else
        oldest = entry->newer;
    entry->older = entry->newer = NULL;
}

static void linkNewest(zlMsgCacheEntry *entry)
{
    entry->newer = NULL;
    entry->older = newest;
    if (newest != NULL)
        newest->newer = entry;
    newest = entry;
    if (oldest == NULL)
        oldest = entry;
}

const char *zlMsgCacheFind(const void *catalogue, int number)
{
    if (!built)
        build();
    /* A match needs both the catalogue pointer and the number, since different catalogues share
       buckets. */
    for (zlMsgCacheEntry *entry = buckets[number & (BUCKETS - 1)]; entry != NULL; entry = entry->next) {
        if (entry->catalogue == catalogue && entry->number == number) {
            unlinkAge(entry);
            linkNewest(entry);
            return entry->text;
        }
    }
    return NULL;
}

zlMsgCacheEntry *zlMsgCacheTake(const void *catalogue, int number, size_t size)
{
    if (!built)
        build();
    zlMsgCacheEntry *entry = freeEntries;
    if (entry != NULL) {
        freeEntries = entry->next;
        entry->next = NULL;
    } else {
        /* With no free entry left, the least recently used text is taken out of both lists and
           reused. */
        entry = oldest;
        unlinkAge(entry);
        unlinkBucket(entry);
    }
    if (entry->capacity < size) {
        /* Buffers only grow, to exactly the size needed. */
        zlMemFree(entry->text);
        entry->text = zlMemAlloc(size, "msgcache-initialize");
        entry->capacity = size;
    }
    /* The caller writes the text into entry->text and must keep within size bytes. */
    entry->catalogue = catalogue;
    entry->number = number;
    linkNewest(entry);
    linkBucket(entry);
    return entry;
}

void zlMsgCacheForget(zlMsgCacheEntry *entry)
{
    /* The entry keeps its place in both lists but no longer matches any catalogue, so it waits to
       be evicted. */
    entry->catalogue = NULL;
}

void zlMsgCacheForgetCatalogue(const void *catalogue)
{
    /* Walks the age list, which holds every entry in use. */
    for (zlMsgCacheEntry *entry = newest; entry != NULL; entry = entry->older)
        if (entry->catalogue == catalogue)
            entry->catalogue = NULL;
}
