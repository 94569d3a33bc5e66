/* Portable binary files, text lines and the creation of files and
 * directories with their parents.
 *
 * A portable binary file starts with two bytes: the format version (1) and
 * a flags byte that declares the writer's type sizes and byte order. Files
 * written here start 01 84: 4-byte long and int, 2-byte short, 4-byte
 * float, 8-byte double, no reversal. Typed reads convert what another
 * writer declared to these sizes and this machine's byte order. Positions
 * of a handle count from the first byte after the header. Streams go
 * through the URL-aware layer (zlurl.h). */
#ifndef ZLLIB_ZLDUFSB_H
#define ZLLIB_ZLDUFSB_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "zllib/zlbase.h"
#include "zllib/zlstring.h"

ZL_BEGIN_DECLS

#define ZL_DUFSB_MAGIC 0x1234567u
#define ZL_DUFSB_VERSION 1
#define ZL_DUFSB_OWN_FLAGS 0x84

/* Flags byte. */
#define ZL_DUFSB_REVERSED 0x01
#define ZL_DUFSB_MARKER 0x80

enum zlDufsBMode { ZL_DUFSB_READ = 1, ZL_DUFSB_WRITE = 2, ZL_DUFSB_UPDATE = 3 };

typedef struct zlDufsB {
    FILE *stream;
    zlString path; /* NULL for an attached stream */
    uint32_t magic;
    int needsConversion;
    int reversed;
    int longSize, longDiffers;
    int intSize, intDiffers;
    int shortSize, shortDiffers;
    int floatSize, floatDiffers;
    int doubleSize, doubleDiffers;
    int marker;
    int mode;
} zlDufsB;

/* Element types of zlDufsBRead, with their native sizes: raw bytes 1,
 * short 2, int 4, long 4 (the file's long is a 32-bit word), float 4,
 * double 8; a counted string is one length byte and that many bytes (the
 * buffer holds 256). */
enum zlDufsBType {
    ZL_DUFSB_RAW = 0,
    ZL_DUFSB_SHORT = 1,
    ZL_DUFSB_INT = 2,
    ZL_DUFSB_INT_TOO = 3,
    ZL_DUFSB_LONG = 4,
    ZL_DUFSB_FLOAT = 5,
    ZL_DUFSB_DOUBLE = 6,
    ZL_DUFSB_STRING = 7
};

/* NULL when the stream does not open or its header cannot be read or
 * written (errno kept); raises for a bad header or mode. */
zlDufsB *zlDufsBFopen(const char *path, const char *mode);
zlDufsB *zlDufsBFdopen(FILE *stream, const char *mode);
zlDufsB *zlDufsBSetup(FILE *stream, const char *mode, const char *path, int version, int flags);
void zlDufsBFclose(zlDufsB *handle);
long zlDufsBFtell(zlDufsB *handle);
int zlDufsBFseek(zlDufsB *handle, long offset, int whence);
int zlDufsBRewind(zlDufsB *handle);
FILE *zlDufsBFile(zlDufsB *handle);
zlDufsB *zlDufsBIDIsValid(zlDufsB *handle);
/* Elements read; for a counted string 1 or 0. Narrowing a value that does
 * not fit raises 1320. */
size_t zlDufsBRead(zlDufsB *handle, void *buffer, size_t count, int type, int isSigned);
size_t zlDufsBWrite(zlDufsB *handle, const void *buffer, size_t count, size_t size);
int zlDufsBWriteString(zlDufsB *handle, const char *text);
int zlDufsBIsOwnCatalogue(const char *path);

/* Text lines: a carriage return and line feed read as one line feed. */
int zlFgetcCrLf(FILE *stream);
char *zlFgetsCrLf(char *buffer, int size, FILE *stream);
/* A whole line of any length in a static buffer, with its line feed; NULL
 * at the end of input. */
char *zlReadLine(FILE *stream);
void zlDrainRewind(FILE *stream);
/* Seeks by characters, a CR LF pair counting one: 0, or 2 for another
 * origin than SEEK_SET, SEEK_CUR and SEEK_END. */
int zlTextSeek(FILE *stream, long offset, int whence);

/* Creation: kind 2 a directory, 3 a file. zlMakeDir changes the path in
 * place: 0 when the directory exists afterwards, 7 when not, -1 for an
 * empty path. The others give 0, 5 (a file that cannot be opened for
 * writing; for zlMakePath also an entry that exists already) or 7. */
int zlMakeDir(char *path);
int zlMakeEntry(const char *path, int kind);
int zlMakePath(const char *path, int kind);

ZL_END_DECLS

#endif
