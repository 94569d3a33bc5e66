/* Error chains as text, severity conversions, and reading verbose lines
 * back into chains. */
#include "zllib/zlerrfmt.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <kvkernel/BaseKernel.h>
#include "zllib/zlexit.h"
#include "zllib/zldufsb.h"
#include "zllib/zlmem.h"
#include "zllib/zlregexp.h"
#include "zllib/zlstr.h"

enum { FIELD_SIZE = 512 };

/* Indexed by style; a nonzero entry gives the verbose prefix in appendPrefix, zero the terse one. */
int ErrorStyles[ZL_ERR_STYLES] = {1, 0, 0, 1};
/* One action per severity up to Disabled; zlErrLoadPrefs overwrites only the status, note, warning
   and error entries. */
int ErrorActions[ZL_SEV_DISABLED + 1] = {1, 1, 1, 1, 1, 1, 1};

/* Positions follow the severity values: the name and letter for a severity are read at its own
   index. */
static const char *const SEVERITY_NAMES[] = {"Error", "Status", "Note", "Warning", "Fatal", "Internal Error",
                                             "Disabled"};
static const char SEVERITY_LETTERS[] = "ESIWFZD";

static int isSeverity(int severity)
{
    return severity >= ZL_SEV_ERROR && severity <= ZL_SEV_DISABLED;
}

const char *zlErrSeverityName(int severity)
{
    /* Any value outside the severity range is named as an Error. */
    return SEVERITY_NAMES[isSeverity(severity) ? severity : ZL_SEV_ERROR];
}

int zlErrSeverityLetter(int severity)
{
    return SEVERITY_LETTERS[isSeverity(severity) ? severity : ZL_SEV_ERROR];
}

int zlErrSeverityFromLetter(int letter)
{
    int upper = toupper((unsigned char)letter);
    /* '\0' is excluded because strchr would find the terminator and yield index 7, past the last
       severity; a lowercase 'w' becomes 'W' and gives index 3, Warning. */
    const char *found = upper == '\0' ? NULL : strchr(SEVERITY_LETTERS, upper);
    return found == NULL ? ZL_SEV_ERROR : (int)(found - SEVERITY_LETTERS);
}

int zlErrSeverityParse(const char *name)
{
    /* A null name or a name matching none of the seven gives Error. */
    static const int order[] = {ZL_SEV_DISABLED, ZL_SEV_STATUS, ZL_SEV_NOTE, ZL_SEV_WARNING,
                                ZL_SEV_ERROR, ZL_SEV_FATAL, ZL_SEV_INTERNAL};
    for (size_t i = 0; name != NULL && i < sizeof order / sizeof order[0]; ++i)
        if (BaseKernelStrCompare(name, SEVERITY_NAMES[order[i]]) == 0)
            return order[i];
    return ZL_SEV_ERROR;
}

/* ---- Formatting ---- */

static void appendPrefix(zlStrBuf *text, const errorObject *error, int verbose)
{
    /* The prefix is cut to FIELD_SIZE - 1 characters. */
    char prefix[FIELD_SIZE];
    const char *catalogue = error->catalogue != NULL ? error->catalogue : "";
    /* For catalogue "lib", Warning, number 12: verbose gives "lib: Warning 12: ", terse "lib-W-12:
       "; with number 0 they are "lib: Warning: " and "lib-W: ". */
    if (verbose && error->number != 0)
        snprintf(prefix, sizeof prefix, "%s: %s %d: ", catalogue, zlErrSeverityName(error->severity),
                 (int)error->number);
    else if (verbose)
        snprintf(prefix, sizeof prefix, "%s: %s: ", catalogue, zlErrSeverityName(error->severity));
    else if (error->number != 0)
        snprintf(prefix, sizeof prefix, "%s-%c-%d: ", catalogue, zlErrSeverityLetter(error->severity),
                 (int)error->number);
    else
        snprintf(prefix, sizeof prefix, "%s-%c: ", catalogue, zlErrSeverityLetter(error->severity));
    zlStrBufAppend(text, prefix);
}

const char *zlErrFormatChain(const errorObject *chain, int verbose)
{
    zlStrBuf *text = zlStrBufNew(128);
    for (const errorObject *error = chain; error != NULL; error = error->next) {
        /* Each later link starts a line with '+', which zlErrReadStream uses to join it to the
           chain before it. */
        if (error != chain)
            zlStrBufAppend(text, "\n+");
        /* USER_FORMATTED errors get neither prefix nor location, only their text. */
        if (!zlStrEq(error->catalogue, "USER_FORMATTED")) {
            appendPrefix(text, error, verbose);
            if (error->location != NULL && error->location[0] != '\0')
                zlStrBufAppendList(text, error->location, ": ", NULL);
        }
        if (error->text != NULL)
            zlStrBufAppend(text, error->text);
    }
    /* The buffer is freed once its text has gone to zlStrJoinStatic, whose result is returned. */
    const char *formatted = zlStrJoinStatic(zlStrBufText(text), NULL);
    zlStrBufFree(text);
    return formatted;
}

const char *zlErrFormatStyle(const errorObject *chain, int style)
{
    /* A style outside the table uses the stderr style's setting. */
    int verbose = style >= 0 && style < ZL_ERR_STYLES ? ErrorStyles[style] : ErrorStyles[ZL_ERR_STYLE_STDERR];
    return zlErrFormatChain(chain, verbose);
}

zlString zlErrFormatStyleDup(const errorObject *chain, int style)
{
    return zlStrDup(zlErrFormatStyle(chain, style));
}

const char *zlErrFormat(const errorObject *chain)
{
    return zlErrFormatStyle(chain, ZL_ERR_STYLE_STDERR);
}

/* ---- Reading back ---- */

char *zlErrReadField(char *destination, const char *source, size_t size)
{
    /* A null or empty source returns NULL with the destination untouched; an all-blank source
       returns NULL with an empty destination. */
    if (source == NULL || source[0] == '\0')
        return NULL;
    source = zlStrSkipSpace(source);
    if (source[0] == '\0') {
        destination[0] = '\0';
        return NULL;
    }
    const char *end = source;
    /* A field ends only at a colon followed by a space or tab, so "c:\dir" or "12:30" stays whole. */
    while (*end != '\0' && !(end[0] == ':' && (end[1] == ' ' || end[1] == '\t')))
        ++end;
    size_t length = (size_t)(end - source);
    /* Characters past size - 1 are dropped, yet the returned position still lies past the whole
       field. */
    if (length > size - 1)
        length = size - 1;
    memcpy(destination, source, length);
    destination[length] = '\0';
    /* Only ": " is skipped; further blanks are skipped by the next call. For "lib: Warning 3:
       text" the field is "lib" and the result points at "Warning 3: text". */
    return (char *)(*end == '\0' ? end : end + 2);
}

/* "Internal Error 12": the name and the number (0 when absent). */
static void splitSeverity(char *part, int *number)
{
    *number = 0;
    /* A trailing blank or a last word with non-digits leaves number 0, so "Internal Error 12"
       splits into "Internal Error" and 12 and "Warning" gives 0. */
    char *last = strrchr(part, ' ');
    if (last != NULL && last[1] != '\0' && strspn(last + 1, "0123456789") == strlen(last + 1)) {
        *number = atoi(last + 1);
        *last = '\0';
    }
    zlStrTrim(part);
}

errorObject *zlErrParseLine(const char *line)
{
    char catalogue[FIELD_SIZE], severity[FIELD_SIZE], third[FIELD_SIZE];
    const char *at = zlErrReadField(catalogue, line, sizeof catalogue);
    if (at == NULL)
        return NULL;
    at = zlErrReadField(severity, at, sizeof severity);
    if (at == NULL)
        return NULL;
    /* A line needs three fields; "lib: Error: " fails because its third field is empty. */
    const char *rest = zlErrReadField(third, at, sizeof third);
    if (rest == NULL)
        return NULL;
    int number;
    splitSeverity(severity, &number);
    const char *name = catalogue[0] == '+' ? catalogue + 1 : catalogue;
    const char *location = NULL;
    const char *text = third;
    /* With more text after the third field, that field is the location and the rest, still holding
       any ": ", is the text: "lib: Error: f.c: bad: x" gives location "f.c" and text "bad: x". */
    if (rest[0] != '\0') {
        location = third[0] != '\0' ? third : NULL;
        text = rest;
    }
    return zlErrNew(location, name, number, zlErrSeverityParse(severity), 0, text);
}

/* Compiled on first use and freed at exit. */
static zlRegexpT *errorLine, *continuationLine;

static void freeLineExpressions(void)
{
    zlMemFree(errorLine);
    zlMemFree(continuationLine);
    errorLine = continuationLine = NULL;
}

typedef struct Reading {
    /* The chain being collected; only the error lines reached so far are in it. */
    errorObject *chain;
    zlErrChainFn callback;
    void *arg;
} Reading;

/* Hands the chain being collected to the callback: its result, 1 when
 * there was none. */
static int handOver(Reading *reading)
{
    errorObject *chain = reading->chain;
    reading->chain = NULL;
    /* The chain is cleared from the reading before the call, so it is not released here
       afterwards. */
    return chain == NULL ? 1 : reading->callback(chain, reading->arg);
}

static errorObject *lastOf(errorObject *chain)
{
    /* The chain must not be null. */
    while (chain->next != NULL)
        chain = chain->next;
    return chain;
}

int zlErrReadStream(FILE *stream, zlErrChainFn callback, void *arg)
{
    if (errorLine == NULL) {
        /* Groups: catalogue after an optional '+', severity name, optional number, and text. */
        errorLine = zlRegexpCompile("^\\+?([^:]+): +([A-Za-z ]+) *([0-9]+)?: +(.+)$");
        /* Continuation lines begin, after optional blanks, with a colon. */
        continuationLine = zlRegexpCompile("^[ \t]*:");
        zlOnExitNoArg(freeLineExpressions);
    }
    Reading reading = {NULL, callback, arg};
    const char *read;
    while ((read = zlReadLine(stream)) != NULL) {
        zlString line = zlStrDup(read);
        size_t length = strlen(line);
        if (length > 0 && line[length - 1] == '\n')
            line[length - 1] = '\0';
        zlRegexpMatch match;
        int result = 1;
        /* A continuation line is added to the last error of the chain, and dropped when no chain
           is open. */
        if (zlRegexpExec(continuationLine, &match, line)) {
            if (reading.chain != NULL)
                zlErrAppendLine(lastOf(reading.chain), line);
        } else {
            errorObject *error = zlRegexpExec(errorLine, &match, line) ? zlErrParseLine(line) : NULL;
            /* A '+' line joins the open chain; any other line hands the open chain over and starts
               a new one, and a line that does not parse leaves no chain open. */
            if (error != NULL && line[0] == '+' && reading.chain != NULL) {
                zlErrAppend(reading.chain, error);
            } else {
                result = handOver(&reading);
                reading.chain = error;
            }
        }
        zlStrFree(line);
        /* A callback result of 0 stops reading; the chain started by this line is released and 0
           returned. */
        if (result == 0) {
            zlErrRelease(reading.chain);
            return 0;
        }
    }
    /* The last chain is handed over too; an empty stream returns 1. */
    return handOver(&reading) == 0 ? 0 : 1;
}
