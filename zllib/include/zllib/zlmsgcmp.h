/* The message compiler: a source of definition lines
 *
 *     #define NAME number /+ "[E]text with %s" +/      (with '*' for '+')
 *
 * becomes a binary catalogue (zlmsgcat.h). Number 0 is the version
 * ("5.0.1"), -1 the library name, -2 the version text the opener compares;
 * numbers above 0 are printf formats with a severity prefix. Every line is
 * reported to a callback, which decides whether a faulty message stops the
 * compilation or is skipped. */
#ifndef ZLLIB_ZLMSGCMP_H
#define ZLLIB_ZLMSGCMP_H

#include <stdio.h>

#include "zllib/zlbase.h"
#include "zllib/zldufsb.h"

ZL_BEGIN_DECLS

enum zlMsgCompileStatus {
    ZL_MSGCMP_COMPILED = 0,
    ZL_MSGCMP_NOT_MESSAGE = 1,
    ZL_MSGCMP_BAD_LITERAL = -1,     /* non-zero callback result stops, 0 skips */
    ZL_MSGCMP_NO_FILES = -2,        /* ends */
    ZL_MSGCMP_WRITE_FAILED = -3,    /* ends */
    ZL_MSGCMP_BAD_CONVERSION = -4,  /* stops or skips */
    ZL_MSGCMP_OPEN_COMMENT = -5,    /* ends */
    ZL_MSGCMP_BAD_VERSION = -6,     /* stops or skips */
    ZL_MSGCMP_POSITION_GAP = -7,    /* stops or skips */
    ZL_MSGCMP_DUPLICATE = -8,       /* stops before the index is written, or goes on */
    ZL_MSGCMP_BAD_SEVERITY = -9     /* stops or skips */
};

#define ZL_MSGCMP_MAX_POSITION 128

/* status, line number, message number, logical line text, argument. */
typedef int (*zlMsgCompileCallback)(int status, int line, int number, const char *text, void *arg);

/* Compiles the source into the catalogue, opened for writing ("w" or
 * "w+"): 0 after a complete compilation, otherwise the status that ended
 * it. */
int zlMsgCompile(FILE *source, zlDufsB *catalogue, zlMsgCompileCallback callback, void *arg);

/* The opening quote of a message line's text, or the line itself. */
const char *zlMsgSkipDefine(const char *line);
/* Three dot-separated numbers from a version text or line; -1 for each
 * part that is missing. */
void zlMsgParseVersion(const char *text, int *major, int *minor, int *patch);
/* The stream's first logical line (valid until exit) with its version. */
const char *zlMsgReadVersionLine(FILE *stream, int *major, int *minor, int *patch);
/* The line with its version replaced, in a static buffer valid until the
 * next version-line call. */
const char *zlMsgVersionLine(const char *line, int major, int minor, int patch);
const char *zlMsgNewVersionLine(const char *prefix, int major, int minor, int patch);

ZL_END_DECLS

#endif
