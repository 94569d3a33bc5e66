/* printf formats taken apart: literal text and conversions, each handed in
 * order to a visitor.
 *
 * Positional arguments ("%2$d", "%*3$d", "%.*1$f") go up to number 128; a
 * format may not mix them with sequential ones nor skip a number. */
#ifndef ZLLIB_ZLFMT_H
#define ZLLIB_ZLFMT_H

#include <stddef.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

#define ZL_FMT_MAX_POSITION 128

enum zlFmtKind { ZL_FMT_INVALID = 1, ZL_FMT_LITERAL = 2, ZL_FMT_CONVERSION = 3 };

/* Kind-word bits: the width or precision comes from an argument. */
#define ZL_FMT_KIND_MASK 0x3
#define ZL_FMT_WIDTH_ARG 0x4000
#define ZL_FMT_PRECISION_ARG 0x8000

/* Argument classes (with the two bits above or'ed in). */
enum zlFmtArgClass {
    ZL_FMT_NONE = 0,
    ZL_FMT_INT = 1,
    ZL_FMT_SHORT = 2,
    ZL_FMT_LONG = 3,
    ZL_FMT_DOUBLE = 4,
    ZL_FMT_CHAR = 6,
    ZL_FMT_STRING = 7,
    ZL_FMT_POINTER = 8,
    ZL_FMT_INT64 = 9,
    ZL_FMT_COUNT = 0x10,
    ZL_FMT_COUNT_SHORT = 0x20,
    ZL_FMT_COUNT_LONG = 0x30
};
#define ZL_FMT_CLASS_MASK 0xFF

typedef struct zlFmtPiece {
    const char *format;
    const char *start;      /* where this piece begins in the format */
    char *buffer;           /* the piece's texts, owned by the parser */
    char *write;
    char *flags;            /* NULL when there are none */
    char *conversion;       /* length modifier and letter */
    size_t bufferSize;
    int kind;
    int argPos;             /* -1 when sequential */
    int width;              /* number, argument position, or -1 */
    int precision;          /* number, argument position, 0 for ".", or -1 */
    int highest;            /* highest explicit position so far */
} zlFmtPiece;

/* A visitor result of 0 stops the parse. */
typedef int (*zlFmtVisitor)(const zlFmtPiece *piece, void *arg);

/* The visitor's last result, or 0 (also for a NULL format or visitor). */
int zlFmtParse(const char *format, zlFmtVisitor visitor, void *arg);

int zlFmtKind(const zlFmtPiece *piece);
int zlFmtClass(const zlFmtPiece *piece);
const char *zlFmtFormat(const zlFmtPiece *piece);
const char *zlFmtText(const zlFmtPiece *piece);
const char *zlFmtFlags(const zlFmtPiece *piece);
const char *zlFmtConversion(const zlFmtPiece *piece);
int zlFmtArgPos(const zlFmtPiece *piece);
int zlFmtWidth(const zlFmtPiece *piece);
int zlFmtPrecision(const zlFmtPiece *piece);

ZL_END_DECLS

#endif
