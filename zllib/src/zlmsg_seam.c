/* Stand-in for the message catalogues until catalogue files are read:
 * catalogues are shared by name and hold texts defined in memory. */
#include "zllib/zlmsg.h"

#include <stdio.h>
#include <string.h>

#include "zllib/zlexc.h"
#include "zllib/zlmem.h"
#include "zllib/zlstring.h"

/* Keeps catalogues shared by name in a singly linked list that is never freed. Each catalogue
   holds numbered texts defined with zlMsgSeamDefine, and the library, version and bound arguments
   are ignored. zlMsgExpandVa formats a text with vsnprintf into one static buffer that grows in
   256-byte steps, and a number with no text expands to a fixed error line naming the number and
   catalogue. The location, own-catalogue and zslib handles match the interfaces used for catalogue
   files. */
enum { MSG_NULL_NAME = 1001, LOCATION_SIZE = 512, EXPANSION_STEP = 256 };

typedef struct MsgText {
    int number;
    char *text;
    struct MsgText *next;
} MsgText;

struct zlMsgFile {
    char *name;
    MsgText *texts;
    zlMsgFile *next;
};

/* Newest first; opening the same name again returns the existing entry without counting it. */
static zlMsgFile *catalogues;
/* One buffer shared by every expansion, so each result is overwritten by the next call. */
static char *expansion;
static size_t expansionSize;

zlMsgFile *zlMsgFileOpen(const char *name, const char *library, const char *version,
                         const char *minimum, const char *maximum)
{
    (void)library;
    (void)version;
    (void)minimum;
    (void)maximum;
    if (name == NULL)
        zlRaiseMsg(ZL_EXC_PRECONDITION, zlMsgLocRoutine("zlMsgFileOpen"), zlMsgZllib(), MSG_NULL_NAME,
                   "zmb");
    for (zlMsgFile *catalogue = catalogues; catalogue != NULL; catalogue = catalogue->next)
        if (strcmp(catalogue->name, name) == 0)
            return catalogue;
    zlMsgFile *catalogue = zlMemAlloc(sizeof *catalogue, "zlMsgFileOpen");
    catalogue->name = zlStrDup(name);
    catalogue->texts = NULL;
    catalogue->next = catalogues;
    catalogues = catalogue;
    return catalogue;
}

const char *zlMsgGetFilename(zlMsgFile *catalogue)
{
    return catalogue == NULL ? NULL : catalogue->name;
}

/* A linear search; a NULL catalogue finds nothing. */
static MsgText *findText(zlMsgFile *catalogue, int number)
{
    MsgText *entry = catalogue == NULL ? NULL : catalogue->texts;
    while (entry != NULL && entry->number != number)
        entry = entry->next;
    return entry;
}

void zlMsgSeamDefine(zlMsgFile *catalogue, int number, const char *text)
{
    MsgText *entry = findText(catalogue, number);
    /* A new number is added at the head of the list, and a known number has its text replaced. */
    if (entry == NULL) {
        entry = zlMemAlloc(sizeof *entry, "zlMsgFileOpen");
        entry->number = number;
        entry->next = catalogue->texts;
        catalogue->texts = entry;
    } else {
        zlStrFree(entry->text);
    }
    entry->text = zlStrDup(text);
}

static int formatInto(const char *format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    /* Works on a copy so that expandFormat can pass the same arguments to a second pass. */
    int needed = vsnprintf(expansion, expansionSize, format, copy);
    va_end(copy);
    return needed;
}

/* Formats into the expansion buffer, growing it in steps of 256 bytes. */
static const char *expandFormat(const char *format, va_list args)
{
    if (expansion == NULL) {
        expansionSize = EXPANSION_STEP;
        expansion = zlMemAlloc(expansionSize, "zlStaticBuffer");
    }
    int needed = formatInto(format, args);
    /* vsnprintf reports the full length it needed. For 300 characters plus the terminator, the
       size becomes (300/256+1)*256 = 512 and the text is formatted again. */
    if (needed >= 0 && (size_t)needed >= expansionSize) {
        expansionSize = ((size_t)needed / EXPANSION_STEP + 1) * EXPANSION_STEP;
        expansion = zlMemRealloc(expansion, expansionSize, "zlStaticBuffer");
        formatInto(format, args);
    }
    return expansion;
}

static const char *expandFixed(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const char *text = expandFormat(format, args);
    va_end(args);
    return text;
}

const char *zlMsgExpandVa(zlMsgFile *catalogue, int number, va_list args)
{
    const MsgText *entry = findText(catalogue, number);
    /* The fixed error text goes through the same buffer, so it too is overwritten by the next
       expansion. */
    if (entry == NULL)
        return expandFixed("[E]ZLLIB Error %d: (catalogue %s)", number, zlMsgGetFilename(catalogue));
    return expandFormat(entry->text, args);
}

const char *zlMsgExpand(zlMsgFile *catalogue, int number, ...)
{
    va_list args;
    va_start(args, number);
    const char *text = zlMsgExpandVa(catalogue, number, args);
    va_end(args);
    return text;
}

const char *zlMsgLocRoutine(const char *routine)
{
    static char location[LOCATION_SIZE];
    if (routine == NULL || routine[0] == '\0')
        return NULL;
    snprintf(location, sizeof location, "in call to routine %s()", routine);
    return location;
}

zlMsgFile *zlMsgZllib(void)
{
    static zlMsgFile *own;
    /* Opened once and kept for good, since catalogues here are never closed. */
    if (own == NULL)
        own = zlMsgFileOpen("zllib", "zllib", "5.0", "5.0.0", NULL);
    return own;
}

zlMsgFile *zlMsgZslib(void)
{
    static zlMsgFile *own;
    if (own == NULL)
        own = zlMsgFileOpen("zslib", NULL, NULL, NULL, NULL);
    return own;
}
