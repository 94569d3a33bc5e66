/* Message catalogues: numbered printf texts in "zmb" files (zlmsgcat.h)
 * found through the working-directory list, opened and shared by name,
 * read on demand through a cache of recent texts. */
#ifndef ZLLIB_ZLMSG_H
#define ZLLIB_ZLMSG_H

#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

#include "zllib/zlbase.h"
#include "zllib/zldufsb.h"
#include "zllib/zlmsgcat.h"
#include "zllib/zlstring.h"

ZL_BEGIN_DECLS

typedef struct zlMsgFileData {
    zlDufsB *file;
    zlString path;
    int32_t longest; /* largest text length + 1 of the index */
    int32_t count;
    zlMsgIndexEntry *index;
    int32_t *header; /* ZL_MSGCAT_HEADER_WORDS words */
    long size;       /* bytes behind the portable header: what an offset may reach */
} zlMsgFileData;

typedef struct zlMsgFile {
    struct zlMsgFile *next, *previous;
    zlMsgFileData *file;
    zlString name;
    zlString library; /* expectations; NULL when none */
    zlString version;
    zlString minimum;
    zlString maximum;
    int32_t refs;
} zlMsgFile;

/* Raises on failure, never returns NULL. */
zlMsgFile *zlMsgFileOpen(const char *name, const char *library, const char *version,
                         const char *minimum, const char *maximum);
/* Drops one open; a handle that is not open is ignored. */
void zlMsgFileClose(zlMsgFile *catalogue);
const char *zlMsgGetFilename(zlMsgFile *catalogue);

/* A sink receives a text and gives the result of the operation. */
typedef int (*zlMsgSink)(void *arg, const char *text);
/* arg is a zlString variable that receives a pooled copy; returns 0. */
int zlMsgSinkDup(void *arg, const char *text);
typedef struct zlMsgSizedBuffer {
    size_t size;
    char *buffer;
} zlMsgSizedBuffer;
/* Copies at most size - 1 characters: 1 when it had to cut, else 0. */
int zlMsgSinkBuffer(void *arg, const char *text);

int zlMsgText(zlMsgFile *catalogue, int number, zlMsgSink sink, void *arg);
int zlMsgGenerateVa(zlMsgFile *catalogue, int number, zlMsgSink sink, void *arg, va_list args);
int zlMsgGenerate(zlMsgFile *catalogue, int number, zlMsgSink sink, void *arg, ...);
zlString zlMsgGenerateDup(zlMsgFile *catalogue, int number, ...);
/* The formatted text, valid until the next expansion. */
const char *zlMsgExpandVa(zlMsgFile *catalogue, int number, va_list args);
const char *zlMsgExpand(zlMsgFile *catalogue, int number, ...);
/* 0 when the text fit, 1 when it was cut (always terminated). */
int zlMsgSnprintf(zlMsgFile *catalogue, int number, char *buffer, size_t size, ...);

/* Location texts, all in one static buffer. The first three give NULL for
 * a NULL or empty name. */
const char *zlMsgLocFile(const char *file);
const char *zlMsgLocRoutine(const char *routine);
const char *zlMsgLocFileLine(const char *file, int line);
const char *zlMsgLocLine(const char *file, int line, int number);

/* The library's own catalogues, opened at the first use and kept. */
zlMsgFile *zlMsgZllib(void);
zlMsgFile *zlMsgZslib(void);

ZL_END_DECLS

#endif
