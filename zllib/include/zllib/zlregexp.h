/* Regular expressions: a pattern is compiled once into a program of nodes
 * and matched by a backtracking matcher that records the whole match and
 * up to nine groups.
 *
 * Dialect: alternation "|" (the first alternative that leads to a match
 * wins), groups "(...)", greedy "*", "+" and "?", ".", bracket classes,
 * "^" and "$" for the start and end of the subject wherever they stand.
 * "\c" is always the literal c. A quantifier where an atom is expected
 * matches any one character, like ".". There are no counted repeats,
 * back-references, class names or case folding.
 *
 * Errors are raised with mask ZL_EXC_POSTCONDITION and catalogue
 * "zlRegexp". */
#ifndef ZLLIB_ZLREGEXP_H
#define ZLLIB_ZLREGEXP_H

#include <stddef.h>
#include <stdint.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

/* The program: the magic byte, then nodes of an opcode, a two-byte offset
 * to the next node (high byte first, 0 for none, counted backward for
 * ZL_RE_BACK) and the operand. */
#define ZL_REGEXP_MAGIC 0x9C
enum zlRegexpOpcode {
    ZL_RE_END = 0,
    ZL_RE_BOL = 1,
    ZL_RE_EOL = 2,
    ZL_RE_ANY = 3,
    ZL_RE_ANYOF = 4,
    ZL_RE_ANYBUT = 5,
    ZL_RE_BRANCH = 6,
    ZL_RE_BACK = 7,
    ZL_RE_EXACTLY = 8,
    ZL_RE_NOTHING = 9,
    ZL_RE_STAR = 10,
    ZL_RE_PLUS = 11,
    ZL_RE_OPEN = 20, /* + group number 1..9 */
    ZL_RE_CLOSE = 30 /* + group number 1..9 */
};
#define ZL_REGEXP_GROUPS 10 /* entry 0, the whole match, and nine groups */

/* One block from zlMemAlloc; the caller frees it with zlMemFree. */
typedef struct zlRegexpT {
    char firstChar;     /* not 0: every match begins with it */
    char anchored;      /* 1: matches begin at the start of the subject */
    const char *required; /* not NULL: a literal every match contains */
    int32_t requiredLength;
    /* Where else a match can begin: the first characters it can take (bit
     * 0: at the end of the subject), and whether it can begin at the
     * subject's start whatever stands there. */
    unsigned char startSet[32];
    char startsAtStart;
    int32_t programSize; /* bytes of program[] */
    unsigned char program[];
} zlRegexpT;

/* Entry 0 is the whole match, 1 to 9 the groups in the order of their
 * opening parentheses; an entry with a NULL start or end took no part.
 * Ends point one past the last character. */
typedef struct zlRegexpMatch {
    const char *start[ZL_REGEXP_GROUPS];
    const char *end[ZL_REGEXP_GROUPS];
} zlRegexpMatch;

zlRegexpT *zlRegexpCompile(const char *pattern);
/* 1 and the leftmost match in the record, or 0. */
int zlRegexpExec(const zlRegexpT *program, zlRegexpMatch *record, const char *subject);

/* Writes the template into the destination, at most size - 1 characters
 * and a NUL: "&" is the whole match, "\0" to "\9" an entry, "\\" and "\&"
 * the second character. Returns 1 when everything fitted, -1 when the
 * text was cut. */
int zlRegexpReplace(const zlRegexpT *program, const zlRegexpMatch *record, const char *templ,
                    char *destination, size_t size);
/* A pooled copy of an entry (free with zlStrFree); NULL for an entry that
 * is unset or empty. */
char *zlRegexpGroupDup(const zlRegexpMatch *record, int entry);
/* Copies an entry, at most size - 1 characters and a NUL: 1 when it fitted,
 * -1 when cut, 0 (and an empty buffer) for an entry unset or empty. */
int zlRegexpGroupCopy(const zlRegexpMatch *record, int entry, char *buffer, int size);

ZL_END_DECLS

#endif
