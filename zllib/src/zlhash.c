/* Chained hash tables. New entries go to the head of their chain; tables
 * with growth settings are rehashed to a larger, nearly prime slot count
 * when their load passes the maximum. */
#include "zllib/zlhash.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "zllib/zlexc.h"
#include "zllib/zlmem.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"

/* Keeps the steps to the next accepted odd count clear of overflow. */
#define MAX_SLOT_COUNT 0x7FFFFFFFu

/* Entries come in chunks that grow with the table, so that a put does not
 * allocate on its own; a table's entries stay in its chunks until it is
 * destroyed. */
enum { CHUNK_MIN_ENTRIES = 8, CHUNK_MAX_ENTRIES = 4096 };

typedef struct zlHashChunk {
    struct zlHashChunk *next;
    zlHashEntry entries[];
} zlHashChunk;

static void releaseEntry(zlHashTable *table, zlHashEntry *entry)
{
    entry->next = table->spareEntries;
    table->spareEntries = entry;
}

static zlHashEntry *takeEntry(zlHashTable *table)
{
    if (table->spareEntries == NULL) {
        uint32_t count = table->entryCount;
        count = count < CHUNK_MIN_ENTRIES ? CHUNK_MIN_ENTRIES : count > CHUNK_MAX_ENTRIES ? CHUNK_MAX_ENTRIES : count;
        zlHashChunk *chunk = zlMemAlloc(sizeof *chunk + count * sizeof(zlHashEntry), "Hash Entry");
        chunk->next = table->chunks;
        table->chunks = chunk;
        /* Handed out in address order. */
        for (uint32_t i = count; i > 0; --i)
            releaseEntry(table, &chunk->entries[i - 1]);
    }
    zlHashEntry *entry = table->spareEntries;
    table->spareEntries = entry->next;
    return entry;
}

static uint64_t reciprocalOf(uint32_t slotCount)
{
    return UINT64_MAX / slotCount + 1; /* wraps to 0 for 1, which gives slot 0 */
}

/* hash modulo the slot count, by multiplication (exact for every 32-bit
 * hash and count). */
static uint32_t slotOf(uint32_t hash, uint32_t slotCount, uint64_t reciprocal)
{
    return (uint32_t)(((unsigned __int128)(reciprocal * hash) * slotCount) >> 64);
}

static zlHashEntry **chainOf(const zlHashTable *table, uint32_t hash)
{
    return &table->slots[slotOf(hash, table->slotCount, table->slotReciprocal)];
}

/* zlStrEq, inlined into the chain walk. */
static inline int sameText(const char *stored, const char *text)
{
    return stored == text || (stored != NULL && text != NULL && strcmp(stored, text) == 0);
}

static inline uint64_t load64(const char *c)
{
    uint64_t word;
    memcpy(&word, c, sizeof word);
    return word;
}

static inline uint32_t load32(const char *c)
{
    uint32_t word;
    memcpy(&word, c, sizeof word);
    return word;
}

/* Whether two texts of the same length n are equal: compared in words, the
 * last word overlapping the one before, so nothing past either text is read. */
static inline int sameBytes(const char *a, const char *b, size_t n)
{
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8)
            if (load64(a + i) != load64(b + i))
                return 0;
        return load64(a + n - 8) == load64(b + n - 8);
    }
    if (n >= 4)
        return ((load32(a) ^ load32(b)) | (load32(a + n - 4) ^ load32(b + n - 4))) == 0;
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

static inline uint32_t symHashMeasuring(const unsigned char *c, size_t *length);

/* The length an entry keeps when its key was not measured: a key that is
 * no text, a null text, or a text too long to count in 32 bits. */
#define UNMEASURED UINT32_MAX

/* What a search needs of its key: its hash and, for a text of a table of
 * texts hashed by zlSymStHash, its length. Such a text is measured once and
 * hashed without a call; a stored text is then confirmed by its hash, its
 * length and a compare of that many bytes instead of strcmp. */
typedef struct KeyProbe {
    uint32_t hash;
    uint32_t length;
} KeyProbe;

static inline KeyProbe probeOf(const zlHashTable *table, const void *key)
{
    KeyProbe probe = {0, UNMEASURED};
    if (table->hash == zlSymStHash && table->equal == zlHashStrKeyEq && key != NULL) {
        size_t length;
        probe.hash = symHashMeasuring(key, &length);
        if (length < UNMEASURED)
            probe.length = (uint32_t)length;
        return probe;
    }
    probe.hash = table->hash(key);
    return probe;
}

/* The link that points at the entry with the key, or at the chain's end.
 * Stored hashes are compared first, so the equality callback runs about
 * once per search; word keys need no callback at all. */
static inline __attribute__((always_inline)) zlHashEntry **findLink(const zlHashTable *table, const void *key,
                                                                      KeyProbe probe)
{
    zlHashEntry **link = chainOf(table, probe.hash);
    uint32_t hash = probe.hash;
    if (table->equal == zlHashWordEq) {
        while (*link != NULL && (*link)->key != key)
            link = &(*link)->next;
        return link;
    }
    if (probe.length != UNMEASURED) {
        while (*link != NULL && ((*link)->hash != hash || (*link)->length != probe.length ||
                                 !sameBytes((*link)->key, key, probe.length)))
            link = &(*link)->next;
        return link;
    }
    if (table->equal == zlHashStrKeyEq) {
        while (*link != NULL && ((*link)->hash != hash || !sameText((*link)->key, key)))
            link = &(*link)->next;
        return link;
    }
    while (*link != NULL && ((*link)->hash != hash || !table->equal((*link)->key, key)))
        link = &(*link)->next;
    return link;
}

zlHashTable *zlHashCreate(unsigned slots, zlHashFn hash, zlHashEqualFn equal, zlHashCopyFn copyKey,
                          zlHashFreeFn freeKey)
{
    if (slots == 0)
        slots = 1; /* a chain index is taken modulo the count */
    zlHashTable *table = zlMemAllocSized(sizeof *table, "Hash Table");
    table->hash = hash;
    table->equal = equal;
    table->copyKey = copyKey;
    table->freeKey = freeKey;
    table->defaultValue = NULL;
    table->slotCount = slots;
    table->slotReciprocal = reciprocalOf(slots);
    table->entryCount = 0;
    table->growth = NULL;
    table->spareEntries = NULL;
    table->chunks = NULL;
    table->slots = zlMemAlloc(slots * sizeof *table->slots, "Hash Slots");
    memset(table->slots, 0, slots * sizeof *table->slots);
    return table;
}

void zlHashSetDefault(zlHashTable *table, void *value)
{
    table->defaultValue = value;
}

/* Odd numbers only. The root is found bit by bit from the bit value 256,
 * which is exact below 1024 and at most 31 above, so larger counts are only
 * free of divisors up to 31. */
static int nearlyPrime(uint32_t n)
{
    uint32_t rest = n;
    uint32_t root = 0;
    for (uint32_t bit = 256; bit != 0; bit >>= 2) {
        if (rest >= root + bit) {
            rest -= root + bit;
            root = root / 2 + bit;
        } else {
            root /= 2;
        }
    }
    for (uint32_t divisor = root; divisor >= 2; --divisor)
        if (n % divisor == 0)
            return 0;
    return 1;
}

static void rehash(zlHashTable *table, uint32_t slotCount)
{
    zlHashEntry **slots = zlMemCalloc(slotCount, sizeof *slots, "Hash Slots");
    uint64_t reciprocal = reciprocalOf(slotCount);
    for (uint32_t i = 0; i < table->slotCount; ++i) {
        while (table->slots[i] != NULL) {
            zlHashEntry *entry = table->slots[i];
            table->slots[i] = entry->next;
            zlHashEntry **chain = &slots[slotOf(entry->hash, slotCount, reciprocal)];
            entry->next = *chain;
            *chain = entry;
        }
    }
    zlMemFree(table->slots);
    table->slots = slots;
    table->slotCount = slotCount;
    table->slotReciprocal = reciprocal;
}

static void checkGrowth(zlHashTable *table)
{
    const zlHashDynamicInfo *growth = table->growth;
    if (growth == NULL || (double)table->entryCount <= (double)table->slotCount * growth->maxLoad)
        return;
    double wanted = (double)table->entryCount * growth->growthFactor;
    uint32_t slotCount = wanted < MAX_SLOT_COUNT ? (uint32_t)wanted : MAX_SLOT_COUNT;
    slotCount |= 1u;
    while (!nearlyPrime(slotCount))
        slotCount += 2;
    rehash(table, slotCount);
}

void zlHashSetGrowth(zlHashTable *table, double maxLoad, double growthFactor)
{
    if (table->growth == NULL)
        table->growth = zlMemAlloc(sizeof *table->growth, "Hash Dynamic Info");
    table->growth->maxLoad = maxLoad;
    table->growth->growthFactor = growthFactor;
    checkGrowth(table);
}

void *zlHashPut(zlHashTable *table, const void *key, void *value)
{
    KeyProbe probe = probeOf(table, key);
    zlHashEntry **link = findLink(table, key, probe);
    zlHashEntry *entry = *link;
    if (entry != NULL) {
        void *previous = entry->value;
        table->freeKey(entry->key);
        entry->key = table->copyKey(key);
        entry->value = value;
        return previous;
    }
    entry = takeEntry(table);
    entry->key = table->copyKey(key);
    entry->value = value;
    entry->hash = probe.hash;
    entry->length = probe.length;
    /* The search ended at the chain's end; a new entry goes to its head. */
    zlHashEntry **chain = chainOf(table, probe.hash);
    entry->next = *chain;
    *chain = entry;
    ++table->entryCount;
    checkGrowth(table);
    return table->defaultValue;
}

void *zlHashGet(const zlHashTable *table, const void *key)
{
    const zlHashEntry *entry = *findLink(table, key, probeOf(table, key));
    return entry != NULL ? entry->value : table->defaultValue;
}

void **zlHashGetRef(const zlHashTable *table, const void *key)
{
    zlHashEntry *entry = *findLink(table, key, probeOf(table, key));
    return entry != NULL ? &entry->value : NULL;
}

/* Releases an entry already unlinked from its chain. */
static void dropEntry(zlHashTable *table, zlHashEntry *entry)
{
    table->freeKey(entry->key);
    releaseEntry(table, entry);
    --table->entryCount;
}

void *zlHashRemove(zlHashTable *table, const void *key)
{
    zlHashEntry **link = findLink(table, key, probeOf(table, key));
    zlHashEntry *entry = *link;
    if (entry == NULL)
        return table->defaultValue;
    void *value = entry->value;
    *link = entry->next;
    dropEntry(table, entry);
    return value;
}

uint32_t zlHashCount(const zlHashTable *table)
{
    return table->entryCount;
}

/* Empties the table; each value is handed over before its entry goes. */
typedef void (*ValueSink)(zlHashEntry *entry, void *arg);

static void clearInto(zlHashTable *table, ValueSink sink, void *arg)
{
    for (uint32_t i = 0; i < table->slotCount; ++i) {
        while (table->slots[i] != NULL) {
            zlHashEntry *entry = table->slots[i];
            table->slots[i] = entry->next;
            table->freeKey(entry->key);
            sink(entry, arg);
            releaseEntry(table, entry);
        }
    }
    table->entryCount = 0;
}

typedef struct Releaser {
    zlHashValueFn byValue;
    zlHashValueRefFn byRef;
} Releaser;

static void releaseValue(zlHashEntry *entry, void *arg)
{
    ((const Releaser *)arg)->byValue(entry->value);
}

static void releaseValueRef(zlHashEntry *entry, void *arg)
{
    ((const Releaser *)arg)->byRef(&entry->value);
}

void zlHashClearWith(zlHashTable *table, zlHashValueFn release)
{
    Releaser releaser = {release, NULL};
    clearInto(table, releaseValue, &releaser);
}

void zlHashClearWithRef(zlHashTable *table, zlHashValueRefFn release)
{
    Releaser releaser = {NULL, release};
    clearInto(table, releaseValueRef, &releaser);
}

void zlHashDestroy(zlHashTable *table, zlHashValueFn release)
{
    zlHashClearWith(table, release);
    while (table->chunks != NULL) {
        zlHashChunk *chunk = table->chunks;
        table->chunks = chunk->next;
        zlMemFree(chunk);
    }
    zlMemFree(table->slots);
    zlMemFree(table->growth);
    zlMemFreeSized(table, sizeof *table);
}

/* The one walk behind every visit: the next entry is read before the
 * visitor runs, so that it may remove the entry it visits. */
typedef int (*EntryVisitor)(zlHashEntry *entry, void *arg);

static int visitEntries(const zlHashTable *table, EntryVisitor visit, void *arg)
{
    for (uint32_t i = 0; i < table->slotCount; ++i) {
        for (zlHashEntry *entry = table->slots[i], *next; entry != NULL; entry = next) {
            next = entry->next;
            if (visit(entry, arg) == 0)
                return 0;
        }
    }
    return 1;
}

typedef struct Visit {
    union {
        zlHashVisitFn byValue;
        zlHashVisitRefFn byRef;
        zlHashVisitRef2Fn byRef2;
        zlHashVisit2Fn after;
    } fn;
    void *a;
    void *b;
    const zlHashTable *table;
    const void *start;
    int started;
} Visit;

static int visitByValue(zlHashEntry *entry, void *arg)
{
    const Visit *visit = arg;
    return visit->fn.byValue(entry->value, entry->key, visit->a);
}

static int visitByRef(zlHashEntry *entry, void *arg)
{
    const Visit *visit = arg;
    return visit->fn.byRef(&entry->value, entry->key, visit->a);
}

static int visitByRef2(zlHashEntry *entry, void *arg)
{
    const Visit *visit = arg;
    return visit->fn.byRef2(&entry->value, &entry->key, visit->a, visit->b);
}

static int visitAfterStart(zlHashEntry *entry, void *arg)
{
    Visit *visit = arg;
    if (visit->table->equal(entry->key, visit->start)) {
        visit->started = 1;
        return 1;
    }
    return visit->started ? visit->fn.after(entry->value, entry->key, visit->a, visit->b) : 1;
}

int zlHashForEach(zlHashTable *table, zlHashVisitFn visit, void *arg)
{
    Visit state = {.fn.byValue = visit, .a = arg};
    return visitEntries(table, visitByValue, &state);
}

int zlHashForEachRef(zlHashTable *table, zlHashVisitRefFn visit, void *arg)
{
    Visit state = {.fn.byRef = visit, .a = arg};
    return visitEntries(table, visitByRef, &state);
}

int zlHashForEachRef2(zlHashTable *table, zlHashVisitRef2Fn visit, void *a, void *b)
{
    Visit state = {.fn.byRef2 = visit, .a = a, .b = b};
    return visitEntries(table, visitByRef2, &state);
}

int zlHashForEachAfter(zlHashTable *table, zlHashVisit2Fn visit, const void *start, void *a, void *b)
{
    Visit state = {.fn.after = visit, .a = a, .b = b, .table = table, .start = start};
    return visitEntries(table, visitAfterStart, &state);
}

/* Puts one value into the target; a value it replaces goes to release. */
static void putReplacing(zlHashTable *target, const void *key, void *value, const zlHashTable *source,
                         zlHashValueFn release)
{
    void *replaced = zlHashPut(target, key, value);
    if (replaced != source->defaultValue)
        release(replaced);
}

void zlHashMoveAll(zlHashTable *target, zlHashTable *source, zlHashValueFn release)
{
    for (uint32_t i = 0; i < source->slotCount; ++i) {
        while (source->slots[i] != NULL) {
            zlHashEntry *entry = source->slots[i];
            source->slots[i] = entry->next;
            putReplacing(target, entry->key, entry->value, source, release);
            dropEntry(source, entry);
        }
    }
}

typedef struct Transfer {
    zlHashTable *target;
    const zlHashTable *source;
    zlHashMapFn map;
    zlHashValueFn release;
} Transfer;

static int mergeEntry(zlHashEntry *entry, void *arg)
{
    const Transfer *transfer = arg;
    putReplacing(transfer->target, entry->key, transfer->map(entry->value), transfer->source,
                 transfer->release);
    return 1;
}

void zlHashMergeMapped(zlHashTable *target, const zlHashTable *source, zlHashMapFn map,
                       zlHashValueFn release)
{
    Transfer transfer = {target, source, map, release};
    visitEntries(source, mergeEntry, &transfer);
}

/* qsort takes no context, so the caller's comparison waits here. */
static zlHashKeyCompareFn sortCompare;

static int compareEntryKeys(const void *a, const void *b)
{
    const zlHashEntry *left = *(zlHashEntry *const *)a;
    const zlHashEntry *right = *(zlHashEntry *const *)b;
    return sortCompare(left->key, right->key);
}

void **zlSymArray(const zlHashTable *table, void **array, zlHashKeyCompareFn compare)
{
    if (array == NULL)
        array = zlMemAlloc((table->entryCount + (size_t)1) * sizeof *array, "zlSymArray");
    /* The entries are sorted in the result array itself, then each is
     * replaced by its value. */
    size_t n = 0;
    for (uint32_t i = 0; i < table->slotCount; ++i)
        for (zlHashEntry *entry = table->slots[i]; entry != NULL; entry = entry->next)
            array[n++] = entry;
    if (!ZL_IS_NULL_CALLBACK(compare)) {
        sortCompare = compare;
        qsort(array, n, sizeof *array, compareEntryKeys);
        sortCompare = NULL;
    }
    for (size_t i = 0; i < n; ++i)
        array[i] = ((zlHashEntry *)array[i])->value;
    array[n] = NULL;
    return array;
}

/* The shifts repeat every 16 characters, so a text is summed 16 characters
 * at a time; the last, shorter block is read as if padded with zero bytes
 * (which add nothing). */
enum { SYM_BLOCK = 16 };

#if defined(__SSE2__)
/* Each character widened to 16 bits and multiplied by its power of two; the
 * multiply-add sums neighbouring products into 32-bit lanes. A factor of
 * 2^15 does not fit a signed 16-bit lane, so the upper eight characters
 * are doubled first and their factors halved. */
static __m128i symBlock(__m128i sum, __m128i bytes)
{
    const __m128i low = _mm_setr_epi16(1 << 0, 1 << 7, 1 << 14, 1 << 5, 1 << 12, 1 << 3, 1 << 10, 1 << 1);
    const __m128i high = _mm_setr_epi16(1 << 7, 1 << 14, 1 << 5, 1 << 12, 1 << 3, 1 << 10, 1 << 1, 1 << 8);
    const __m128i zero = _mm_setzero_si128();
    __m128i first = _mm_unpacklo_epi8(bytes, zero);
    __m128i second = _mm_unpackhi_epi8(bytes, zero);
    second = _mm_add_epi16(second, second);
    sum = _mm_add_epi32(sum, _mm_madd_epi16(first, low));
    return _mm_add_epi32(sum, _mm_madd_epi16(second, high));
}

/* The n characters (0 < n < 16) followed by zero bytes, read by loads that
 * stay inside the text and overlap where needed: no copy to a buffer, whose
 * narrow stores a wide load could not take over. */
static __m128i lastBlock(const unsigned char *c, size_t n)
{
    uint64_t low;
    uint64_t high = 0;
    if (n >= 8) {
        memcpy(&low, c, 8);
        if (n > 8) {
            memcpy(&high, c + n - 8, 8);
            high >>= 8 * (SYM_BLOCK - n);
        }
    } else if (n >= 4) {
        uint32_t head;
        uint32_t tail;
        memcpy(&head, c, 4);
        memcpy(&tail, c + n - 4, 4);
        low = head | ((uint64_t)tail >> 8 * (8 - n)) << 32;
    } else {
        low = c[0] | (uint64_t)c[n / 2] << 8 * (n / 2) | (uint64_t)c[n - 1] << 8 * (n - 1);
    }
    return _mm_set_epi64x((long long)high, (long long)low);
}

static inline __m128i symSum(__m128i sum, const unsigned char *c, size_t length)
{
    size_t i = 0;
    for (; i + SYM_BLOCK <= length; i += SYM_BLOCK)
        sum = symBlock(sum, _mm_loadu_si128((const __m128i *)(c + i)));
    if (i < length)
        sum = symBlock(sum, lastBlock(c + i, length - i));
    return sum;
}

static inline uint32_t symTotal(__m128i sum)
{
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
    return (uint32_t)_mm_cvtsi128_si32(sum);
}

/* The smallest memory page: a load that stays inside one cannot fault. */
enum { PAGE_SIZE_MIN = 4096 };

/* n bytes kept of a block: the 16 bytes from keepFirst + 16 - n. */
static const unsigned char keepFirst[2 * SYM_BLOCK] = {
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
};

/* The text is measured while it is summed, in whole blocks like strlen's:
 * a block may reach past the terminator, never past the page it starts in
 * (one that would is left to strlen), and the bytes after the terminator
 * are masked out before they are summed. Such reads are outside the text's
 * object, hence no address-sanitizer checks here. */
__attribute__((no_sanitize_address)) static inline uint32_t symHashMeasuring(const unsigned char *c, size_t *length)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i sum = zero;
    for (size_t i = 0;; i += SYM_BLOCK) {
        if (((uintptr_t)(c + i) & (PAGE_SIZE_MIN - 1)) > PAGE_SIZE_MIN - SYM_BLOCK) {
            size_t rest = strlen((const char *)c + i);
            *length = i + rest;
            return symTotal(symSum(sum, c + i, rest));
        }
        __m128i bytes = _mm_loadu_si128((const __m128i *)(c + i));
        unsigned ends = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero));
        if (ends != 0) {
            unsigned n = (unsigned)__builtin_ctz(ends);
            *length = i + n;
            bytes = _mm_and_si128(bytes, _mm_loadu_si128((const __m128i *)(keepFirst + SYM_BLOCK - n)));
            return symTotal(symBlock(sum, bytes));
        }
        sum = symBlock(sum, bytes);
    }
}
#else
static inline uint32_t symHashMeasuring(const unsigned char *c, size_t *length)
{
    uint32_t hash = 0;
    size_t i = 0;
    for (; c[i] != '\0'; ++i)
        hash += (uint32_t)c[i] << ((7 * i) % SYM_BLOCK);
    *length = i;
    return hash;
}
#endif

uint32_t zlSymStHash(const void *text)
{
    size_t length;
    return text != NULL ? symHashMeasuring(text, &length) : 0;
}

uint32_t zlSymCiHash(const void *text)
{
    const signed char *c = text;
    uint32_t hash = 0;
    if (c == NULL)
        return 0;
    for (uint32_t i = 0; c[i] != '\0'; ++i) {
        int value = c[i] >= 'A' && c[i] <= 'Z' ? c[i] + 32 : c[i];
        hash += (uint32_t)value << (i % 8);
    }
    return hash;
}

uint32_t zlHashIdentity(const void *word)
{
    return (uint32_t)(uintptr_t)word;
}

void *zlHashIdentityCopy(const void *word)
{
    return (void *)(uintptr_t)word;
}

int zlHashWordEq(const void *stored, const void *word)
{
    return stored == word;
}

void zlHashNoFree(void *stored)
{
    (void)stored;
}

int zlHashStrKeyEq(const void *stored, const void *text)
{
    return zlStrEq(stored, text);
}

void *zlHashStrKeyCopy(const void *text)
{
    return zlStrDup(text);
}

void zlHashStrKeyFree(void *stored)
{
    if (stored != NULL)
        zlStrFree(stored);
}

/* Prints "\n<slot>:\t" and then each entry of every non-empty slot. */
static void dumpSlots(const zlHashTable *table, void (*printEntry)(const zlHashEntry *entry))
{
    for (uint32_t i = 0; i < table->slotCount; ++i) {
        if (table->slots[i] == NULL)
            continue;
        printf("\n%d:\t", (int)i);
        for (const zlHashEntry *entry = table->slots[i]; entry != NULL; entry = entry->next)
            printEntry(entry);
    }
    printf("\n");
}

static void printStar(const zlHashEntry *entry)
{
    (void)entry;
    printf("*");
}

static void printKey(const zlHashEntry *entry)
{
    printf("%s ", (const char *)entry->key);
}

void zlHashDumpShape(const zlHashTable *table)
{
    dumpSlots(table, printStar);
}

void zlHashDumpKeys(const zlHashTable *table)
{
    if (table->hash != zlSymStHash) {
        printf("Only tables which use zlSymStHash are accepted.\n");
        return;
    }
    dumpSlots(table, printKey);
}

void zlHashStats(const zlHashTable *table, int longest)
{
    if (longest < 0)
        return;
    long *slotsOfLength = zlMemCalloc((size_t)longest + 1, sizeof *slotsOfLength, "zlHashStats");
    for (uint32_t i = 0; i < table->slotCount; ++i) {
        int length = 0;
        for (const zlHashEntry *entry = table->slots[i]; entry != NULL && length < longest; entry = entry->next)
            ++length;
        ++slotsOfLength[length];
    }
    for (int length = 0; length <= longest; ++length)
        printf("%d: %ld\n", length, slotsOfLength[length]);
    zlMemFree(slotsOfLength);
}
