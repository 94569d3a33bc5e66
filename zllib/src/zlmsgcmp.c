/* The message compiler and the version lines of message sources. */
#include "zllib/zlmsgcmp.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "zlstatic.h"
#include "zllib/zlexit.h"
#include "zllib/zlfmt.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsgcat.h"
#include "zllib/zlregexp.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"

/* LINE_START sizes the line and text buffers at first. INDEX_STEP is how many index entries each
   growth adds. VERSION_PART_DIGITS sets the buffer of one version part, plus its NUL.
   VERSION_PART_MAX caps each part written by zlMsgVersionLine. */
enum { LINE_START = 256, INDEX_STEP = 100, VERSION_PART_DIGITS = 6, VERSION_PART_MAX = 99999 };

static const char TAG[] = "zlMsgCompile";
/* The letters accepted between the brackets of a "[X]" prefix by severityIsKnown. */
static const char SEVERITY_LETTERS[] = "DSIWEFZ";

/* ---- Expressions, compiled once and kept until exit ---- */

static zlRegexpT *messageLine, *versionText;

/* Registered with zlOnExitNoArg by compileExpressions. Setting both pointers back to NULL lets a
   later compileExpressions compile them again instead of using freed memory. */
static void freeExpressions(void)
{
    zlMemFree(messageLine);
    zlMemFree(versionText);
    messageLine = versionText = NULL;
}

/* Tests messageLine alone, since both expressions are set together. Every public entry calls this
   first, so the expressions exist whatever the call order. */
static void compileExpressions(void)
{
    if (messageLine != NULL)
        return;
    /* In a message line, group 2 holds the digit of "-1" or "-2" (the only negatives allowed) and
       group 3 holds a non-negative number. end[0] - 1 is the opening quote of the comment's
       literal. */
    messageLine = zlRegexpCompile("^#[ \t]*define[ \t]+[_a-zA-Z][_a-zA-Z0-9]*[ \t]+(-([12])|([0-9]+))[ \t]+/\\*[ \t]*\"");
    /* Three decimal groups that must make up the whole text, so "1.2.3" matches and "1.2.3 " or
       "1.2" do not. */
    versionText = zlRegexpCompile("^([0-9]+)\\.([0-9]+)\\.([0-9]+)$");
    zlOnExitNoArg(freeExpressions);
}

/* ---- Logical lines ---- */

/* Appends the next logical line (a backslash before a line feed joins the
 * next physical line; the final line feed is dropped) and counts the
 * physical lines read. 0 at the end of the input. */
static int readLogicalLine(FILE *stream, zlStrBuf *line, int *lines)
{
    /* End of input before any character leaves the buffer untouched and yields 0. Input that ends
       without a line feed still yields its last line and 1. */
    int c = zlFgetcCrLf(stream);
    if (c == EOF)
        return 0;
    ++*lines;
    for (; c != EOF; c = zlFgetcCrLf(stream)) {
        if (c != '\n') {
            zlStrBufAppendChar(line, c);
            continue;
        }
        /* A line feed ends the logical line unless the text so far ends in a backslash. An empty
           line therefore ends at its first line feed. A joined line feed is never appended, but
           its physical line is still counted. */
        if (line->length == 0 || line->text[line->length - 1] != '\\')
            break;
        zlStrBufTruncate(line, 1);
        ++*lines;
    }
    return 1;
}

/* ---- Checking a text ---- */

typedef struct ArgumentTable {
    /* Index p holds the argument class claimed for position p, where 0 means unclaimed. Positions
       run from 1 to ZL_MSGCMP_MAX_POSITION. */
    uint16_t words[ZL_MSGCMP_MAX_POSITION + 1]; /* 0: highest position used */
} ArgumentTable;

/* Passed through zlFmtParse to checkPiece. format is the start of the text being checked, and
   pieces counts the pieces handed to the conversion check. */
typedef struct CheckState {
    ArgumentTable *table;
    const char *format;
    int pieces;
} CheckState;

/* A position of -1 is the next one. 0 when the position is out of range
 * or already used with another class. */
static int claimPosition(ArgumentTable *table, int position, uint16_t argumentClass, int isAmount)
{
    /* The highest position is raised before the range check. A refused out-of-range position still
       ends the check, because a 0 result fails the whole parse. */
    if (position < 0)
        position = ++table->words[0];
    else if (position > table->words[0])
        table->words[0] = (uint16_t)position;
    if (position < 1 || position > ZL_MSGCMP_MAX_POSITION)
        return 0;
    uint16_t held = table->words[position];
    /* A width or precision may use a position that is free or holds a class no greater than
       ZL_FMT_INT, and leaves ZL_FMT_INT there. Any other conversion needs the position free or
       already holding its own class, so "%1$d %1$s" is refused. */
    if (isAmount ? held > ZL_FMT_INT : (held != 0 && held != argumentClass))
        return 0;
    table->words[position] = argumentClass;
    return 1;
}

/* Literals pass and any kind other than a conversion fails. A width taken from the arguments
   claims its position first, then a precision, then the value. With next-position claims, "%*d"
   therefore takes position 1 for the int width and position 2 for the value. */
static int zlMsgCheckConversion(const zlFmtPiece *piece, ArgumentTable *table)
{
    int kind = zlFmtKind(piece);
    if (kind == ZL_FMT_LITERAL)
        return 1;
    if (kind != ZL_FMT_CONVERSION)
        return 0;
    int argumentClass = zlFmtClass(piece);
    if ((argumentClass & ZL_FMT_WIDTH_ARG) && !claimPosition(table, zlFmtWidth(piece), ZL_FMT_INT, 1))
        return 0;
    if ((argumentClass & ZL_FMT_PRECISION_ARG) && !claimPosition(table, zlFmtPrecision(piece), ZL_FMT_INT, 1))
        return 0;
    return claimPosition(table, zlFmtArgPos(piece), (uint16_t)argumentClass, 0);
}

/* The parser itself refuses a format whose positions have a gap, with an
 * invalid piece for the whole format after the others: that one is left
 * to the gap check, which has its own status. */
static int checkPiece(const zlFmtPiece *piece, void *arg)
{
    CheckState *state = arg;
    if (zlFmtKind(piece) == ZL_FMT_INVALID && state->pieces > 0 && piece->start == state->format) {
        return 1;
    }
    /* Counting comes before the check. An invalid piece that arrives first, with no piece before
       it, still reaches zlMsgCheckConversion and is refused as a bad conversion. */
    ++state->pieces;
    return zlMsgCheckConversion(piece, state->table);
}

/* The table is cleared first, so each message starts with no positions claimed. Success means
   zlFmtParse returned nonzero. */
static int checkConversions(const char *text, ArgumentTable *table)
{
    memset(table, 0, sizeof *table);
    CheckState state = {table, text, 0};
    return zlFmtParse(text, checkPiece, &state) != 0;
}

/* Any unclaimed position from 1 up to the highest is a gap. "%2$s" alone sets the highest position
   to 2 and leaves position 1 at 0, so it has a gap. */
static int hasGap(const ArgumentTable *table)
{
    for (int position = 1; position <= table->words[0]; ++position)
        if (table->words[position] == 0)
            return 1;
    return 0;
}

/* Only texts longer than two characters, with '[' first and ']' third, carry a severity, and then
   the middle letter must be one of SEVERITY_LETTERS. "[W] full" passes, "[Q] full" fails, and
   "[]x" has no severity at all. */
static int severityIsKnown(const char *text)
{
    if (strlen(text) <= 2 || text[0] != '[' || text[2] != ']')
        return 1;
    return text[1] != '\0' && strchr(SEVERITY_LETTERS, text[1]) != NULL;
}

/* ---- Writing the catalogue ---- */

typedef struct Compilation {
    FILE *source;
    zlDufsB *catalogue;
    zlMsgCompileCallback callback;
    void *arg;
    /* The current logical line, extended with further lines until the message's comment closes. */
    zlStrBuf *line;
    /* Receives the unescaped message text. textSize is its allocated size, which only grows. */
    char *text;
    size_t textSize;
    /* Index entries for ordinary messages. count of them are used and capacity are allocated,
       growing by INDEX_STEP. */
    zlMsgIndexEntry *index;
    int count, capacity;
    int32_t end; /* the write position: the catalogue's end */
    /* Physical lines read so far, so a message reports the line it starts on. */
    int lines;
} Compilation;

/* Writes one element of size bytes, so 1 from zlDufsBWrite means every byte went out. end advances
   only on success. A zero size writes nothing and succeeds. */
static int appendBytes(Compilation *c, const void *data, size_t size)
{
    if (size > 0 && zlDufsBWrite(c->catalogue, data, 1, size) != 1)
        return 0;
    c->end += (int32_t)size;
    return 1;
}

/* Header words are written as this machine holds them. */
static int storeHeaderWord(Compilation *c, int word, int32_t value)
{
    /* Word w lives at byte offset w times 4, so word 2 is at offset 8. The final seek back to end
       keeps later appends at the catalogue's end. Any failed step gives 0. */
    return zlDufsBFseek(c->catalogue, (long)word * (long)sizeof value, SEEK_SET) == 0 &&
           zlDufsBWrite(c->catalogue, &value, 1, sizeof value) == 1 &&
           zlDufsBFseek(c->catalogue, c->end, SEEK_SET) == 0;
}

/* A record of 0, -1 or -2: the 16-bit length, then the text and its NUL. */
static int writeCountedRecord(Compilation *c, int word, const char *text)
{
    /* The header word receives the record's offset before the append moves end. "abc" gives a
       length of 4 and adds 2 + 4 bytes. A text too long for the 16-bit length is refused before
       anything is written. */
    size_t size = strlen(text) + 1;
    int16_t length = (int16_t)size;
    return size <= INT16_MAX && storeHeaderWord(c, word, c->end) && appendBytes(c, &length, sizeof length) &&
           appendBytes(c, text, size);
}

/* The index entry records the number, the text's offset and the text's size with its NUL. After
   the text come table words 0 through the highest position. A highest position of 2 adds 3 words,
   that is 6 bytes, which the entry's size does not count. */
static int writeMessage(Compilation *c, int number, const char *text, const ArgumentTable *table)
{
    if (c->count == c->capacity) {
        c->capacity += INDEX_STEP;
        c->index = zlMemRealloc(c->index, (size_t)c->capacity * sizeof *c->index, TAG);
    }
    size_t size = strlen(text) + 1;
    c->index[c->count++] = (zlMsgIndexEntry){number, c->end, (int32_t)size};
    return appendBytes(c, text, size) &&
           appendBytes(c, table->words, (size_t)(table->words[0] + 1) * sizeof table->words[0]);
}

/* The parts come from the whole source line through zlMsgParseVersion. Parts it could not read
   (-1) are stored as 0. They go to three consecutive words from ZL_MSGCAT_WORD_MAJOR, and the text
   then follows as a counted record. */
static int writeVersion(Compilation *c, const char *line, const char *text)
{
    int parts[3];
    zlMsgParseVersion(line, &parts[0], &parts[1], &parts[2]);
    for (int i = 0; i < 3; ++i)
        if (!storeHeaderWord(c, ZL_MSGCAT_WORD_MAJOR + i, parts[i] < 0 ? 0 : parts[i]))
            return 0;
    return writeCountedRecord(c, ZL_MSGCAT_WORD_VERSION, text);
}

static int compareEntries(const void *a, const void *b)
{
    int32_t x = ((const zlMsgIndexEntry *)a)->number;
    int32_t y = ((const zlMsgIndexEntry *)b)->number;
    /* Comparing avoids the overflow that subtracting two extreme numbers could cause. */
    return (x > y) - (x < y);
}

/* ---- Compiling ---- */

static int report(Compilation *c, int status, int line, int number, const char *text)
{
    /* For skippable problems the callback's return decides the outcome: nonzero stops the
       compilation. Elsewhere the return is ignored. */
    return c->callback(status, line, number, text, c->arg);
}

/* Outcome of one message: 0 go on, otherwise the status that ends the
 * compilation. */
static int stopsOrSkips(Compilation *c, int status, int line, int number)
{
    return report(c, status, line, number, zlStrBufText(c->line)) != 0 ? status : 0;
}

static int compileMessage(Compilation *c, const zlRegexpMatch *match, int firstLine)
{
    /* "-2" gives the digits "2" from group 2, which are negated to -2. "42" comes from group 3 and
       stays 42. */
    const char *digits = match->start[2] != NULL ? match->start[2] : match->start[3];
    int number = atoi(digits) * (match->start[2] != NULL ? -1 : 1);
    /* The quote is kept as an offset and the text re-fetched after appends, so the position holds
       however the line buffer stores its text. */
    size_t quoteAt = (size_t)(match->end[0] - 1 - zlStrBufText(c->line));
    while (strstr(zlStrBufText(c->line) + quoteAt, "*/") == NULL) {
        zlStrBufAppendChar(c->line, '\n');
        if (!readLogicalLine(c->source, c->line, &c->lines)) {
            report(c, ZL_MSGCMP_OPEN_COMMENT, firstLine, number, zlStrBufText(c->line));
            return ZL_MSGCMP_OPEN_COMMENT;
        }
    }
    const char *quote = zlStrBufText(c->line) + quoteAt;
    size_t needed = (size_t)(strstr(quote, "*/") - quote) + 1;
    if (needed > c->textSize) {
        c->textSize = needed;
        c->text = zlMemRealloc(c->text, needed, TAG);
    }
    /* The checks run in order: literal, conversions, gaps, severity. The first failure is
       reported, and the message is skipped when the callback returns 0. */
    if (zlStrUnescape(quote, c->text, c->textSize, 0, 0) == NULL)
        return stopsOrSkips(c, ZL_MSGCMP_BAD_LITERAL, firstLine, number);
    ArgumentTable table;
    if (!checkConversions(c->text, &table))
        return stopsOrSkips(c, ZL_MSGCMP_BAD_CONVERSION, firstLine, number);
    if (hasGap(&table))
        return stopsOrSkips(c, ZL_MSGCMP_POSITION_GAP, firstLine, number);
    if (!severityIsKnown(c->text))
        return stopsOrSkips(c, ZL_MSGCMP_BAD_SEVERITY, firstLine, number);

    int written;
    /* The library and version-text numbers become counted records in header words, not index
       entries. The version number must also match versionText; a mismatch is reported with number
       0. */
    if (number == ZL_MSGCAT_LIBRARY || number == ZL_MSGCAT_VERSION_TEXT) {
        written = writeCountedRecord(c, number == ZL_MSGCAT_LIBRARY ? ZL_MSGCAT_WORD_LIBRARY : ZL_MSGCAT_WORD_VERSION_TEXT,
                                     c->text);
    } else if (number == ZL_MSGCAT_VERSION) {
        zlRegexpMatch version;
        if (!zlRegexpExec(versionText, &version, c->text))
            return stopsOrSkips(c, ZL_MSGCMP_BAD_VERSION, firstLine, 0);
        written = writeVersion(c, zlStrBufText(c->line), c->text);
    } else {
        written = writeMessage(c, number, c->text, &table);
    }
    /* A failed write always ends the compilation, whatever the callback returns. */
    if (!written) {
        report(c, ZL_MSGCMP_WRITE_FAILED, firstLine, number, zlStrBufText(c->line));
        return ZL_MSGCMP_WRITE_FAILED;
    }
    report(c, ZL_MSGCMP_COMPILED, firstLine, number, zlStrBufText(c->line));
    return 0;
}

/* Entries are sorted by number. Equal neighbours are reported at the last line read with an empty
   text. If the callback returns 0, duplicates stay in the index. The header then gets the index
   offset, followed by an int32 count and the entries. */
static int writeIndex(Compilation *c)
{
    if (c->count > 0) /* an empty index may have no array at all */
        qsort(c->index, (size_t)c->count, sizeof *c->index, compareEntries);
    for (int i = 1; i < c->count; ++i)
        if (c->index[i].number == c->index[i - 1].number &&
            report(c, ZL_MSGCMP_DUPLICATE, c->lines, c->index[i].number, "") != 0)
            return ZL_MSGCMP_DUPLICATE;
    int32_t count = c->count;
    if (!storeHeaderWord(c, ZL_MSGCAT_WORD_INDEX, c->end) || !appendBytes(c, &count, sizeof count) ||
        !appendBytes(c, c->index, (size_t)c->count * sizeof *c->index)) {
        report(c, ZL_MSGCMP_WRITE_FAILED, c->lines, 0, "");
        return ZL_MSGCMP_WRITE_FAILED;
    }
    return 0;
}

static int compileLines(Compilation *c)
{
    /* Words not given by a record keep the values set here; -1 marks a record that is absent. */
    int32_t header[ZL_MSGCAT_HEADER_WORDS] = {ZL_MSGCAT_MAGIC, -1, -1, -1};
    if (zlDufsBRewind(c->catalogue) != 0 ||
        zlDufsBWrite(c->catalogue, header, ZL_MSGCAT_HEADER_WORDS, sizeof header[0]) != ZL_MSGCAT_HEADER_WORDS) {
        report(c, ZL_MSGCMP_WRITE_FAILED, 0, 0, "");
        return ZL_MSGCMP_WRITE_FAILED;
    }
    /* Records start right after the header, and every later offset is counted from this end. */
    c->end = (int32_t)sizeof header;
    for (;;) {
        zlStrBufClear(c->line);
        /* readLogicalLine counts the first physical line on entry, so this is the number of the
           line the message starts on. */
        int firstLine = c->lines + 1;
        if (!readLogicalLine(c->source, c->line, &c->lines))
            return writeIndex(c);
        zlRegexpMatch match;
        /* Lines that are not message definitions are reported and skipped, whatever the callback
           returns. */
        if (!zlRegexpExec(messageLine, &match, zlStrBufText(c->line))) {
            report(c, ZL_MSGCMP_NOT_MESSAGE, c->lines, 0, zlStrBufText(c->line));
            continue;
        }
        int status = compileMessage(c, &match, firstLine);
        if (status != 0)
            return status;
    }
}

/* Missing files are reported and returned before anything else. The source is rewound so every
   compilation reads from its start. The buffers are freed whatever the outcome. The result is 0 or
   the status that ended the compilation. */
int zlMsgCompile(FILE *source, zlDufsB *catalogue, zlMsgCompileCallback callback, void *arg)
{
    if (source == NULL || catalogue == NULL) {
        callback(ZL_MSGCMP_NO_FILES, 0, 0, "", arg);
        return ZL_MSGCMP_NO_FILES;
    }
    compileExpressions();
    rewind(source);
    Compilation c = {source, catalogue, callback, arg, zlStrBufNew(LINE_START), zlMemAlloc(LINE_START, TAG),
                     LINE_START, NULL, 0, 0, 0, 0};
    int status = compileLines(&c);
    zlStrBufFree(c.line);
    zlMemFree(c.text);
    zlMemFree(c.index);
    return status;
}

/* ---- Version lines ---- */

const char *zlMsgSkipDefine(const char *line)
{
    /* For a message line this returns its opening quote. For any other text, NULL included, the
       line comes back unchanged. */
    compileExpressions();
    zlRegexpMatch match;
    if (line == NULL || !zlRegexpExec(messageLine, &match, line))
        return line;
    return match.end[0] - 1;
}

static int versionPart(const zlRegexpMatch *match, int group)
{
    char digits[VERSION_PART_DIGITS + 1];
    /* -1 when zlRegexpGroupCopy returns 0 for the group. */
    return zlRegexpGroupCopy(match, group, digits, sizeof digits) == 0 ? -1 : atoi(digits);
}

/* All three parts are set to -1 first, so any failure leaves -1 in each. The text may be a whole
   definition line or a bare literal. Only a full versionText match on the unescaped text sets the
   parts: "1.2.3" gives 1, 2 and 3. */
void zlMsgParseVersion(const char *text, int *major, int *minor, int *patch)
{
    compileExpressions();
    *major = *minor = *patch = -1;
    if (text == NULL)
        return;
    const char *from = zlMsgSkipDefine(text);
    size_t size = strlen(from) + 2;
    char *literal = zlMemAlloc(size, TAG);
    zlStrUnescape(from, literal, size, 0, 0);
    zlRegexpMatch match;
    if (zlRegexpExec(versionText, &match, literal)) {
        *major = versionPart(&match, 1);
        *minor = versionPart(&match, 2);
        *patch = versionPart(&match, 3);
    }
    zlMemFree(literal);
}

/* Reads the first logical line into this function's static buffer, so the next call replaces the
   text returned. An empty stream yields "" and -1 for each part. */
const char *zlMsgReadVersionLine(FILE *stream, int *major, int *minor, int *patch)
{
    static zlStaticBuf first;
    zlStrBuf *line = zlStrBufNew(2 * LINE_START);
    int lines = 0;
    readLogicalLine(stream, line, &lines);
    char *kept = zlStaticBufReserve(&first, (size_t)line->length + 1);
    memcpy(kept, zlStrBufText(line), (size_t)line->length + 1);
    zlStrBufFree(line);
    zlMsgParseVersion(kept, major, minor, patch);
    return kept;
}

/* -5 becomes 0 and 123456 becomes 99999, so each part has at most five digits. */
static int clampPart(int part)
{
    return part < 0 ? 0 : part > VERSION_PART_MAX ? VERSION_PART_MAX : part;
}

const char *zlMsgVersionLine(const char *line, int major, int minor, int patch)
{
    static zlStaticBuf result;
    if (line == NULL)
        return NULL;
    size_t kept = (size_t)(zlMsgSkipDefine(line) - line) + 1;
    char tail[3 * 6 + 8];
    int tailLength = snprintf(tail, sizeof tail, "%d.%d.%d\" */\n", clampPart(major), clampPart(minor),
                              clampPart(patch));
    char *text = zlStaticBufReserve(&result, kept + (size_t)tailLength + 1);
    memmove(text, line, kept);
    memcpy(text + kept, tail, (size_t)tailLength + 1);
    return text;
}

const char *zlMsgNewVersionLine(const char *prefix, int major, int minor, int patch)
{
    zlString templ = zlStrDup(zlStrJoinStatic(zlStrJoinStatic("#define ", prefix != NULL ? prefix : ""),
                                              "_M_VERSION 0 /* \"0.0.0\" */\n"));
    const char *line = zlMsgVersionLine(templ, major, minor, patch);
    zlStrFree(templ);
    return line;
}
