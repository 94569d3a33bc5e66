/* Texts from a match record: template substitution, and copies of one
 * entry. Every copy is bounded by its destination's size. */
#include <string.h>

#include "zllib/zlregexp.h"
#include "zllib/zlstring.h"
#include "zlregint.h"

/* Writes into a buffer of known size, keeping room for the NUL. */
typedef struct Writer {
    char *at;
    size_t room;
    /* Set once any write is truncated; finish turns it into -1. */
    int cut;
} Writer;

static Writer writerFor(char *buffer, size_t size)
{
    /* Callers ensure size is at least 1, so room leaves the last slot for the NUL: size 8 gives
       room 7. */
    Writer writer = {buffer, size - 1, 0};
    return writer;
}

static void writeText(Writer *writer, const char *text, size_t length)
{
    /* Copies only what fits. With room 3 and length 5 it copies 3, sets cut and leaves room 0, so
       later writes copy nothing. */
    size_t n = length <= writer->room ? length : writer->room;
    memcpy(writer->at, text, n);
    writer->at += n;
    writer->room -= n;
    if (n < length)
        writer->cut = 1;
}

static int finish(Writer *writer)
{
    *writer->at = '\0';
    /* The NUL is written either way; -1 means some text was dropped. */
    return writer->cut ? -1 : 1;
}

/* The entry's length, or -1 when it took no part in the match. */
static long entryLength(const zlRegexpMatch *record, int entry)
{
    if (entry < 0 || entry >= ZL_REGEXP_GROUPS)
        return -1;
    const char *start = record->start[entry];
    const char *end = record->end[entry];
    /* A missing or reversed bound means the entry did not take part. */
    if (start == NULL || end == NULL || end < start)
        return -1;
    return end - start;
}

static void writeEntry(Writer *writer, const zlRegexpMatch *record, int entry)
{
    long length = entryLength(record, entry);
    if (length < 0)
        return;
    /* A NUL inside the matched span means the record no longer points into intact text. */
    if (memchr(record->start[entry], '\0', (size_t)length) != NULL)
        zlRegexpRaise("damaged match string");
    writeText(writer, record->start[entry], (size_t)length);
}

int zlRegexpReplace(const zlRegexpT *program, const zlRegexpMatch *record, const char *templ,
                    char *destination, size_t size)
{
    if (program == NULL || record == NULL || templ == NULL || destination == NULL)
        zlRegexpRaise("NULL parm to zlRegexpReplace");
    if (program->program[0] != ZL_REGEXP_MAGIC)
        zlRegexpRaise("damaged regexp fed to zlRegexpReplace");
    if (size == 0)
        return -1;
    Writer writer = writerFor(destination, size);
    for (const char *t = templ; *t != '\0';) {
        char c = *t++;
        if (c == '&') {
            writeEntry(&writer, record, 0);
        } else if (c == '\\' && *t >= '0' && *t <= '9') {
            writeEntry(&writer, record, *t++ - '0');
        } else {
            if (c == '\\' && (*t == '\\' || *t == '&'))
                c = *t++;
            writeText(&writer, &c, 1);
        }
    }
    return finish(&writer);
}

char *zlRegexpGroupDup(const zlRegexpMatch *record, int entry)
{
    long length = entryLength(record, entry);
    /* An empty entry also gives NULL, not an empty string. */
    if (length <= 0)
        return NULL;
    char *copy = zlStrAlloc((size_t)length + 1);
    memcpy(copy, record->start[entry], (size_t)length);
    copy[length] = '\0';
    return copy;
}

int zlRegexpGroupCopy(const zlRegexpMatch *record, int entry, char *buffer, int size)
{
    if (size < 1)
        return entryLength(record, entry) > 0 ? -1 : 0;
    Writer writer = writerFor(buffer, (size_t)size);
    long length = entryLength(record, entry);
    /* An empty or absent entry leaves an empty string and returns 0. */
    if (length <= 0) {
        finish(&writer);
        return 0;
    }
    writeText(&writer, record->start[entry], (size_t)length);
    return finish(&writer);
}
