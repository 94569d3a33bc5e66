/* Tagged allocation; in debugging mode every live block is recorded with its
 * tag and fenced with guard words. */
#include "zllib/zlmem.h"

#include <ctype.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zllib/zlerr.h"
#include "zllib/zlerrdlv.h"
#include "zllib/zlexc.h"
#include "zllib/zlexit.h"
#include "zllib/zlhash.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"

/* The mode stays undecided until the first allocation or an explicit zlMemInit, and does not
   change afterwards. */
enum { MODE_UNDECIDED, MODE_NORMAL, MODE_DEBUG };
enum {
    TAG_CHAINS = 101,
    BLOCK_CHAINS = 10001,
    GUARD_PAIR_BYTES = 8,
    /* Header, area rounded up to 8, trailing guard pair. */
    DEBUG_OVERHEAD = ZL_MEM_DEBUG_HEADER + GUARD_PAIR_BYTES,
    DUMP_BYTES = 75,
    STRING_COLUMNS = 80
};
/* Serials wrap back to 1, so they stay positive and 0 can mean an unwatched block. */
#define SERIAL_WRAP 0x7FFFFFFFL

/* live is the number of requested bytes currently held under this tag; report lines are made from
   it. */
typedef struct TagRecord {
    char *name;
    long live;
    struct TagRecord *next;
} TagRecord;

/* raw is the system block, and the caller sees raw plus the header. size is the requested size,
   not the rounded one. */
typedef struct BlockRecord {
    unsigned char *raw;
    size_t size;
    TagRecord *tag;
    long serial;
    struct BlockRecord *next;
} BlockRecord;

/* The pattern written into guard areas and into freed blocks. */
static const uint32_t guardPair[2] = {ZL_MEM_GUARD_0, ZL_MEM_GUARD_1};

/* Process-wide and unlocked, like the rest of the library. */
static int mode = MODE_UNDECIDED;
static char *watchedTag;
static TagRecord **tagTable;
static BlockRecord **blockTable;
static long currentUsage;
static long maximumUsage;
static long watchSerial;

/* ZL_MEMDBG turns debugging on unless ZL_PURIFY is also set; ZL_MEMWATCH names one tag to trace.
   Later calls do nothing, because debug blocks carry a header that normal-mode frees would not
   expect. */
void zlMemInit(void)
{
    if (mode != MODE_UNDECIDED)
        return;
    int debug = getenv("ZL_MEMDBG") != NULL && getenv("ZL_PURIFY") == NULL;
    const char *watch = getenv("ZL_MEMWATCH");
    if (watch != NULL) {
        size_t size = strlen(watch) + 1;
        /* Bookkeeping uses the system allocator so it never shows up among the tracked blocks. */
        watchedTag = memcpy(zlSysMalloc(size), watch, size);
    }
    if (debug) {
        tagTable = zlSysCalloc(TAG_CHAINS, sizeof *tagTable);
        blockTable = zlSysCalloc(BLOCK_CHAINS, sizeof *blockTable);
    }
    mode = debug ? MODE_DEBUG : MODE_NORMAL;
}

/* Settles the mode at the first call; cheap afterwards. */
static int debugging(void)
{
    if (mode == MODE_UNDECIDED)
        zlMemInit();
    return mode == MODE_DEBUG;
}

int zlMemDebugging(void)
{
    return debugging();
}

/* A request no block can hold goes the way of any failed allocation. */
static ZL_NORETURN void noMemory(void)
{
    /* Calls zlOutOfMemory with rising attempt numbers; this function returns only by zlOutOfMemory
       not returning. */
    for (int attempt = 0;; ++attempt)
        zlOutOfMemory(attempt);
}

static size_t rawSizeFor(size_t size)
{
    /* The margin covers the rounding and the overhead, so the sum below cannot wrap. */
    if (size > SIZE_MAX - 2 * DEBUG_OVERHEAD)
        noMemory();
    return ((size + 7) & ~(size_t)7) + DEBUG_OVERHEAD;
}

static void fillGuards(unsigned char *raw, size_t bytes)
{
    /* Only whole pairs are written; a shorter tail is left unchanged. */
    for (size_t offset = 0; offset + GUARD_PAIR_BYTES <= bytes; offset += GUARD_PAIR_BYTES)
        memcpy(raw + offset, guardPair, GUARD_PAIR_BYTES);
}

/* memcmp copes with the unaligned trailer, which sits right after the unrounded size. */
static int guardIntact(const unsigned char *at)
{
    return memcmp(at, guardPair, GUARD_PAIR_BYTES) == 0;
}

static uint32_t wordAt(const unsigned char *at)
{
    uint32_t word;
    memcpy(&word, at, sizeof word);
    return word;
}

static unsigned char *areaOf(const BlockRecord *block)
{
    return block->raw + ZL_MEM_DEBUG_HEADER;
}

/* Allocations with a NULL tag are counted under "(unknown)". */
static const char *tagName(const char *tag)
{
    return tag != NULL ? tag : "(unknown)";
}

/* Tag records are created on first use and kept for the rest of the run. */
static TagRecord *findTag(const char *tag)
{
    const char *name = tagName(tag);
    TagRecord **chain = &tagTable[zlSymStHash(name) % TAG_CHAINS];
    for (TagRecord *record = *chain; record != NULL; record = record->next)
        if (strcmp(record->name, name) == 0)
            return record;
    /* Tag records outlive the blocks, so they keep names of their own. */
    size_t size = strlen(name) + 1;
    TagRecord *record = zlSysMalloc(sizeof *record);
    record->name = memcpy(zlSysMalloc(size), name, size);
    record->live = 0;
    record->next = *chain;
    *chain = record;
    return record;
}

static BlockRecord **blockChain(const unsigned char *raw)
{
    /* Chains by block address; the same address later finds the record again when the block is
       freed. */
    return &blockTable[(uintptr_t)raw % BLOCK_CHAINS];
}

static int watched(const char *name)
{
    return watchedTag != NULL && zlStrEq(watchedTag, name);
}

static long nextSerial(void)
{
    if (++watchSerial >= SERIAL_WRAP)
        watchSerial = 1;
    return watchSerial;
}

/* Returns 0 for an unwatched tag, which keeps such blocks out of the serial numbering. */
static long traceOperation(const char *operation, const char *tag, size_t size)
{
    if (!watched(tagName(tag)))
        return 0;
    long serial = nextSerial();
    zlErrPrintf("zlMemWATCH: %s, %d [%ld] bytes\n", operation, (int)size, serial);
    return serial;
}

static void *attachBlock(unsigned char *raw, size_t size, const char *tag, long serial)
{
    BlockRecord *block = zlSysMalloc(sizeof *block);
    block->raw = raw;
    block->size = size;
    block->tag = findTag(tag);
    block->serial = serial;
    block->tag->live += (long)size;
    BlockRecord **chain = blockChain(raw);
    block->next = *chain;
    *chain = block;
    currentUsage += (long)size;
    if (currentUsage > maximumUsage)
        maximumUsage = currentUsage;
    /* Both header pairs and the trailer pair right after the requested bytes are rewritten; a
       realloc relies on this to move the trailer to the new size. */
    fillGuards(raw, ZL_MEM_DEBUG_HEADER);
    fillGuards(areaOf(block) + size, GUARD_PAIR_BYTES);
    return areaOf(block);
}

static ZL_NORETURN void zlMemViolation(const BlockRecord *block)
{
    zlFatalHookOnce();
    const unsigned char *raw = block->raw;
    /* Of the two header pairs, show the damaged one nearest the area. */
    const unsigned char *header = guardIntact(raw + GUARD_PAIR_BYTES) && !guardIntact(raw)
                                      ? raw
                                      : raw + GUARD_PAIR_BYTES;
    const unsigned char *trailer = areaOf(block) + block->size;
    fprintf(stderr, "\nError:  memory violation for type %s, size=%ld:\n", block->tag->name,
            (long)block->size);
    fprintf(stderr, "    First 2 longs: %lx %lx should be %lx %lx\n", (unsigned long)wordAt(header),
            (unsigned long)wordAt(header + 4), (unsigned long)guardPair[0],
            (unsigned long)guardPair[1]);
    fprintf(stderr, "     Last 2 longs: %lx %lx should be %lx %lx\n", (unsigned long)wordAt(trailer),
            (unsigned long)wordAt(trailer + 4), (unsigned long)guardPair[0],
            (unsigned long)guardPair[1]);
    fputs("    Ascii dump of first 75 bytes:\n    ", stderr);
    /* Dumps at most 75 bytes of the area, fewer for smaller blocks. */
    size_t dump = block->size < DUMP_BYTES ? block->size : DUMP_BYTES;
    for (size_t i = 0; i < dump; ++i) {
        unsigned char c = areaOf(block)[i];
        fputc(isprint(c) ? c : '.', stderr);
    }
    zlFatal();
}

static void checkGuards(const BlockRecord *block)
{
    /* Checks the two header pairs and the trailer pair; any damage ends the process through
       zlMemViolation. */
    if (!guardIntact(block->raw) || !guardIntact(block->raw + GUARD_PAIR_BYTES) ||
        !guardIntact(areaOf(block) + block->size))
        zlMemViolation(block);
}

static ZL_NORETURN void unallocatedFree(const void *pointer)
{
    char text[64];
    /* Reached for pointers absent from the table, such as a second free or a pointer not handed
       out in debug mode. */
    snprintf(text, sizeof text, "Attempt to free unallocated space - %lX", (unsigned long)(uintptr_t)pointer);
    zlErrDeliver(0, zlErrNewText("zlMem", ZL_SEV_INTERNAL, text));
    zlFatal();
}

/* Takes a live block out of the tables after checking its guards; the
 * returned record is the caller's to free. */
static BlockRecord *detachBlock(void *pointer)
{
    /* Recovers the system block from the caller's pointer. The pointer-to-link walk lets the
       record be unlinked without a separate predecessor. */
    unsigned char *raw = (unsigned char *)pointer - ZL_MEM_DEBUG_HEADER;
    BlockRecord **link = blockChain(raw);
    while (*link != NULL && (*link)->raw != raw)
        link = &(*link)->next;
    BlockRecord *block = *link;
    if (block == NULL)
        unallocatedFree(pointer);
    /* Guards are checked before any count changes, so damage is reported with the block still
       recorded. */
    checkGuards(block);
    block->tag->live -= (long)block->size;
    currentUsage -= (long)block->size;
    *link = block->next;
    return block;
}

void *zlMemAlloc(size_t size, const char *tag)
{
    /* In normal mode nothing is recorded, so the tag is ignored. */
    if (!debugging())
        return zlSysMalloc(size);
    size_t rawSize = rawSizeFor(size);
    unsigned char *raw = zlSysMalloc(rawSize);
    /* The whole block, padding included, starts out as guard pattern. */
    fillGuards(raw, rawSize);
    long serial = traceOperation("malloc", tag, size);
    return attachBlock(raw, size, tag, serial);
}

void *zlMemCalloc(size_t count, size_t size, const char *tag)
{
    if (!debugging())
        return zlSysCalloc(count, size);
    /* Rejects a product of count and size that would wrap. */
    if (size != 0 && count > SIZE_MAX / size)
        noMemory();
    size_t total = count * size;
    /* The system calloc zeroes the area and the padding; only the guard areas are written
       afterwards. */
    unsigned char *raw = zlSysCalloc(1, rawSizeFor(total));
    long serial = traceOperation("calloc", tag, total);
    return attachBlock(raw, total, tag, serial);
}

void *zlMemRealloc(void *pointer, size_t size, const char *tag)
{
    /* A NULL pointer behaves as a fresh allocation under the new tag. */
    if (pointer == NULL)
        return zlMemAlloc(size, tag);
    if (!debugging())
        return zlSysRealloc(pointer, size);
    /* Detaching first checks the guards and removes the old size from the counts; the block is
       recorded again at its new size under the new tag. */
    BlockRecord *old = detachBlock(pointer);
    unsigned char *raw = zlSysRealloc(old->raw, rawSizeFor(size));
    const char *newName = tagName(tag);
    /* A new serial is drawn only when the new tag is watched. The old tag also gets a line when it
       differs and is watched, so both traces see the move. */
    long serial = watched(newName) ? nextSerial() : 0;
    const char *format = "zlMemWATCH: %s, %d [%ld] to %d [%ld] bytes\n";
    if (watched(newName))
        zlErrPrintf(format, "realloc", (int)old->size, old->serial, (int)size, serial);
    if (strcmp(old->tag->name, newName) != 0 && watched(old->tag->name))
        zlErrPrintf(format, "realloc", (int)old->size, old->serial, (int)size, serial);
    zlSysFree(old);
    return attachBlock(raw, size, tag, serial);
}

void zlMemFree(void *pointer)
{
    /* Freeing nothing is harmless in both modes. */
    if (pointer == NULL)
        return;
    if (!debugging()) {
        zlSysFree(pointer);
        return;
    }
    BlockRecord *block = detachBlock(pointer);
    if (watched(block->tag->name))
        zlErrPrintf("zlMemWATCH: %s, %d [%ld] bytes\n", "free", (int)block->size, block->serial);
    /* Overwrites the whole block with guard pattern, so a stale pointer later reads the pattern
       rather than old data. */
    fillGuards(block->raw, rawSizeFor(block->size));
    zlSysFree(block->raw);
    zlSysFree(block);
}

void *zlMemAllocSized(size_t size, const char *tag)
{
    /* Rounds up to a multiple of 8, with 0 becoming 8; 13 becomes 16. A rounding that wraps keeps
       the original size. */
    size_t rounded = size == 0 ? 8 : (size + 7) & ~(size_t)7;
    return zlMemAlloc(rounded < size ? size : rounded, tag);
}

void zlMemFreeSized(void *pointer, size_t size)
{
    (void)size;
    zlMemFree(pointer);
}

zlFreelist *zlFreelistNew(size_t elementSize, const char *name)
{
    zlFreelist *list = zlMemAlloc(sizeof *list, "zlFreelist");
    list->head = NULL;
    list->elementSize = elementSize;
    /* The list keeps its own copy of the name, which every element allocation uses as its tag. */
    list->name = zlStrDup(name);
    return list;
}

void *zlFreelistAlloc(zlFreelist *list)
{
    return zlMemAlloc(list->elementSize, list->name);
}

void zlFreelistFree(zlFreelist *list, void *element)
{
    (void)list;
    zlMemFree(element);
}

void zlFreelistDestroy(zlFreelist *list)
{
    zlStrFree(list->name);
    /* Frees whatever hangs off head through each element's first word; the alloc and free shown
       here never add to that chain. */
    while (list->head != NULL) {
        void *element = list->head;
        memcpy(&list->head, element, sizeof list->head);
        zlMemFree(element);
    }
    zlMemFree(list);
}

/* Elements go straight to zlMemFree, so there is no cached memory to disable. */
void zlMemFlDisable(void)
{
}

/* Nothing is cached, so there is nothing to release at shutdown. */
void zlMemFlShutdown(void)
{
}

void zlListPush(void *record, int unused, void **head)
{
    (void)unused;
    /* The old head goes into the record's first word, the layout zlFreelistDestroy walks. */
    memcpy(record, head, sizeof *head);
    *head = record;
}

void zlMemPrintLine(const char *line)
{
    /* puts adds the newline the printers' lines do not carry. */
    puts(line);
}

static zlLinePrinter printerOrStdout(zlLinePrinter printer)
{
    /* NULL or a null callback falls back to printing on stdout. */
    return printer == NULL || ZL_IS_NULL_CALLBACK(printer) ? zlMemPrintLine : printer;
}

typedef void (*BlockVisitor)(const BlockRecord *block, void *arg);

/* Visits the live blocks in table order. */
static void visitBlocks(BlockVisitor visitor, void *arg)
{
    for (int i = 0; i < BLOCK_CHAINS; ++i) {
        for (BlockRecord *block = blockTable[i], *next; block != NULL; block = next) {
            /* next is read before the visit, so a visitor that unlinks the block does not break
               the walk. */
            next = block->next;
            visitor(block, arg);
        }
    }
}

void zlMemReport(zlLinePrinter printer)
{
    if (!debugging())
        return;
    printer = printerOrStdout(printer);
    /* The summary is skipped when nothing was ever allocated; the watched list still follows. */
    if (maximumUsage >= 1 || currentUsage >= 1) {
        char line[256];
        snprintf(line, sizeof line, "Maximum memory usage=%ld, current memory usage=%ld", maximumUsage,
                 currentUsage);
        printer(line);
        for (int i = 0; i < TAG_CHAINS; ++i) {
            for (const TagRecord *tag = tagTable[i]; tag != NULL; tag = tag->next) {
                /* A tag with live bytes means currentUsage is at least that large, so the division
                   below cannot be by zero. */
                if (tag->live <= 0)
                    continue;
                int percent = (int)(tag->live * 100 / currentUsage);
                /* One star per percent once usage exceeds 100 bytes, else one per byte; 50 of 200
                   live bytes gives 25% and 25 stars. */
                long stars = currentUsage >= 101 ? percent : tag->live;
                int length = snprintf(line, sizeof line - 1, "%20s:%7ld (%2d%%) ", tag->name, tag->live,
                                      percent);
                /* snprintf reports the length it wanted, which can exceed the buffer, so the
                   length is clamped before stars are appended. */
                if (length > (int)sizeof line - 1)
                    length = (int)sizeof line - 1;
                for (; stars > 0 && length < (int)sizeof line - 1; --stars)
                    line[length++] = '*';
                line[length] = '\0';
                printer(line);
            }
        }
    }
    zlMemReportWatched(printer);
}

void zlMemReportStdout(void)
{
    zlMemReport(zlMemPrintLine);
}

typedef struct WatchedReport {
    zlLinePrinter printer;
    int listed;
} WatchedReport;

static void reportWatchedBlock(const BlockRecord *block, void *arg)
{
    WatchedReport *report = arg;
    if (!watched(block->tag->name))
        return;
    /* The heading is printed before the first unfreed watched block only. */
    if (report->listed++ == 0)
        report->printer("zlMemWATCH: unfreed");
    char line[32];
    snprintf(line, sizeof line, "[%ld]", block->serial);
    report->printer(line);
}

void zlMemReportWatched(zlLinePrinter printer)
{
    if (!debugging() || watchedTag == NULL)
        return;
    WatchedReport report = {printerOrStdout(printer), 0};
    visitBlocks(reportWatchedBlock, &report);
}

typedef struct StringReport {
    int listed;
    size_t column;
} StringReport;

static void reportString(const BlockRecord *block, void *arg)
{
    StringReport *report = arg;
    /* Only blocks tagged "zlString" are listed. */
    if (strcmp(block->tag->name, "zlString") != 0)
        return;
    if (report->listed++ == 0)
        fputs("\n\nUnfreed strings:\n", stdout);
    const char *text = (const char *)areaOf(block);
    /* Bounded by the block size, since a damaged or unfinished text may lack its terminator. */
    size_t length = strnlen(text, block->size);
    /* Starts a new line before a text that would reach 80 columns, unless the line is still empty. */
    if (report->column > 0 && report->column + length >= STRING_COLUMNS) {
        fputc('\n', stdout);
        report->column = 0;
    }
    printf("%.*s ", (int)length, text);
    report->column += length + 1;
}

void zlMemReportStrings(void)
{
    if (!debugging())
        return;
    StringReport report = {0, 0};
    visitBlocks(reportString, &report);
    if (report.listed > 0)
        fputc('\n', stdout);
}

static void checkBlock(const BlockRecord *block, void *arg)
{
    (void)arg;
    checkGuards(block);
}

void zlMemGuardCheck(void)
{
    /* Checks every live block; the first damaged one ends the process. */
    if (debugging())
        visitBlocks(checkBlock, NULL);
}

typedef struct TagVisit {
    const char *tag;
    zlMemVisitor visitor;
    void *arg;
} TagVisit;

static void visitTagged(const BlockRecord *block, void *arg)
{
    TagVisit *visit = arg;
    /* A NULL tag was turned into "(unknown)", so it matches blocks allocated without a tag. */
    if (strcmp(block->tag->name, visit->tag) == 0)
        visit->visitor(visit->arg, areaOf(block));
}

int zlMemVisitTag(const char *tag, zlMemVisitor visitor, void *arg)
{
    /* Returns 0 in normal mode, where no blocks are recorded; otherwise it returns 1 after the
       walk, even when no block matched. */
    if (!debugging())
        return 0;
    TagVisit visit = {tagName(tag), visitor, arg};
    visitBlocks(visitTagged, &visit);
    return 1;
}
