/* Pooled strings in size-classed slots, string buffers and static joins. */
#include "zllib/zlstring.h"

#include <stdarg.h>
#include <stdint.h>
#include <string.h>

#include "zllib/zlexit.h"
#include "zllib/zlmem.h"
#include "zllib/zlstr.h"
#include "zltoken.h"

/* Values of the prefix byte stored before every pool string: 0 marks a heap string, 1 the shared
   empty string, and larger values give the slot's size class. */
enum {
    PREFIX_LARGE = 0,
    PREFIX_EMPTY = 1,
    /* freeLists is indexed directly by size class, 0 to ZL_STR_MAX_SLOT. */
    SIZE_CLASSES = ZL_STR_MAX_SLOT + 1,
    LARGEST_POOLED = ZL_STR_MAX_SLOT - 1 /* characters plus NUL, without the prefix */
};

/* Slots are carved from space in order, with used as the next free offset; previous chains every
   block so that shutdown can free them all. */
typedef struct StrBlock {
    uint32_t used;
    char space[ZL_STR_BLOCK_SPACE];
    struct StrBlock *previous;
} StrBlock;

/* The shared empty string: prefix byte 1, then the terminator. */
static char emptyString[2] = {PREFIX_EMPTY, '\0'};

static int poolReady;
static int poolShutDown;
/* Ready and not shut down: the one test on every call. */
static int poolInUse;
/* One singly linked free list per size class; a freed slot holds the link to the next one in its
   first pointer-sized bytes. */
static char **freeLists;
static StrBlock *currentBlock;
/* Total bytes of all slots waiting on the free lists, reported by zlStrPoolGetStats. */
static long freeBytes;
static int blockCount;

/* memcpy because a slot lies at any byte offset in a block and may not be aligned for a pointer. */
static char *nextFree(const char *slot)
{
    char *next;
    memcpy(&next, slot, sizeof next);
    return next;
}

static void setNextFree(char *slot, char *next)
{
    memcpy(slot, &next, sizeof next);
}

/* Idempotent. After a shutdown it marks the pool ready but leaves it out of use, so allocation
   falls back to plain heap memory; the exit order of zlStrFree and zlStrBufFree is set in both
   cases. */
void zlStrPoolInit(void)
{
    if (poolReady)
        return;
    poolReady = 1;
    if (!poolShutDown) {
        freeLists = zlMemCalloc(SIZE_CLASSES, sizeof *freeLists, "zlStrFreeLst");
        /* carveSlot expects a current block, so the first one is made here. */
        zlStrBlockNew();
        poolInUse = 1;
    }
    zlOnExitSetOrder(ZL_ANY_FN(zlStrFree), 90);
    zlOnExitSetOrder(ZL_ANY_FN(zlStrBufFree), 90);
}

/* Frees every block at once, so any pooled string still held becomes invalid; later allocations
   and frees see poolShutDown and go straight to zlMemAlloc and zlMemFree. */
void zlStrPoolShutdown(void)
{
    if (poolShutDown)
        return;
    poolShutDown = 1;
    poolInUse = 0;
    zlMemFree(freeLists);
    freeLists = NULL;
    while (currentBlock != NULL) {
        StrBlock *previous = currentBlock->previous;
        zlMemFree(currentBlock);
        currentBlock = previous;
    }
    freeBytes = 0;
}

void zlStrBlockNew(void)
{
    StrBlock *block = zlMemAlloc(sizeof *block, "StrBlock");
    block->used = 0;
    block->previous = currentBlock;
    currentBlock = block;
    ++blockCount;
}

/* Pops a recycled slot of exactly this class, or returns NULL when that list is empty so the
   caller carves a new one. */
char *zlStrSlotAlloc(int sizeClass)
{
    char *slot = freeLists[sizeClass];
    if (slot != NULL) {
        freeLists[sizeClass] = nextFree(slot);
        freeBytes -= sizeClass;
    }
    return slot;
}

void zlStrSlotFree(int sizeClass, char *slot)
{
    setNextFree(slot, freeLists[sizeClass]);
    freeLists[sizeClass] = slot;
    freeBytes += sizeClass;
}

/* When the class does not fit in the rest of the block, the leftover goes on the free list of its
   own size if it can hold a slot, and a new block is started. The leftover is smaller than
   sizeClass, so it is always a valid list index. */
static char *carveSlot(int sizeClass)
{
    if (currentBlock->used + sizeClass > ZL_STR_BLOCK_SPACE) {
        int rest = ZL_STR_BLOCK_SPACE - (int)currentBlock->used;
        if (rest >= ZL_STR_MIN_SLOT)
            zlStrSlotFree(rest, currentBlock->space + currentBlock->used);
        zlStrBlockNew();
    }
    char *slot = currentBlock->space + currentBlock->used;
    currentBlock->used += sizeClass;
    return slot;
}

/* n counts bytes including the terminator. The result points one past a prefix byte that zlStrFree
   reads back: n = 5 needs a 6-byte slot (prefix plus five), raised to ZL_STR_MIN_SLOT if that is
   larger. */
zlString zlStrAlloc(size_t n)
{
    if (!poolInUse) {
        zlStrPoolInit();
        if (poolShutDown)
            return zlMemAlloc(n, "zlString");
    }
    if (n > LARGEST_POOLED) {
        /* n + 1 leaves room for the PREFIX_LARGE byte before the text. */
        char *block = zlMemAlloc(n + 1, "zlStringLarge");
        block[0] = PREFIX_LARGE;
        return block + 1;
    }
    /* 0 or 1 bytes can only hold the empty string, so all such requests share emptyString and
       zlStrFree ignores it; nothing may be written past its terminator. */
    if (n <= 1)
        return emptyString + 1;
    int sizeClass = (int)n + 1 < ZL_STR_MIN_SLOT ? ZL_STR_MIN_SLOT : (int)n + 1;
    char *slot = zlStrSlotAlloc(sizeClass);
    if (slot == NULL)
        slot = carveSlot(sizeClass);
    slot[0] = (char)sizeClass;
    return slot + 1;
}

/* Dispatches on the prefix byte before the string: the empty string is left alone, heap strings
   are freed from their real start, and slots go back on the list of their size class. Only strings
   from zlStrAlloc may be passed. */
void zlStrFree(zlString s)
{
    if (!poolInUse) {
        zlStrPoolInit();
        if (poolShutDown) {
            zlMemFree(s);
            return;
        }
    }
    if (s == NULL)
        return;
    unsigned char prefix = (unsigned char)s[-1];
    if (prefix == PREFIX_EMPTY)
        return;
    if (prefix == PREFIX_LARGE)
        zlMemFree(s - 1);
    else
        zlStrSlotFree(prefix, s - 1);
}

void zlStrPoolGetStats(zlStrPoolStats *stats)
{
    /* blockUsed covers only the current block, not earlier ones. */
    stats->blockUsed = currentBlock == NULL ? 0 : (int)currentBlock->used;
    stats->freeBytes = freeBytes;
    stats->blocks = blockCount;
}

/* Copies length bytes and adds its own terminator, so text need not end at length. */
static zlString copyOf(const char *text, size_t length)
{
    zlString copy = zlStrAlloc(length + 1);
    memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

zlString zlStrDup(const char *text)
{
    return text == NULL ? NULL : copyOf(text, strlen(text));
}

zlString zlStrCat(const char *a, const char *b)
{
    /* Neither argument may be NULL; b's terminator is copied along with it. */
    size_t lengthA = strlen(a);
    size_t lengthB = strlen(b);
    zlString joined = zlStrAlloc(lengthA + lengthB + 1);
    memcpy(joined, a, lengthA);
    memcpy(joined + lengthA, b, lengthB + 1);
    return joined;
}

/* Trims into a new pool string and leaves text untouched: "  ab \n" gives "ab". */
zlString zlStrDupTrim(const char *text)
{
    if (text == NULL)
        return NULL;
    const char *start = zlStrSkipSpace(text);
    size_t length = strlen(start);
    while (length > 0 && zlStrInSet(" \t\n\v\f\r", start[length - 1]))
        --length;
    return copyOf(start, length);
}

int zlStrMatchNoCase(const char *pattern, const char *text)
{
    if (pattern == NULL || text == NULL)
        return pattern == text;
    /* Both sides are upper-cased copies, so only ASCII letters match regardless of case, and '*'
       and '?' keep their meaning. */
    zlString upperPattern = zlStrUpper(zlStrDup(pattern));
    zlString upperText = zlStrUpper(zlStrDup(text));
    int matched = zlStrMatch(upperPattern, upperText);
    zlStrFree(upperPattern);
    zlStrFree(upperText);
    return matched;
}

/* capacity counts characters, and the text gets one more byte for the terminator; a negative
   capacity becomes 0. */
zlStrBuf *zlStrBufNew(int capacity)
{
    if (capacity < 0)
        capacity = 0;
    zlStrBuf *buffer = zlMemAllocSized(sizeof *buffer, "zlStrBuf");
    buffer->capacity = capacity;
    buffer->length = 0;
    buffer->text = zlStrAlloc((size_t)capacity + 1);
    buffer->text[0] = '\0';
    return buffer;
}

void zlStrBufFree(zlStrBuf *buffer)
{
    if (buffer == NULL)
        return;
    zlStrFree(buffer->text);
    zlMemFreeSized(buffer, sizeof *buffer);
}

char *zlStrBufText(const zlStrBuf *buffer)
{
    return buffer->text;
}

void zlStrBufClear(zlStrBuf *buffer)
{
    buffer->length = 0;
    buffer->text[0] = '\0';
}

/* Removes n characters from the end rather than cutting to length n: "hello" with n = 2 becomes
   "hel". n at or past the length empties the buffer, and n <= 0 does nothing. */
void zlStrBufTruncate(zlStrBuf *buffer, int n)
{
    if (n <= 0)
        return;
    buffer->length = n >= buffer->length ? 0 : buffer->length - n;
    buffer->text[buffer->length] = '\0';
}

/* Sets capacity to twice the needed length so later appends rarely reallocate: needing 300 gives
   capacity 600 and a 601-byte string. The old text moves over with its terminator. */
void zlStrBufGrow(zlStrBuf *buffer, int needed)
{
    buffer->capacity = 2 * needed;
    zlString text = zlStrAlloc((size_t)buffer->capacity + 1);
    memcpy(text, buffer->text, (size_t)buffer->length + 1);
    zlStrFree(buffer->text);
    buffer->text = text;
}

static void appendBytes(zlStrBuf *buffer, const char *text, int n)
{
    /* length + n is the length after the append; the byte past capacity stays reserved for the
       terminator. */
    if (buffer->length + n > buffer->capacity)
        zlStrBufGrow(buffer, buffer->length + n);
    memcpy(buffer->text + buffer->length, text, (size_t)n);
    buffer->length += n;
    buffer->text[buffer->length] = '\0';
}

void zlStrBufAppend(zlStrBuf *buffer, const char *text)
{
    appendBytes(buffer, text, (int)strlen(text));
}

void zlStrBufAppendN(zlStrBuf *buffer, const char *text, int n)
{
    /* Appends at most n characters and stops early at a terminator in text. */
    if (n > 0)
        appendBytes(buffer, text, (int)strnlen(text, (size_t)n));
}

void zlStrBufAppendChar(zlStrBuf *buffer, int c)
{
    char character = (char)c;
    appendBytes(buffer, &character, 1);
}

/* Takes strings ending with a NULL pointer, passed as (char *)NULL. The first pass adds up their
   lengths so the buffer grows at most once, the second pass appends them, and the new length is
   returned. */
int zlStrBufAppendList(zlStrBuf *buffer, ...)
{
    va_list args;
    va_start(args, buffer);
    int total = buffer->length;
    for (const char *text = va_arg(args, const char *); text != NULL; text = va_arg(args, const char *))
        total += (int)strlen(text);
    va_end(args);
    if (total > buffer->capacity)
        zlStrBufGrow(buffer, total);
    va_start(args, buffer);
    for (const char *text = va_arg(args, const char *); text != NULL; text = va_arg(args, const char *))
        zlStrBufAppend(buffer, text);
    va_end(args);
    return buffer->length;
}

/* Creates the buffer on first use and registers its release with the exit sequence. */
static zlStrBuf *joinBuffer(zlStrBuf **buffer)
{
    if (*buffer == NULL) {
        *buffer = zlStrBufNew(256);
        zlOnExit((zlExitFn)ZL_ANY_FN(zlStrBufFree), *buffer);
    }
    return *buffer;
}

/* Returns a shared result that stays valid until the next call; NULL parts are skipped. Joining in
   one buffer and then copying into the other lets a or b be the previous result without being
   overwritten while it is read. */
const char *zlStrJoinStatic(const char *a, const char *b)
{
    static zlStrBuf *first;
    static zlStrBuf *second;
    zlStrBuf *joined = joinBuffer(&first);
    zlStrBuf *result = joinBuffer(&second);
    zlStrBufClear(joined);
    if (a != NULL)
        zlStrBufAppend(joined, a);
    if (b != NULL)
        zlStrBufAppend(joined, b);
    zlStrBufClear(result);
    zlStrBufAppend(result, joined->text);
    return result->text;
}

static void emitToBuffer(void *sink, char c)
{
    zlStrBufAppendChar(sink, c);
}

/* Buffer form of zlStrToken with no length limit: the buffer is cleared, the token appended, and
   the position of the delimiter after it returned. */
char *zlStrBufToken(const char *text, zlStrBuf *buffer, const char *delimiters)
{
    if (buffer != NULL)
        zlStrBufClear(buffer);
    if (text == NULL || *text == '\0')
        return NULL;
    while (zlStrInSet(delimiters, *text))
        ++text;
    if (*text == '\0')
        return NULL;
    const char *end = text;
    while (*end != '\0' && !zlStrInSet(delimiters, *end))
        ++end;
    appendBytes(buffer, text, (int)(end - text));
    return (char *)end;
}

/* Quoted-token rules with backslash escapes, as in zlStrTokenQuoted, growing into buffer; NULL or
   empty text returns NULL. */
char *zlStrBufTokenQuoted(const char *text, zlStrBuf *buffer, const char *delimiters)
{
    if (buffer != NULL)
        zlStrBufClear(buffer);
    if (text == NULL || *text == '\0')
        return NULL;
    return (char *)zlStrScanQuoted(text, delimiters, 1, emitToBuffer, buffer);
}

/* With ZL_QUOTE_ESCAPE the text is wrapped in quotes when it is empty or holds a special
   character, and quotes and backslashes get a backslash; with ZL_QUOTE_DOLLAR each '$' is doubled.
   E.g. escaping with special " " turns a "b into "a \"b" including the outer quotes. */
void zlStrBufQuote(const char *text, zlStrBuf *buffer, int flags, const char *special)
{
    if (text == NULL)
        text = "";
    int quote = (flags & ZL_QUOTE_ESCAPE) && (text[0] == '\0' || zlStrPBrk(text, special) != NULL);
    if (quote)
        zlStrBufAppendChar(buffer, '"');
    for (const char *p = text; *p != '\0'; ++p) {
        if ((flags & ZL_QUOTE_ESCAPE) && (*p == '"' || *p == '\\'))
            zlStrBufAppendChar(buffer, '\\');
        else if ((flags & ZL_QUOTE_DOLLAR) && *p == '$')
            zlStrBufAppendChar(buffer, '$');
        zlStrBufAppendChar(buffer, *p);
    }
    if (quote)
        zlStrBufAppendChar(buffer, '"');
}
