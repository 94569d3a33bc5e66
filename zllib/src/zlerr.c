/* Error records and their chains. */
#include "zllib/zlerr.h"

#include <stddef.h>

#include "zllib/zlerrfmt.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsg.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"

/* Failures of reading a catalogue message's severity prefix. */
enum {
    /* Numbers from ZL_ERR_NO_PREFIX to ZL_ERR_OWN_FORMAT_LAST mark this library's own
       prefix-failure messages; zlErrBuildFailed checks this range so they are not built again from
       the catalogue. */
    ZL_ERR_NO_PREFIX = 1101,
    ZL_ERR_BAD_PREFIX = 1104,
    ZL_ERR_PREFIX_ONLY = 1107,
    ZL_ERR_OWN_FORMAT_LAST = 1110
};

errorObject *zlErrNew(const char *location, const char *catalogue, int number, int severity,
                      int unused, const char *text)
{
    (void)unused;
    /* All strings are copied, the unused argument is ignored, and the record starts with one
       reference and no successor. */
    errorObject *error = zlMemAllocSized(sizeof *error, "errorObject");
    error->catalogue = zlStrDup(catalogue);
    error->location = zlStrDup(location);
    error->text = zlStrDup(text);
    error->next = NULL;
    error->number = number;
    error->severity = severity;
    error->refs = 1;
    return error;
}

errorObject *zlErrNewText(const char *catalogue, int severity, const char *text)
{
    return zlErrNew(NULL, catalogue, 0, severity, 0, text);
}

static void replaceText(errorObject *error, const char *text)
{
    zlStrFree(error->text);
    error->text = zlStrDup(text);
}

/* A catalogue message whose prefix cannot be read: the caller gets the
 * library's explanation ahead of the record, which keeps the whole text. */
static errorObject *zlErrBuildFailed(errorObject *building, const char *expanded, int failure)
{
    replaceText(building, expanded);
    errorObject *explanation;
    if (building->number >= ZL_ERR_NO_PREFIX && building->number <= ZL_ERR_OWN_FORMAT_LAST &&
        zlStrEq(building->catalogue, "zllib")) {
        explanation = zlErrNew(zlMsgLocRoutine("zlErrBuildVa"), "zllib", 0, ZL_SEV_ERROR, 0,
                               "Problem building internal Error Handling message.  Perhaps "
                               "someone should not have alterned the zllib message file.");
    } else {
        explanation = zlErrBuild(NULL, zlMsgZllib(), failure);
    }
    /* The explanation heads the chain and the failed record follows it. */
    return zlErrAppend(explanation, building);
}

errorObject *zlErrBuildVa(const char *location, zlMsgFile *catalogue, int number, va_list args)
{
    /* The location may live in a static buffer: copy it before expanding. */
    errorObject *error = zlErrNew(location, zlMsgGetFilename(catalogue), number, ZL_SEV_ERROR, 0, NULL);
    const char *expanded = zlMsgExpandVa(catalogue, number, args);

    /* A catalogue message must look like "[W]Disk full": a bracketed prefix whose first non-space
       letter gives the severity, followed by the text. */
    if (expanded[0] != '[')
        return zlErrBuildFailed(error, expanded, ZL_ERR_NO_PREFIX);
    const char *prefixStart = expanded + 1;
    /* Any ']' directly after the opening '[' is passed over before the prefix is read. */
    while (*prefixStart == ']')
        ++prefixStart;
    char prefix[128];
    const char *prefixEnd = zlStrToken(prefixStart, prefix, sizeof prefix, "]");
    /* A prefix without its closing ']' is a bad prefix; the whole expanded text is kept in the
       record. */
    if (prefixEnd == NULL || *prefixEnd != ']')
        return zlErrBuildFailed(error, expanded, ZL_ERR_BAD_PREFIX);
    error->severity = zlErrSeverityFromLetter(*zlStrSkipSpace(prefix));
    if (prefixEnd[1] == '\0')
        return zlErrBuildFailed(error, expanded, ZL_ERR_PREFIX_ONLY);
    /* For "[W]Disk full" the record keeps "Disk full", with its severity taken from 'W'. */
    error->text = zlStrDup(prefixEnd + 1);
    return error;
}

errorObject *zlErrBuild(const char *location, zlMsgFile *catalogue, int number, ...)
{
    va_list args;
    va_start(args, number);
    errorObject *error = zlErrBuildVa(location, catalogue, number, args);
    va_end(args);
    return error;
}

errorObject *zlErrRetain(errorObject *chain)
{
    /* Every record in the chain gains a reference, not just the head, matching zlErrRelease, which
       drops one from each. */
    for (errorObject *error = chain; error != NULL; error = error->next)
        ++error->refs;
    return chain;
}

void zlErrRelease(errorObject *chain)
{
    while (chain != NULL) {
        /* The successor is read first because the record may be freed just below. */
        errorObject *next = chain->next;
        if (--chain->refs == 0) {
            zlStrFree(chain->catalogue);
            zlStrFree(chain->location);
            zlStrFree(chain->text);
            zlMemFreeSized(chain, sizeof *chain);
        }
        chain = next;
    }
}

/* Records from the head up to, but not including, stop are cut off and released, and the head then
   points at stop; with A→B→C and stop C, A and B are released. If stop is not in the chain the
   whole chain goes and the head becomes NULL. */
void zlErrUnwindTo(errorObject **head, errorObject *stop)
{
    errorObject *front = *head;
    if (front == NULL)
        return;
    errorObject *last = front;
    errorObject *kept = front->next;
    while (kept != NULL && kept != stop) {
        last = kept;
        kept = kept->next;
    }
    *head = kept;
    last->next = NULL;
    zlErrRelease(front);
}

/* a must not be NULL; b is linked after a's last record and a is returned as the head. */
errorObject *zlErrAppend(errorObject *a, errorObject *b)
{
    if (b != NULL) {
        errorObject *last = a;
        while (last->next != NULL)
            last = last->next;
        last->next = b;
    }
    return a;
}

void zlErrAppendLine(errorObject *error, const char *line)
{
    if (line == NULL)
        return;
    /* The joined text sits in static buffers, so it is copied before the old text, one of its
       inputs, is freed. */
    char *text = error->text == NULL ? zlStrDup(line)
                                     : zlStrDup(zlStrJoinStatic(zlStrJoinStatic(error->text, "\n"), line));
    zlStrFree(error->text);
    error->text = text;
}

/* Records are compared by identity, not by content. */
int zlErrContains(const errorObject *chain, const errorObject *record)
{
    for (; chain != NULL; chain = chain->next)
        if (chain == record)
            return 1;
    return 0;
}

const char *zlErrCatalogue(const errorObject *error)
{
    return error->catalogue;
}

const char *zlErrLocation(const errorObject *error)
{
    return error->location;
}

const char *zlErrText(const errorObject *error)
{
    return error->text;
}

int zlErrNumber(const errorObject *error)
{
    return error->number;
}

int zlErrSeverity(const errorObject *error)
{
    return error->severity;
}

int zlErrVisit(errorObject *chain, zlErrVisitor visitor, void *arg)
{
    /* Stops at the first visitor returning 0 and returns 0; 1 means every record was visited. */
    for (; chain != NULL; chain = chain->next)
        if (visitor(chain, arg) == 0)
            return 0;
    return 1;
}

int zlErrVisit2(errorObject *chain, zlErrVisitor2 visitor, void *arg1, void *arg2)
{
    for (; chain != NULL; chain = chain->next)
        if (visitor(chain, arg1, arg2) == 0)
            return 0;
    return 1;
}
