/* Pooled strings and growable string buffers. */
#ifndef ZLLIB_ZLSTRING_H
#define ZLLIB_ZLSTRING_H

#include <stddef.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

/* A NUL-terminated text whose byte before the text tells where its memory
 * came from: 1 the shared empty string, 0 a block of its own, otherwise the
 * size of its pool slot. */
typedef char *zlString;

/* Slots hold a free-list link, so the smallest slot is one pointer wide. */
#define ZL_STR_MIN_SLOT ((int)sizeof(void *))
#define ZL_STR_MAX_SLOT 63
#define ZL_STR_BLOCK_SPACE 4080

zlString zlStrAlloc(size_t n); /* n counts the terminating NUL */
void zlStrFree(zlString s);
zlString zlStrDup(const char *text);
zlString zlStrCat(const char *a, const char *b);
zlString zlStrDupTrim(const char *text);
int zlStrMatchNoCase(const char *pattern, const char *text);

void zlStrPoolInit(void);
void zlStrPoolShutdown(void);
void zlStrBlockNew(void);
char *zlStrSlotAlloc(int sizeClass);
void zlStrSlotFree(int sizeClass, char *slot);

typedef struct zlStrPoolStats {
    int blockUsed;    /* bytes carved from the current block */
    long freeBytes;   /* bytes lying on the free lists */
    int blocks;       /* blocks made */
} zlStrPoolStats;
void zlStrPoolGetStats(zlStrPoolStats *stats);

typedef struct zlStrBuf {
    int capacity; /* characters, without the NUL */
    int length;
    zlString text;
} zlStrBuf;

zlStrBuf *zlStrBufNew(int capacity);
void zlStrBufFree(zlStrBuf *buffer);
char *zlStrBufText(const zlStrBuf *buffer);
void zlStrBufClear(zlStrBuf *buffer);
void zlStrBufTruncate(zlStrBuf *buffer, int n);
void zlStrBufAppend(zlStrBuf *buffer, const char *text);
void zlStrBufAppendN(zlStrBuf *buffer, const char *text, int n);
void zlStrBufAppendChar(zlStrBuf *buffer, int c);
int zlStrBufAppendList(zlStrBuf *buffer, ...); /* texts, then NULL */
void zlStrBufGrow(zlStrBuf *buffer, int needed);
const char *zlStrJoinStatic(const char *a, const char *b);
char *zlStrBufToken(const char *text, zlStrBuf *buffer, const char *delimiters);
char *zlStrBufTokenQuoted(const char *text, zlStrBuf *buffer, const char *delimiters);

enum { ZL_QUOTE_DOLLAR = 1, ZL_QUOTE_ESCAPE = 2 };
void zlStrBufQuote(const char *text, zlStrBuf *buffer, int flags, const char *special);

ZL_END_DECLS

#endif
