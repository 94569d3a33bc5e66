/* A printf format taken apart once: the pieces the format parser hands
 * over, in order, kept in one block so that formatting the same format
 * again does not parse it again. */
#ifndef ZLLIB_SRC_ZLFMTPROG_H
#define ZLLIB_SRC_ZLFMTPROG_H

#include <stddef.h>

/* Widths and precisions up to these the runtime is given as they are;
 * past them the engine pads and fills with zeros itself, so no conversion
 * needs memory in proportion to either. No integer has more digits than
 * the integer cap, and a double's exact decimal expansion ends within the
 * real cap. */
enum { ZL_FMT_WIDTH_CAP = 256, ZL_FMT_INTEGER_PRECISION_CAP = 64, ZL_FMT_REAL_PRECISION_CAP = 1100 };

/* Flag characters of a conversion. */
enum {
    ZL_STEP_LEFT = 1,      /* - */
    ZL_STEP_ZERO = 2,      /* 0 */
    ZL_STEP_PLUS = 4,      /* + */
    ZL_STEP_SPACE = 8,     /* space */
    ZL_STEP_ALTERNATE = 16 /* # */
};

typedef struct zlFmtStep {
    int kind;       /* ZL_FMT_LITERAL, ZL_FMT_CONVERSION or ZL_FMT_INVALID */
    int argClass;   /* the value's class, without the argument bits */
    int amountBits; /* ZL_FMT_WIDTH_ARG and ZL_FMT_PRECISION_ARG */
    int argPos;     /* as the parser gives them */
    int width;
    int precision;
    int flags;      /* ZL_STEP_* */
    char letter;    /* the conversion letter */
    /* A numeric conversion's text takes the value alone: its width and
     * precision are written in it as the format gives them. */
    int fixedLayout;
    /* A number followed by another number, with at most a literal between
     * them, is rendered together with them by one runtime call: its text
     * holds all of them, and this counts the steps it covers beyond itself
     * (0: itself alone). */
    int joined;
    /* A literal's text, or a numeric conversion rebuilt for the runtime:
     * "%", the flags, the width and precision (written in, or "*.*" when
     * they are arguments or past the caps) and the letters ("#lx" for a
     * pointer). */
    const char *text;
    int length;
} zlFmtStep;

typedef struct zlFmtProgram {
    const char *source; /* the address it was made from */
    char *format;       /* a copy of the text it was made from */
    int count;
    int cached;   /* 0: the caller frees it after use */
    zlFmtStep steps[];
} zlFmtProgram;

/* The program of the format, from the cache when the same text at the same
 * address was seen before. */
const zlFmtProgram *zlFmtProgramFor(const char *format);
/* Frees a program that the cache does not keep. */
void zlFmtProgramDone(const zlFmtProgram *program);

#endif
