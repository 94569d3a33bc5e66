/* Message catalogues: opening and sharing by name, the identity and
 * version check, reading texts through the cache, formatting them, and the
 * location texts. */
#include "zllib/zlmsg.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zlmsgcache.h"
#include "zlstatic.h"
#include "zllib/zlerrdlv.h"
#include "zllib/zlexc.h"
#include "zllib/zlexit.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsgcmp.h"
#include "zllib/zlpath.h"
#include "zllib/zlsprintf.h"
#include "zllib/zlstr.h"
#include "zllib/zlwdir.h"

/* Loads binary message catalogues, shares each one by name with a reference count, and turns
   numbered entries into texts, formatted texts and location strings. zlMsgFileOpen loads a file
   through loadCatalogue/readCatalogue, links it into the catalogues list and checks its identity
   and version bounds. zlMsgText looks a number up in the shared text cache first; on a miss it
   binary-searches the index, reads the text from the file and usually keeps it in a cache slot.
   The Generate, Expand and Snprintf routines format a text and pass it to a sink, and the Loc
   routines all write into one static location buffer. */
enum {
    /* Message numbers in the library's own catalogue; raiseNumbered looks them up, and the fixed
       texts print them when that catalogue cannot be used. */
    MSG_NULL_NAME = 1001,
    MSG_NO_FILE_NAME = 1002,
    MSG_NOT_FOUND = 1003,
    MSG_CANNOT_OPEN = 1004,
    MSG_BAD_HEADER = 1005,
    MSG_SHORT_INDEX = 1006,
    MSG_WRONG_VERSION = 1007,
    MSG_NOT_OPEN = 1020,
    MSG_NO_MESSAGE = 1021,
    MSG_SEEK = 1022,
    MSG_SHORT_TEXT = 1023,
    LOCATION_SIZE = 512,
    LARGEST_CACHED = 64 * 1024, /* longer texts are not kept in the cache */
    EXPANSION_STEP = 256,
    /* Order given to zlOnExitSetOrder for closeAll, the same value the text cache uses for its own
       exit handlers. */
    CLOSE_ORDER = 85
};

static const char OWN_NAME[] = "zllib";
static const char OPEN_TAG[] = "zlMsgFileOpen";
/* The last two %s extend the file name: own-catalogue failures pass "." and the extension, and the
   debug path in zlMsgText passes the full path and two empty strings. */
static const char FIXED_NO_MESSAGE[] = "ZLLIB Error %d: Can't find message #%d in message file %s%s%s!\n";

/* Doubly linked through next and previous, and each new catalogue goes at the head. */
static zlMsgFile *catalogues; /* newest first */
/* Handles returned by zlMsgZllib and zlMsgZslib; zlMsgFileClose clears them so the next call to
   the getter opens the catalogue again. */
static zlMsgFile *ownCatalogue, *zslibCatalogue;
static int started;
/* Set from ZL_MSGFILEDBG; when set, a missing number yields a text instead of a raise. */
static int debugMissing;
/* Shared by every zlMsgLoc routine, so each call overwrites the text returned by the one before. */
static char location[LOCATION_SIZE];
static zlStaticBuf expansion;

static int isOwnName(const char *name)
{
    return name != NULL && strcmp(name, OWN_NAME) == 0;
}

/* The library never asks a broken catalogue of its own to describe itself:
 * a fixed Fatal text stands in for the numbered message. */
static ZL_NORETURN void raiseFixed(uint32_t mask, const char *format, ...) ZL_PRINTF(2, 3);
/* Formats with zlVsprintfStatic and raises a Fatal error under the library's own name without
   touching any catalogue. */
static void raiseFixed(uint32_t mask, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const char *text = zlVsprintfStatic(format, args);
    va_end(args);
    zlRaise(mask, zlErrNewText(OWN_NAME, ZL_SEV_FATAL, text));
}

/* Builds the error from the library's own message number; zlMsgZllib may open that catalogue while
   doing so. */
static ZL_NORETURN void raiseNumbered(uint32_t mask, const char *routine, int number, ...)
{
    va_list args;
    va_start(args, number);
    errorObject *error = zlErrBuildVa(zlMsgLocRoutine(routine), zlMsgZllib(), number, args);
    va_end(args);
    zlRaise(mask, error);
}

/* ---- Loading ---- */

static void freeData(zlMsgFileData *data)
{
    /* Also handles the partly filled data that loadCatalogue leaves when reading fails, where the
       index or header may not be set yet. */
    if (data->file != NULL)
        zlDufsBFclose(data->file);
    zlStrFree(data->path);
    zlMemFree(data->index);
    zlMemFree(data->header);
    zlMemFree(data);
}

/* Entries must ascend strictly and point at a text of at least its NUL:
 * the binary search and the reads rely on both. */
static int indexIsSound(const zlMsgIndexEntry *index, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        if (index[i].length < 1 || index[i].offset < 0)
            return 0;
        if (i > 0 && index[i].number <= index[i - 1].number)
            return 0;
    }
    return 1;
}

/* Whether the file holds length bytes from offset on. Lengths and offsets
 * are checked before anything is allocated for them, so a crafted index
 * costs no memory. */
static int fileHolds(const zlMsgFileData *data, long long offset, long long length)
{
    /* For example, a 1000-byte file holds 24 bytes at offset 976 but not 25 bytes there. */
    return offset >= 0 && length >= 0 && offset + length <= data->size;
}

/* 0 when loaded, otherwise the message number of the failure. */
static int readCatalogue(zlMsgFileData *data)
{
    /* The header is allocated first so that freeData can release it on any later failure. */
    data->header = zlMemAlloc(ZL_MSGCAT_HEADER_WORDS * sizeof *data->header, OPEN_TAG);
    /* The file size is measured once here, and fileHolds compares every index and text range
       against it. */
    if (zlDufsBFseek(data->file, 0, SEEK_END) != 0 || (data->size = zlDufsBFtell(data->file)) < 0 ||
        zlDufsBFseek(data->file, 0, SEEK_SET) != 0)
        return MSG_BAD_HEADER;
    if (zlDufsBRead(data->file, data->header, ZL_MSGCAT_HEADER_WORDS, ZL_DUFSB_LONG, 1) != ZL_MSGCAT_HEADER_WORDS ||
        data->header[ZL_MSGCAT_WORD_MAGIC] != ZL_MSGCAT_MAGIC)
        return MSG_BAD_HEADER;
    /* At the index offset there is one count word followed by three words for each entry. */
    int32_t indexOffset = data->header[ZL_MSGCAT_WORD_INDEX];
    if (indexOffset < 0 || zlDufsBFseek(data->file, indexOffset, SEEK_SET) != 0 ||
        zlDufsBRead(data->file, &data->count, 1, ZL_DUFSB_LONG, 1) != 1 || data->count < 0 ||
        data->count > ZL_MSGCAT_MAX_COUNT)
        return MSG_BAD_HEADER;
    size_t words = 3 * (size_t)data->count;
    /* The 4 skips the count word. With 10 entries, 120 bytes must lie in the file after it before
       any index memory is allocated. */
    if (!fileHolds(data, (long long)indexOffset + 4, (long long)(words * sizeof(int32_t))))
        return MSG_SHORT_INDEX;
    /* An empty catalogue still gets a 1-byte index rather than a zero-size request. */
    data->index = zlMemAlloc(data->count == 0 ? 1 : (size_t)data->count * sizeof *data->index, OPEN_TAG);
    if (zlDufsBRead(data->file, data->index, words, ZL_DUFSB_LONG, 1) != words)
        return MSG_SHORT_INDEX;
    if (!indexIsSound(data->index, data->count))
        return MSG_BAD_HEADER;
    /* The longest text length is recorded for the data block. */
    data->longest = 0;
    for (int32_t i = 0; i < data->count; ++i)
        if (data->index[i].length > data->longest)
            data->longest = data->index[i].length;
    return 0;
}

static ZL_NORETURN void loadFailure(const char *name, int number, const char *argument,
                                    const char *second)
{
    /* A numbered message would need the very catalogue that failed to load, so the library's own
       name gets the fixed text. */
    if (isOwnName(name))
        raiseFixed(ZL_EXC_POSTCONDITION, "ZLLIB Error %d: Can't open message file %s.%s!\n", number, OWN_NAME,
                   ZL_MSGCAT_EXTENSION);
    raiseNumbered(ZL_EXC_POSTCONDITION, OPEN_TAG, number, argument, second);
}

static zlMsgFileData *loadCatalogue(const char *name)
{
    char fileName[ZL_PATH_SIZE];
    char found[ZL_PATH_SIZE];
    if (zlPathMake(fileName, NULL, NULL, name, ZL_MSGCAT_EXTENSION) != ZL_PATH_OK)
        loadFailure(name, MSG_NO_FILE_NAME, name, ZL_MSGCAT_EXTENSION);
    /* found receives the path located for the built file name; that path is opened and kept for
       messages. */
    if (zlWdirFind(fileName, found) != ZL_PATH_OK)
        loadFailure(name, MSG_NOT_FOUND, fileName, NULL);
    zlDufsB *file = zlDufsBFopen(found, "r");
    if (file == NULL)
        loadFailure(name, MSG_CANNOT_OPEN, found, NULL);
    zlMsgFileData *data = zlMemCalloc(1, sizeof *data, OPEN_TAG);
    data->file = file;
    /* The path is stored before reading so that every failure below can name the file. */
    data->path = zlStrDup(found);
    /* The typed reads raise on a value too wide for this machine. */
    volatile int failure = 0;
    zlExcBlock block;
    ZL_TRY(block, ZL_EXC_ALL) {
        failure = readCatalogue(data);
    } ZL_CATCH(block) {
        freeData(data);
        zlExcReraise();
    } ZL_END_TRY(block);
    /* A failure number reported by readCatalogue is raised only after the data is freed, because
       loadFailure does not return. */
    if (failure != 0) {
        freeData(data);
        loadFailure(name, failure, found, NULL);
    }
    return data;
}

/* ---- The identity and version check ---- */

/* The record's text (library name or version text) in a new string, or
 * NULL when the catalogue has none or it cannot be read. */
static zlString identityText(const zlMsgFileData *data, int word)
{
    /* An offset below 1 would point into the header itself, so it means the catalogue has no such
       record. */
    int32_t offset = data->header[word];
    int16_t length;
    if (offset < 1 || zlDufsBFseek(data->file, offset, SEEK_SET) != 0 ||
        zlDufsBRead(data->file, &length, 1, ZL_DUFSB_SHORT, 1) != 1 || length < 1)
        return NULL;
    zlString text = zlStrAlloc((size_t)length);
    if (zlDufsBRead(data->file, text, (size_t)length, ZL_DUFSB_RAW, 0) != (size_t)length) {
        zlStrFree(text);
        return NULL;
    }
    /* The stored length counts the terminator, and it is forced here so a damaged record still
       ends. */
    text[length - 1] = '\0';
    return text;
}

static int identityMatches(const zlMsgFileData *data, int word, const char *expected)
{
    /* A NULL expectation from the caller means that record is not checked. */
    if (expected == NULL)
        return 1;
    zlString text = identityText(data, word);
    int matches = text != NULL && strcmp(text, expected) == 0;
    zlStrFree(text);
    return matches;
}

/* -1, 0 or 1 as a is below, equal to or above b. */
static int compareVersions(const int a[3], const int b[3])
{
    for (int i = 0; i < 3; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

/* The file's version must lie between the bounds, compared as versions
 * (5.1.0 is above 5.0.3). */
static int versionFits(const zlMsgFileData *data, const char *minimum, const char *maximum)
{
    /* The file's version is taken from three header words, major, minor and patch. */
    const int own[3] = {data->header[ZL_MSGCAT_WORD_MAJOR], data->header[ZL_MSGCAT_WORD_MINOR],
                        data->header[ZL_MSGCAT_WORD_PATCH]};
    if (minimum != NULL) {
        int lower[3];
        zlMsgParseVersion(minimum, &lower[0], &lower[1], &lower[2]);
        /* A negative part in the parsed bound is filled in. A missing lower major takes the file's
           own major, and missing minor or patch become 0. For a file at 5.2.1, a minimum of 5.3
           with no patch becomes 5.3.0 and fails. */
        if (lower[0] < 0)
            lower[0] = own[0];
        for (int i = 1; i < 3; ++i)
            if (lower[i] < 0)
                lower[i] = 0;
        if (compareVersions(own, lower) < 0)
            return 0;
    }
    if (maximum != NULL) {
        int upper[3];
        zlMsgParseVersion(maximum, &upper[0], &upper[1], &upper[2]);
        /* Every missing upper part takes the file's own value, so a maximum of 5 alone becomes
           5.2.1 for that file and passes. */
        for (int i = 0; i < 3; ++i)
            if (upper[i] < 0)
                upper[i] = own[i];
        if (compareVersions(own, upper) > 0)
            return 0;
    }
    return 1;
}

static void checkCatalogue(zlMsgFile *catalogue, const char *library, const char *version,
                           const char *minimum, const char *maximum)
{
    const zlMsgFileData *data = catalogue->file;
    if (identityMatches(data, ZL_MSGCAT_WORD_LIBRARY, library) &&
        identityMatches(data, ZL_MSGCAT_WORD_VERSION_TEXT, version) && versionFits(data, minimum, maximum))
        return;
    const char *path = data != NULL ? data->path : NULL;
    /* With ZL_MSGNOVERSION set, a failed check only logs a warning and the catalogue stays usable. */
    if (getenv("ZL_MSGNOVERSION") != NULL) {
        zlErrReportAt(path != NULL ? zlMsgLocFile(path) : NULL, OWN_NAME, ZL_SEV_WARNING,
                      "Message file failed versioning check.");
        return;
    }
    /* The library's own catalogue gets a fixed text, since describing its failure would need a
       catalogue that just failed the check. */
    if (isOwnName(catalogue->name))
        raiseFixed(ZL_EXC_POSTCONDITION, "Trying to use wrong version of message file %s.%s!\n", OWN_NAME,
                   ZL_MSGCAT_EXTENSION);
    raiseNumbered(ZL_EXC_POSTCONDITION, OPEN_TAG, MSG_WRONG_VERSION, path);
}

/* ---- Opening and closing ---- */

static void closeAll(void)
{
    /* Forcing refs to 1 makes each close free the head catalogue whatever its share count, so the
       loop ends when the list is empty. */
    while (catalogues != NULL) {
        catalogues->refs = 1;
        zlMsgFileClose(catalogues);
    }
    ownCatalogue = zslibCatalogue = NULL;
}

static void startOnce(void)
{
    /* Runs on the first open only, registering the exit handler and reading ZL_MSGFILEDBG once. */
    if (started)
        return;
    started = 1;
    zlOnExitNoArg(closeAll);
    zlOnExitSetOrder(ZL_ANY_FN(closeAll), CLOSE_ORDER);
    debugMissing = getenv("ZL_MSGFILEDBG") != NULL;
}

static zlMsgFile *findOpen(const char *name)
{
    for (zlMsgFile *catalogue = catalogues; catalogue != NULL; catalogue = catalogue->next)
        if (strcmp(catalogue->name, name) == 0)
            return catalogue;
    return NULL;
}

static int isOpen(const zlMsgFile *handle)
{
    /* Compares pointers only, so a handle that has already been freed or was never opened is
       treated as not open. */
    for (const zlMsgFile *catalogue = catalogues; catalogue != NULL; catalogue = catalogue->next)
        if (catalogue == handle)
            return 1;
    return 0;
}

zlMsgFile *zlMsgFileOpen(const char *name, const char *library, const char *version,
                         const char *minimum, const char *maximum)
{
    startOnce();
    /* A NULL name is raised as a precondition through the library's own catalogue. */
    if (name == NULL)
        zlRaiseMsg(ZL_EXC_PRECONDITION, zlMsgLocRoutine(OPEN_TAG), zlMsgZllib(), MSG_NULL_NAME,
                   ZL_MSGCAT_EXTENSION);
    zlMsgFile *shared = findOpen(name);
    if (shared != NULL) {
        /* A shared catalogue is checked against this caller's bounds before refs grows, so a
           failed check leaves the count unchanged. */
        checkCatalogue(shared, library, version, minimum, maximum);
        ++shared->refs;
        return shared;
    }
    zlMsgFileData *data = loadCatalogue(name);
    zlMsgFile *catalogue = zlMemCalloc(1, sizeof *catalogue, OPEN_TAG);
    catalogue->file = data;
    catalogue->name = zlStrDup(name);
    catalogue->library = zlStrDup(library);
    catalogue->version = zlStrDup(version);
    catalogue->minimum = zlStrDup(minimum);
    catalogue->maximum = zlStrDup(maximum);
    catalogue->refs = 1;
    /* The new catalogue is linked before the check so that zlMsgFileClose in the handler below
       finds it and frees everything. */
    catalogue->next = catalogues;
    if (catalogues != NULL)
        catalogues->previous = catalogue;
    catalogues = catalogue;

    zlMsgFile *volatile opened = catalogue;
    zlExcBlock block;
    ZL_TRY(block, ZL_EXC_ALL) {
        checkCatalogue(opened, library, version, minimum, maximum);
    } ZL_CATCH(block) {
        /* refs is still 1 here, so this close unlinks and frees the new catalogue before the
           exception goes on. */
        zlMsgFileClose(opened);
        zlExcReraise();
    } ZL_END_TRY(block);
    return opened;
}

void zlMsgFileClose(zlMsgFile *catalogue)
{
    /* Closing an unknown handle, or one still shared, only returns; the catalogue is freed when
       the last holder closes it. */
    if (!isOpen(catalogue) || --catalogue->refs > 0)
        return;
    if (catalogue->previous != NULL)
        catalogue->previous->next = catalogue->next;
    else
        catalogues = catalogue->next;
    if (catalogue->next != NULL)
        catalogue->next->previous = catalogue->previous;
    if (catalogue == ownCatalogue)
        ownCatalogue = NULL;
    if (catalogue == zslibCatalogue)
        zslibCatalogue = NULL;
    /* Cache entries match by catalogue pointer, so they are cleared here; otherwise a later
       catalogue allocated at the same address would be handed these texts. */
    zlMsgCacheForgetCatalogue(catalogue);
    freeData(catalogue->file);
    zlStrFree(catalogue->name);
    zlStrFree(catalogue->library);
    zlStrFree(catalogue->version);
    zlStrFree(catalogue->minimum);
    zlStrFree(catalogue->maximum);
    zlMemFree(catalogue);
}

static void checkHandle(zlMsgFile *catalogue, const char *routine)
{
    if (isOpen(catalogue))
        return;
    /* A stale handle to the library's own catalogue gets the fixed text instead of a lookup in
       that catalogue. */
    if (catalogue != NULL && catalogue == ownCatalogue)
        raiseFixed(ZL_EXC_PRECONDITION, "ZLLIB Error %d: Can't access message file %s%s%s!\n", MSG_NOT_OPEN,
                   OWN_NAME, ".", ZL_MSGCAT_EXTENSION);
    raiseNumbered(ZL_EXC_PRECONDITION, routine, MSG_NOT_OPEN);
}

const char *zlMsgGetFilename(zlMsgFile *catalogue)
{
    checkHandle(catalogue, "zlMsgGetFilename");
    return catalogue->name;
}

/* ---- Texts ---- */

static const zlMsgIndexEntry *findEntry(const zlMsgFileData *data, int number)
{
    /* The search depends on the strictly ascending numbers that indexIsSound checked at load time. */
    int32_t low = 0, high = data->count - 1;
    while (low <= high) {
        int32_t middle = low + (high - low) / 2;
        if (data->index[middle].number == number)
            return &data->index[middle];
        if (data->index[middle].number < number)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return NULL;
}

static ZL_NORETURN void textFailure(const zlMsgFile *catalogue, int code, int number)
{
    /* Own-catalogue failures use the fixed text so that reporting a missing text does not ask the
       same catalogue for another one. */
    if (isOwnName(catalogue->name))
        raiseFixed(ZL_EXC_POSTCONDITION, FIXED_NO_MESSAGE, code, number, OWN_NAME, ".", ZL_MSGCAT_EXTENSION);
    raiseNumbered(ZL_EXC_POSTCONDITION, "zlMsgText", code, number, catalogue->file->path);
}

/* Reads the entry's text at the current position; a damaged file must not
 * leave a text without its end. */
static int readText(const zlMsgFileData *data, const zlMsgIndexEntry *entry, char *text)
{
    /* The read starts at the file position that zlMsgText has just seeked to. */
    if (zlDufsBRead(data->file, text, (size_t)entry->length, ZL_DUFSB_RAW, 0) != (size_t)entry->length)
        return 0;
    text[entry->length - 1] = '\0';
    return 1;
}

/* A text too long to keep: read for this call only. */
static int uncachedText(const zlMsgFile *catalogue, const zlMsgIndexEntry *entry, zlMsgSink sink, void *arg)
{
    /* The buffer is freed before textFailure raises, and again after the sink returns. */
    char *text = zlMemAlloc((size_t)entry->length, "zlMsgText");
    if (!readText(catalogue->file, entry, text)) {
        zlMemFree(text);
        textFailure(catalogue, MSG_SHORT_TEXT, entry->number);
    }
    int result = sink(arg, text);
    zlMemFree(text);
    return result;
}

int zlMsgText(zlMsgFile *catalogue, int number, zlMsgSink sink, void *arg)
{
    checkHandle(catalogue, "zlMsgText");
    /* A cache hit also makes that entry the newest, and the sink's return value is passed back
       unchanged. */
    const char *cached = zlMsgCacheFind(catalogue, number);
    if (cached != NULL)
        return sink(arg, cached);
    zlMsgFileData *data = catalogue->file;
    const zlMsgIndexEntry *entry = findEntry(data, number);
    if (entry == NULL) {
        /* In debug mode the missing number is described through the sink and returned as if it
           were the text. */
        if (debugMissing)
            return sink(arg, zlSprintfStatic(FIXED_NO_MESSAGE, MSG_NO_MESSAGE, number, data->path, "", ""));
        textFailure(catalogue, MSG_NO_MESSAGE, number);
    }
    if (zlDufsBFseek(data->file, entry->offset, SEEK_SET) != 0)
        textFailure(catalogue, MSG_SEEK, number);
    /* The range is checked against the file size before any buffer of entry->length bytes is
       taken. */
    if (!fileHolds(data, entry->offset, entry->length))
        textFailure(catalogue, MSG_SHORT_TEXT, number);
    /* Texts longer than 64 KiB are always read into a temporary buffer and never cached. */
    if (entry->length > LARGEST_CACHED)
        return uncachedText(catalogue, entry, sink, arg);
    /* Taking a slot may evict the oldest cached text. */
    zlMsgCacheEntry *slot = zlMsgCacheTake(catalogue, number, (size_t)entry->length);
    if (!readText(data, entry, slot->text)) {
        /* The slot is already linked under this number, so it is disowned here; a partly read text
           can then never be found later. */
        zlMsgCacheForget(slot);
        textFailure(catalogue, MSG_SHORT_TEXT, number);
    }
    return sink(arg, slot->text);
}

/* Stores a new copy of the text in the zlString that arg points to; the caller frees it. Always
   returns 0. */
int zlMsgSinkDup(void *arg, const char *text)
{
    *(zlString *)arg = zlStrDup(text);
    return 0;
}

int zlMsgSinkBuffer(void *arg, const char *text)
{
    zlMsgSizedBuffer *sized = arg;
    /* A zero-size buffer cannot even hold the terminator, so it reports a cut without writing
       anything. */
    if (sized->size == 0)
        return 1;
    size_t length = strlen(text);
    /* A text cut counts as cut when it fills the buffer exactly: with size 10, 9 characters fit,
       and a 10-character text is cut to 9. */
    int cut = length >= sized->size;
    if (cut)
        length = sized->size - 1;
    memcpy(sized->buffer, text, length);
    sized->buffer[length] = '\0';
    return cut;
}

int zlMsgGenerateVa(zlMsgFile *catalogue, int number, zlMsgSink sink, void *arg, va_list args)
{
    checkHandle(catalogue, "zlMsgGenerateVa");
    zlString raw = NULL;
    /* The text is copied out of the cache slot so the format string stays valid whatever later
       calls do to the cache. */
    zlMsgText(catalogue, number, zlMsgSinkDup, &raw);
    const char *volatile formatted = NULL;
    zlExcBlock block;
    ZL_TRY(block, ZL_EXC_ALL) {
        /* If formatting raises, the copy is freed before the exception moves on. */
        formatted = zlVsprintfStatic(raw, args);
    } ZL_CATCH(block) {
        zlStrFree(raw);
        zlExcReraise();
    } ZL_END_TRY(block);
    /* formatted comes from zlVsprintfStatic, and the sink gets it before raw is freed. */
    int result = sink(arg, formatted);
    zlStrFree(raw);
    return result;
}

int zlMsgGenerate(zlMsgFile *catalogue, int number, zlMsgSink sink, void *arg, ...)
{
    va_list args;
    va_start(args, arg);
    int result = zlMsgGenerateVa(catalogue, number, sink, arg, args);
    va_end(args);
    return result;
}

zlString zlMsgGenerateDup(zlMsgFile *catalogue, int number, ...)
{
    zlString text = NULL;
    va_list args;
    va_start(args, number);
    zlMsgGenerateVa(catalogue, number, zlMsgSinkDup, &text, args);
    va_end(args);
    return text;
}

const char *zlMsgExpandVa(zlMsgFile *catalogue, int number, va_list args)
{
    /* The size starts at the larger of 256 and the buffer's current size, so a buffer already
       grown is reused at its full size. */
    size_t size = expansion.size < EXPANSION_STEP ? EXPANSION_STEP : expansion.size;
    for (;;) {
        zlMsgSizedBuffer sized = {size, zlStaticBufReserve(&expansion, size)};
        va_list copy;
        /* Each attempt consumes its own copy, since a va_list cannot be read a second time. */
        va_copy(copy, args);
        int cut = zlMsgGenerateVa(catalogue, number, zlMsgSinkBuffer, &sized, copy);
        va_end(copy);
        if (!cut)
            return expansion.text;
        /* A 600-character text is cut at 256 and 512 and fits at 768, so it is read and formatted
           three times. */
        size += EXPANSION_STEP;
    }
}

const char *zlMsgExpand(zlMsgFile *catalogue, int number, ...)
{
    va_list args;
    va_start(args, number);
    const char *text = zlMsgExpandVa(catalogue, number, args);
    va_end(args);
    return text;
}

/* Returns 1 when the text was cut or size is 0, and 0 when it fit. */
int zlMsgSnprintf(zlMsgFile *catalogue, int number, char *buffer, size_t size, ...)
{
    zlMsgSizedBuffer sized = {size, buffer};
    va_list args;
    va_start(args, size);
    int cut = zlMsgGenerateVa(catalogue, number, zlMsgSinkBuffer, &sized, args);
    va_end(args);
    return cut;
}

/* ---- Location texts ---- */

static int isEmpty(const char *text)
{
    return text == NULL || text[0] == '\0';
}

const char *zlMsgLocFile(const char *file)
{
    if (isEmpty(file))
        return NULL;
    /* Texts longer than 511 characters are truncated to fit the location buffer. */
    snprintf(location, sizeof location, "%s", file);
    return location;
}

const char *zlMsgLocRoutine(const char *routine)
{
    if (isEmpty(routine))
        return NULL;
    snprintf(location, sizeof location, "in call to routine %s()", routine);
    return location;
}

const char *zlMsgLocFileLine(const char *file, int line)
{
    if (isEmpty(file))
        return NULL;
    /* A line below 1 means no line, so only the file name is written. */
    if (line < 1)
        return zlMsgLocFile(file);
    snprintf(location, sizeof location, "%s, line %d", file, line);
    return location;
}

const char *zlMsgLocLine(const char *file, int line, int number)
{
    if (!isEmpty(file) && line >= 1)
        snprintf(location, sizeof location, "%s, line %d, message %d", file, line, number);
    else if (!isEmpty(file))
        snprintf(location, sizeof location, "%s, message %d", file, number);
    else if (line >= 1)
        snprintf(location, sizeof location, "line %d, message %d", line, number);
    else
        snprintf(location, sizeof location, "message %d", number);
    return location;
}

/* ---- The standing handles ---- */

zlMsgFile *zlMsgZllib(void)
{
    /* Opened on first use, requiring library name zllib, version text 5.0 and a version of at
       least 5.0.0. */
    if (ownCatalogue == NULL)
        ownCatalogue = zlMsgFileOpen(OWN_NAME, OWN_NAME, "5.0", "5.0.0", NULL);
    return ownCatalogue;
}

zlMsgFile *zlMsgZslib(void)
{
    /* Opens the zslib catalogue with no identity or version checks. */
    if (zslibCatalogue == NULL)
        zslibCatalogue = zlMsgFileOpen("zslib", NULL, NULL, NULL, NULL);
    return zslibCatalogue;
}
