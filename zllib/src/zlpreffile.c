/* Preference files: reading lines into the file databases, applying them
 * to the registered databases, loading one database, rewriting a file. */
#include <stdio.h>
#include <string.h>

#include "zllib/zlcmd.h"
#include "zlhost.h"
#include "zllib/zldufsb.h"
#include "zllib/zlerrdlv.h"
#include "zllib/zlexc.h"
#include "zllib/zlexit.h"
#include "zllib/zlfile.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsg.h"
#include "zllib/zlpath.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"
#include "zllib/zlurl.h"
#include "zllib/zlwdir.h"
#include "zlprefint.h"
#include "zltypeint.h"

/* Reads preference files line by line into a separate set of file databases that hold each value
   as raw text, then parses those texts into the registered databases; it can also load one file
   straight into one database and rewrite a file from a database. Each file database is keyed by
   the lower-cased database name written on the lines, and lines that name no database go to
   ZL_PREF_GLOBAL. Applying runs each file database into the registered database of the same name
   first, then runs the global lines into every registered database, and never overrides values set
   by the program or command line. A file is read once per absolute path until zlPrefFilesReset,
   and rewriting keeps unrelated lines and comments and runs under the file's lock. */
enum {
    MSG_UNUSABLE_VALUE = 1501,
    MSG_NO_CLOSING_QUOTE = 1503,
    MSG_AFTER_QUOTE = 1504,
    FILE_REGISTRY_SLOTS = 11,
    FILES_READ_SLOTS = 13,
    VALUE_BUFFER = 64
};

static const char *const WHITE = " \t\n\r";

/* Maps each lower-cased database name to its file database, which holds unparsed text values
   together with the file and line they came from. */
static zlHashTable *fileRegistry;
/* Absolute paths already read; zlPrefReadFile skips any path found here. */
static zlHashTable *filesRead;
/* Name of the file being read, recorded as each value's source; it is non-NULL only inside
   zlPrefReadFile's loop. */
static const char *currentFile;

/* Where the value that failed to apply came from. */
static zlString failedFile;
/* Overwritten on each failure, so zlPrefInit's report names the last failing line. */
static int failedLine;

/* ---- lines ---- */

typedef struct PrefLine {
    char database[ZL_PREF_NAME_MAX + 1]; /* lower case */
    char option[ZL_PREF_NAME_MAX + 1];   /* as written */
    char optionKey[ZL_PREF_NAME_MAX + 1];
    /* 1 when the line was written as database.option, a form the writer keeps when it rewrites the
       line. */
    int namesDatabase;
    const char *value; /* trimmed at the start; runs to the end of the line */
    size_t valueLength; /* without the trailing white space */
} PrefLine;

/* Copies the word of at most ZL_PREF_NAME_MAX characters that ends at one
 * of the stops; NULL when it is longer. */
static const char *takeWord(const char *text, const char *stops, char *word)
{
    /* The word runs up to the first stop or the end of text; a word of ZL_PREF_NAME_MAX + 1 or
       more characters rejects the line, so word needs ZL_PREF_NAME_MAX + 1 bytes. */
    size_t length = strcspn(text, stops);
    if (length > ZL_PREF_NAME_MAX)
        return NULL;
    memcpy(word, text, length);
    word[length] = '\0';
    return text + length;
}

static const char *skipWhite(const char *text)
{
    return text + strspn(text, WHITE);
}

/* 1 when the line sets a preference. */
static int splitLine(const char *line, PrefLine *out)
{
    const char *p = skipWhite(line);
    /* A line starting with '|' is a comment unless its first word is exactly "|5.0", the marker
       the writer puts before non-plain lines; the rest of such a line is read as usual. */
    if (*p == '|') {
        size_t word = strcspn(p, WHITE);
        if (word != 4 || strncmp(p, "|5.0", 4) != 0)
            return 0;
        p = skipWhite(p + 4);
    }
    if (*p == '\0')
        return 0;
    char word[ZL_PREF_NAME_MAX + 1];
    p = takeWord(p, ". \t\n\r", word);
    if (p == NULL)
        return 0;
    /* Example: "Editor.TabSize 4 | width" gives database "editor", option "TabSize", key "tabsize"
       and value "4 | width", while "TabSize 4" goes to ZL_PREF_GLOBAL. */
    out->namesDatabase = *p == '.';
    if (out->namesDatabase) {
        strcpy(out->database, word);
        p = takeWord(p + 1, WHITE, out->option);
        /* An empty half of a dotted name, as in ".x" or "db.", drops the line. */
        if (p == NULL || out->option[0] == '\0' || out->database[0] == '\0')
            return 0;
    } else {
        strcpy(out->database, ZL_PREF_GLOBAL);
        strcpy(out->option, word);
    }
    zlStrLower(out->database);
    strcpy(out->optionKey, out->option);
    zlStrLower(out->optionKey);
    /* A line with no value still sets its option, to empty text. */
    out->value = skipWhite(p);
    out->valueLength = strlen(out->value);
    while (out->valueLength > 0 && strchr(WHITE, out->value[out->valueLength - 1]) != NULL)
        --out->valueLength;
    return 1;
}

/* The end of a quoted text that starts at quote, or NULL when it is not
 * closed. */
static const char *closingQuote(const char *quote, const char *end)
{
    for (const char *p = quote + 1; p < end; ++p) {
        /* A backslash hides the next character, so an escaped quote does not close the text; a
           backslash that is the last character before end is passed over like any other. */
        if (*p == '\\' && p + 1 < end)
            ++p;
        else if (*p == '"')
            return p;
    }
    return NULL;
}

static zlString valueText(const PrefLine *line)
{
    zlString text = zlStrAlloc(line->valueLength + 1);
    memcpy(text, line->value, line->valueLength);
    text[line->valueLength] = '\0';
    return text;
}

/* The catalogue is asked for first: it may raise too, and then nothing is
 * held yet. */
static ZL_NORETURN void raiseMalformed(int number, const PrefLine *line)
{
    zlMsgFile *messages = zlMsgZllib();
    zlString text = valueText(line);
    errorObject *error = zlErrBuild(NULL, messages, number, text);
    zlStrFree(text);
    zlRaise(ZL_EXC_POSTCONDITION, error);
}

/* The value text of a line into buffer; returns where its '|' comment
 * starts (NULL for none). An unquoted value loses the white space before
 * its comment, so a commented number still reads as a number. */
static const char *lineValue(const PrefLine *line, zlStrBuf *buffer)
{
    const char *end = line->value + line->valueLength;
    /* A quoted value must be closed and followed only by white space or a '|' comment; otherwise
       the line raises a postcondition error that carries its value text. */
    if (line->value[0] == '"') {
        const char *close = closingQuote(line->value, end);
        if (close == NULL)
            raiseMalformed(MSG_NO_CLOSING_QUOTE, line);
        const char *after = skipWhite(close + 1);
        if (after < end && *after != '|')
            raiseMalformed(MSG_AFTER_QUOTE, line);
        zlString text = valueText(line);
        zlStrBufClear(buffer);
        zlStrBufTokenQuoted(text, buffer, "");
        zlStrFree(text);
        return after < end ? after : NULL;
    }
    /* An unquoted value ends at its first '|', so "4  | width" yields "4" and returns where "|
       width" starts; an unquoted value therefore cannot contain '|'. */
    const char *comment = memchr(line->value, '|', line->valueLength);
    size_t length = comment != NULL ? (size_t)(comment - line->value) : line->valueLength;
    while (length > 0 && strchr(WHITE, line->value[length - 1]) != NULL)
        --length;
    zlStrBufClear(buffer);
    zlStrBufAppendN(buffer, line->value, (int)length);
    return comment;
}

typedef struct ValueJob {
    const PrefLine *line;
    zlStrBuf *buffer;
    const char *comment;
} ValueJob;

/* Adapter for zlExcProtect, so that a raise from a malformed value is caught by the caller instead
   of ending the read. */
static void extractValue(void *arg)
{
    ValueJob *job = arg;
    job->comment = lineValue(job->line, job->buffer);
}

/* ---- locating files ---- */

static int hasFolderPart(const char *name)
{
    /* Any slash, backslash or colon marks a path, which is used as given without adding an
       extension or searching directories. */
    return strpbrk(name, "\\/:") != NULL;
}

/* The name as located (a bare name with the extension "ini") and the
 * stream; NULL when there is no such file. */
static FILE *openPrefFile(const char *name, char *located, char *found)
{
    strcpy(located, name);
    if (hasFolderPart(name)) {
        strcpy(found, name);
    } else {
        char extension[ZL_PATH_SIZE];
        /* A bare name without an extension gets "ini", so "app" becomes "app.ini"; located keeps
           that name for source records, while found receives the path that zlWdirFind resolves. */
        if (zlPathSplit(name, NULL, NULL, NULL, extension) == ZL_PATH_OK && extension[0] == '\0' &&
            zlPathMake(located, NULL, NULL, name, "ini") != ZL_PATH_OK)
            return NULL;
        if (zlWdirFind(located, found) != ZL_PATH_OK)
            return NULL;
    }
    return zlUrlFopen(found, "r");
}

/* ---- reading into the file databases ---- */

static void freeFileDatabase(void *database)
{
    zlPrefDatabaseFree(database);
}

/* Forgets every file value and every read path, so the next zlPrefReadFile of a file reads it
   again. */
void zlPrefFilesReset(void)
{
    if (fileRegistry != NULL)
        zlHashDestroy(fileRegistry, freeFileDatabase);
    if (filesRead != NULL)
        zlHashDestroy(filesRead, zlHashNoFree);
    fileRegistry = NULL;
    filesRead = NULL;
    zlStrFree(failedFile);
    failedFile = NULL;
}

static void resetAtExit(void *unused)
{
    (void)unused;
    zlPrefFilesReset();
}

static zlPrefDB *fileDatabase(const char *key)
{
    /* Made on first use for each database name a file mentions, and named by the lower-cased key. */
    zlPrefDB *database = zlHashGet(fileRegistry, key);
    if (database == NULL) {
        database = zlPrefDatabaseNew(key);
        zlHashPut(fileRegistry, key, database);
    }
    return database;
}

/* The caught error is released even when building the report raises (a
 * library without its catalogue). */
static void reportUnusable(errorObject *caught, const char *file, int line)
{
    errorObject *volatile report = NULL;
    zlExcBlock block;
    ZL_TRY(block, ZL_EXC_ALL) {
        /* The report names the file and line, and the caught error is appended to it before
           delivery. */
        report = zlErrBuild(zlMsgLocFileLine(file, line), zlMsgZllib(), MSG_UNUSABLE_VALUE);
    } ZL_CATCH(block) {
        zlErrRelease(caught);
        zlExcReraise();
    } ZL_END_TRY(block);
    zlErrAppend(report, caught);
    zlErrDeliver(0, report);
}

static void readLine(const char *text, int number, zlStrBuf *value)
{
    PrefLine line;
    if (!splitLine(text, &line))
        return;
    ValueJob job = {&line, value, NULL};
    errorObject *caught = NULL;
    /* Only postcondition errors from the value are caught: the line is reported and skipped, and
       reading goes on with the next line. */
    if (!zlExcProtect(ZL_EXC_POSTCONDITION, extractValue, &job, &caught)) {
        reportUnusable(caught, currentFile, number);
        return;
    }
    zlPrefDB *database = fileDatabase(line.database);
    zlPref *pref = zlPrefLookup(database, line.optionKey);
    /* The first mention creates a string-typed record whose default is the text; a repeat, in the
       same file or a later one, overwrites the value, so the last line read wins and its file and
       line become the source. */
    if (pref == NULL) {
        zlPrefAddSourced(database, line.option, &zlStringVT, currentFile, number,
                         zlStrBufText(value));
        return;
    }
    zlPrefStore(pref, zlStrDup(zlStrBufText(value)), 0);
    zlPrefSetSource(database, line.option, currentFile, number);
}

int zlPrefReadFile(const char *file)
{
    char located[ZL_PATH_SIZE];
    char found[ZL_PATH_SIZE];
    /* Returns 0 for a NULL or over-long name or for a file that cannot be found or opened, and 1
       otherwise, including when the file was read before. */
    if (file == NULL || strlen(file) >= ZL_PATH_MAX)
        return 0;
    FILE *stream = openPrefFile(file, located, found);
    if (stream == NULL)
        return 0;
    if (fileRegistry == NULL) {
        fileRegistry = zlHashCreate(FILE_REGISTRY_SLOTS, zlSymStHash, zlHashStrKeyEq,
                                    zlHashStrKeyCopy, zlHashStrKeyFree);
        filesRead = zlHashCreate(FILES_READ_SLOTS, zlSymStHash, zlHashStrKeyEq, zlHashStrKeyCopy,
                                 zlHashStrKeyFree);
        zlOnExit(resetAtExit, NULL);
    }
    /* Made absolute so different spellings of one file share a single filesRead entry. */
    zlPathAbsolute(found);
    if (zlHashGet(filesRead, found) == NULL) {
        /* Sources record the name as located, not the absolute path. */
        currentFile = located;
        zlStrBuf *value = zlStrBufNew(VALUE_BUFFER);
        /* A report that cannot be made (no catalogue) raises out of the loop. */
        zlExcBlock block;
        ZL_TRY(block, ZL_EXC_ALL) {
            int number = 0;
            for (const char *text; (text = zlReadLine(stream)) != NULL;)
                readLine(text, ++number, value);
        } ZL_CATCH(block) {
            zlStrBufFree(value);
            currentFile = NULL;
            zlUrlFclose(stream);
            zlExcReraise();
        } ZL_END_TRY(block);
        zlStrBufFree(value);
        currentFile = NULL;
        /* Only a fully read file is marked, so a read cut short by a raise can be tried again. */
        zlHashPut(filesRead, found, (void *)1);
    }
    zlUrlFclose(stream);
    return 1;
}

/* ---- applying the file values ---- */

static const char *booleanWord(const zlTypespec *type, const char *text)
{
    static const char *const trueTexts[] = {"on", "yes", "true", "1"};
    static const char *const falseTexts[] = {"off", "no", "false", "0"};
    /* Non-boolean types get the text back unchanged. */
    if (!zlTypeIsBoolean(type))
        return text;
    const zlEnumWords *words = type->parameter;
    /* Maps the four true and four false spellings onto the type's own words, taking words[1] for
       true and words[0] for false: "yes" gives words[1]. */
    for (int i = 0; i < 4; ++i) {
        if (zlStrCmp(text, trueTexts[i]) == 0)
            return words->words[1];
        if (zlStrCmp(text, falseTexts[i]) == 0)
            return words->words[0];
    }
    return text;
}

typedef struct ParseJob {
    zlTypespec *type;
    const char *text;
} ParseJob;

static void parseValue(void *arg)
{
    ParseJob *job = arg;
    /* applyOne takes the parsed result from zlTypeParsedValue once this returns without raising. */
    zlTypeParse(job->type, booleanWord(job->type, job->text));
}

static void applyOne(zlPrefDB *target, const zlPref *source, int ownPass)
{
    zlPref *pref = zlPrefLookup(target, source->key);
    /* Skips options the target lacks, values set by the program or command line and, in the global
       pass, values already taken from the database's own lines; so "editor.tabsize 4" beats a
       global "tabsize 8" whichever line comes first. */
    if (pref == NULL || (pref->flags & (ZL_PREF_BY_PROGRAM | ZL_PREF_BY_COMMAND_LINE)) ||
        (!ownPass && (pref->flags & ZL_PREF_FROM_OWN_LINE)))
        return;
    ParseJob job = {pref->type, source->value};
    errorObject *caught = NULL;
    if (!zlExcProtect(ZL_EXC_POSTCONDITION, parseValue, &job, &caught)) {
        zlStrFree(failedFile);
        failedFile = zlStrDup(source->sourceFile);
        failedLine = source->line;
        /* A bad value on the database's own line stops applying with the error; a bad global value
           is dropped without a report. */
        if (ownPass)
            zlRaise(ZL_EXC_POSTCONDITION, caught);
        zlErrRelease(caught);
        return;
    }
    /* An own-line value clears the global mark, so later global passes skip it; the record's
       source becomes the file line. */
    zlPrefStore(pref, zlTypeParsedValue, ownPass ? ZL_PREF_FROM_OWN_LINE : ZL_PREF_FROM_GLOBAL);
    if (ownPass)
        pref->flags &= ~(unsigned)ZL_PREF_FROM_GLOBAL;
    zlStrFree(pref->sourceFile);
    pref->sourceFile = zlStrDup(source->sourceFile);
    pref->line = source->line;
}

/* The own-database pass raises out of the loop: the list is freed first. */
static void applyDatabase(zlPrefDB *target, zlPrefDB *source, int ownPass)
{
    /* Listed in the file database's creation order, which is the order its options were first
       seen. */
    zlPref **prefs = zlPrefSorted(source);
    zlExcBlock block;
    ZL_TRY(block, ZL_EXC_ALL) {
        for (zlPref **p = prefs; *p != NULL; ++p)
            applyOne(target, *p, ownPass);
    } ZL_CATCH(block) {
        zlMemFree(prefs);
        zlExcReraise();
    } ZL_END_TRY(block);
    zlMemFree(prefs);
}

static int applyOwnDatabase(void *database, void *key, void *unused)
{
    (void)unused;
    /* File database keys and registry keys are both lower-cased names, so they pair by plain
       equality. */
    zlPrefDB *target = zlHashGet(zlPrefRegistry(), key);
    if (target != NULL)
        applyDatabase(target, database, 1);
    return 1;
}

static int applyGlobal(void *database, void *key, void *global)
{
    (void)key;
    applyDatabase(database, global, 0);
    return 1;
}

void zlPrefApplyFiles(void)
{
    if (fileRegistry == NULL || zlPrefRegistry() == NULL)
        return;
    /* Own databases go first so that their ZL_PREF_FROM_OWN_LINE marks are set before the global
       pass looks for them. */
    zlHashForEach(fileRegistry, applyOwnDatabase, NULL);
    zlPrefDB *global = zlHashGet(fileRegistry, ZL_PREF_GLOBAL);
    if (global != NULL)
        zlHashForEach(zlPrefRegistry(), applyGlobal, global);
}

static void applyFilesBody(void *unused)
{
    (void)unused;
    zlPrefApplyFiles();
}

int zlPrefInit(const char *file, int *argc, char **argv)
{
    /* argv[0] picks the default database unless one was already chosen. */
    if (*argc > 0 && !zlPrefDefaultDBChosen())
        zlPrefDefaultDBFromProgram(argv[0]);
    /* Command-line options are scanned only when there are arguments past the program name and
       some database is open. */
    if (*argc >= 2 && zlPrefRegistry() != NULL)
        zlCmdScan(argc, argv, zlPrefCmdOption, NULL);
    int result = file != NULL ? zlPrefReadFile(file) : 1;
    errorObject *caught = NULL;
    /* A value that fails to parse is reported with its file and line instead of raising; the
       result still reflects only the read, and no file counts as success. */
    if (fileRegistry != NULL && zlPrefRegistry() != NULL &&
        !zlExcProtect(ZL_EXC_POSTCONDITION, applyFilesBody, NULL, &caught))
        reportUnusable(caught, failedFile, failedLine);
    return result;
}

/* ---- loading one database ---- */

typedef struct LoadJob {
    zlPrefDB *database;
    FILE *stream;
    zlPrefLineFn other;
    void *arg;
    zlStrBuf *value;
} LoadJob;

/* The preference the line sets in the database, or NULL. */
static zlPref *prefOfLine(zlPrefDB *database, const char *text, PrefLine *line)
{
    /* Lines for other databases give NULL, and global lines count for every database. */
    if (!splitLine(text, line))
        return NULL;
    if (strcmp(line->database, database->key) != 0 && strcmp(line->database, ZL_PREF_GLOBAL) != 0)
        return NULL;
    return zlPrefLookup(database, line->optionKey);
}

static void loadLines(void *arg)
{
    LoadJob *job = arg;
    for (const char *text; (text = zlReadLine(job->stream)) != NULL;) {
        PrefLine line;
        zlPref *pref = prefOfLine(job->database, text, &line);
        if (pref == NULL) {
            /* Lines this database does not take go to other, and other returning 0 stops the load
               with the rest unread. */
            if (job->other != NULL && !job->other(job->arg, text))
                return;
            continue;
        }
        /* Values set by the program or command line are kept. */
        if (pref->flags & (ZL_PREF_BY_PROGRAM | ZL_PREF_BY_COMMAND_LINE))
            continue;
        /* Unlike zlPrefReadFile, a malformed value or a failed parse here aborts the whole load
           instead of skipping the line. */
        lineValue(&line, job->value);
        zlPrefStore(pref, zlTypeParse(pref->type, zlStrBufText(job->value)), 0);
    }
}

void zlPrefLoadDB(zlPrefDB *database, const char *file, zlPrefLineFn other, void *arg)
{
    char located[ZL_PATH_SIZE];
    char found[ZL_PATH_SIZE];
    /* Does nothing for a NULL, over-long or missing file. */
    if (file == NULL || strlen(file) >= ZL_PATH_MAX)
        return;
    FILE *stream = openPrefFile(file, located, found);
    if (stream == NULL)
        return;
    LoadJob job = {database, stream, other, arg, zlStrBufNew(VALUE_BUFFER)};
    errorObject *caught = NULL;
    /* The buffer and stream are closed before any error is raised again as a postcondition. */
    int completed = zlExcProtect(ZL_EXC_ALL, loadLines, &job, &caught);
    zlStrBufFree(job.value);
    zlUrlFclose(stream);
    if (!completed)
        zlRaise(ZL_EXC_POSTCONDITION, caught);
}

/* ---- writing ---- */

/* A printed value that would not read back unquoted (a '|' or '"' in
 * it, white space at either end) is written in double quotes. */
static void appendValue(zlStrBuf *out, const zlPref *pref)
{
    zlString text = zlTypePrintDup(pref->type, pref->value);
    size_t length = strlen(text);
    /* Example: text containing a quote, such as x"y, is written as "x\"y", with each quote and
       backslash given a backslash as closingQuote expects. */
    int quote = strpbrk(text, "|\"") != NULL ||
                (length > 0 && (strchr(WHITE, text[0]) != NULL || strchr(WHITE, text[length - 1]) != NULL));
    if (!quote) {
        zlStrBufAppend(out, text);
    } else {
        zlStrBufAppendChar(out, '"');
        for (const char *c = text; *c != '\0'; ++c) {
            if (*c == '"' || *c == '\\')
                zlStrBufAppendChar(out, '\\');
            zlStrBufAppendChar(out, *c);
        }
        zlStrBufAppendChar(out, '"');
    }
    zlStrFree(text);
}

static void appendPrefLine(zlStrBuf *out, const zlPref *pref, const zlPrefDB *database,
                           int withDatabase, const char *option)
{
    /* Records start plain in prefNew; only a record cleared by zlPrefSetPlain gets the "|5.0 "
       marker, which splitLine accepts. */
    if (!(pref->flags & ZL_PREF_PLAIN))
        zlStrBufAppend(out, "|5.0 ");
    if (withDatabase)
        zlStrBufAppendList(out, database->displayName, ".", (char *)NULL);
    zlStrBufAppendList(out, option, " ", (char *)NULL);
    appendValue(out, pref);
}

typedef struct WriteJob {
    zlPrefDB *database;
    FILE *old;
    FILE *out;
    /* Keys of records already rewritten in place, so appendUnwritten skips them. */
    zlHashTable *written;
    zlStrBuf *line;
    zlStrBuf *value;
    int withDatabasePrefix;
    /* Cleared by a failed write or a read error in the old file, which makes writeContent fail the
       rewrite. */
    int ok;
    errorObject *caught; /* a raise while writing, raised again once the rewrite is over */
} WriteJob;

static void writeLine(WriteJob *job)
{
    zlStrBufAppendChar(job->line, '\n');
    if (fputs(zlStrBufText(job->line), job->out) == EOF)
        job->ok = 0;
}

/* A copy without the blanks the line reader skips, so the writer matches
 * exactly the lines the reader takes. */
static zlString trimBlanks(const char *text)
{
    const char *start = skipWhite(text);
    size_t length = strlen(start);
    while (length > 0 && strchr(WHITE, start[length - 1]) != NULL)
        --length;
    zlString copy = zlStrAlloc(length + 1);
    memcpy(copy, start, length);
    copy[length] = '\0';
    return copy;
}

static void rewriteOldLine(WriteJob *job, const char *text)
{
    zlString trimmed = trimBlanks(text);
    PrefLine line;
    /* The trimmed copy is what is matched, kept as is, and measured for the comment column. */
    zlPref *pref = prefOfLine(job->database, trimmed, &line);
    zlStrBufClear(job->line);
    /* A preference without a value has nothing to write: the user's line stays. */
    if (pref != NULL && !zlPrefHoldsValue(pref))
        pref = NULL;
    if (pref == NULL) {
        zlStrBufAppend(job->line, trimmed);
    } else {
        zlHashPut(job->written, pref->key, pref);
        /* A malformed old value is replaced whole. */
        ValueJob value = {&line, job->value, NULL};
        /* The comment is found by the same rules the reader uses, so only the text from the
           value's '|' onward is carried over. */
        const char *comment = zlExcProtect(ZL_EXC_POSTCONDITION, extractValue, &value, NULL)
                                  ? value.comment
                                  : NULL;
        /* Keeps the old line's form: a dotted line stays dotted, a global line stays global, and
           the option keeps its old spelling. */
        appendPrefLine(job->line, pref, job->database, line.namesDatabase, line.option);
        if (comment != NULL) {
            /* The comment keeps its column: in "TabSize 4    | w" it sits at 13, so the new
               "TabSize 16" is padded to 13 before "| w"; a longer new line pushes the comment
               right with no padding. */
            int column = (int)(comment - trimmed);
            while (job->line->length < column)
                zlStrBufAppendChar(job->line, ' ');
            zlStrBufAppend(job->line, comment);
        }
    }
    zlStrFree(trimmed);
    writeLine(job);
}

static void appendUnwritten(WriteJob *job)
{
    zlPref **prefs = zlPrefSorted(job->database);
    for (zlPref **p = prefs; *p != NULL; ++p) {
        /* Appends only set records that hold a value and were matched by no old line, in sorted
           order and under their display names. */
        if (zlHashGet(job->written, (*p)->key) != NULL || !((*p)->flags & ZL_PREF_SET) ||
            !zlPrefHoldsValue(*p))
            continue;
        zlStrBufClear(job->line);
        appendPrefLine(job->line, *p, job->database, job->withDatabasePrefix, (*p)->name);
        writeLine(job);
    }
    zlMemFree(prefs);
}

static void writeLines(void *arg)
{
    WriteJob *job = arg;
    /* Without an old file, only the appended lines are written. */
    if (job->old != NULL) {
        for (const char *text; (text = zlReadLine(job->old)) != NULL;)
            rewriteOldLine(job, text);
        /* Lines past a read error would be lost. */
        if (zlUrlFerror(job->old)) {
            job->ok = 0;
            return;
        }
    }
    appendUnwritten(job);
}

/* The new content, into the rewrite's temporary file. */
static int writeContent(FILE *out, void *arg)
{
    WriteJob *job = arg;
    job->out = out;
    /* Returns 0 only when nothing raised and every line was written; a raise is kept in caught
       instead of being passed through the rewrite. */
    return zlExcProtect(ZL_EXC_ALL, writeLines, job, &job->caught) && job->ok ? 0 : -1;
}

typedef struct DatabaseWrite {
    zlPrefDB *database;
    const char *file;
    int withDatabasePrefix;
    errorObject *caught;
} DatabaseWrite;

/* Reads the old file and rewrites it with the database's lines. It runs
 * under the file's lock: another process's change made between the read and
 * the rename would otherwise be lost. */
static int rewriteDatabase(void *arg)
{
    DatabaseWrite *write = arg;
    char located[ZL_PATH_SIZE];
    char found[ZL_PATH_SIZE];
    /* The old file is tried as named and then located as zlPrefReadFile would find it, while the
       rewrite itself always targets the name as given. */
    FILE *old = zlUrlFopen(write->file, "r");
    if (old == NULL)
        old = openPrefFile(write->file, located, found);
    WriteJob job = {write->database,
                    old,
                    NULL,
                    zlHashCreate(31, zlSymStHash, zlHashStrKeyEq, zlHashIdentityCopy, zlHashNoFree),
                    zlStrBufNew(VALUE_BUFFER),
                    zlStrBufNew(VALUE_BUFFER),
                    write->withDatabasePrefix,
                    1,
                    NULL};
    /* The cleanup below runs whatever the outcome of the rewrite. */
    int rewritten = zlHostRewriteFile(write->file, writeContent, &job) == 0;
    if (old != NULL)
        zlUrlFclose(old);
    zlHashDestroy(job.written, zlHashNoFree);
    zlStrBufFree(job.line);
    zlStrBufFree(job.value);
    write->caught = job.caught;
    return rewritten ? 0 : -1;
}

static int writeDatabase(zlPrefDB *database, const char *file, int withDatabasePrefix)
{
    /* Returns ZL_PATH_TOO_LONG, ZL_PATH_OK or ZL_PATH_NO_WRITE; an error raised while writing is
       raised again here once the locked update has returned. */
    if (file == NULL || strlen(file) >= ZL_PATH_MAX)
        return ZL_PATH_TOO_LONG;
    DatabaseWrite write = {database, file, withDatabasePrefix, NULL};
    int rewritten = zlHostUpdateFileLocked(file, rewriteDatabase, &write) == 0;
    if (write.caught != NULL)
        zlRaise(ZL_EXC_POSTCONDITION, write.caught);
    return rewritten ? ZL_PATH_OK : ZL_PATH_NO_WRITE;
}

static int writeEach(void *database, void *key, void *file)
{
    (void)key;
    /* Every database goes into the same file with its name prefix, so their lines stay apart. */
    return writeDatabase(database, file, 1) == ZL_PATH_OK;
}

int zlPrefWrite(zlPrefDB *database, const char *file, int withDatabasePrefix)
{
    if (database != NULL)
        return writeDatabase(database, file, withDatabasePrefix);
    /* With no database given, all registered databases are written; with no registry there is
       nothing to write, which counts as success. */
    if (zlPrefRegistry() == NULL)
        return ZL_PATH_OK;
    return zlHashForEach(zlPrefRegistry(), writeEach, (void *)file) ? ZL_PATH_OK : ZL_PATH_NO_WRITE;
}
