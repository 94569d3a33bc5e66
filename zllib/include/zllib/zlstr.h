/* Plain string functions. Most accept NULL and give a defined answer. */
#ifndef ZLLIB_ZLSTR_H
#define ZLLIB_ZLSTR_H

#include <stddef.h>

#include "zllib/zlbase.h"
#include "zllib/zlstring.h"

ZL_BEGIN_DECLS

/* Comparing and testing. */
int zlStrEq(const char *a, const char *b);
int zlStrEqKey(const char *a, const char *b);
int zlStrCmp(const char *a, const char *b);
int zlStrNCaseCmp(const char *a, const char *b, size_t n);
int zlStrHasChar(const char *text, int c);
int zlStrIsNumber(const char *text);
int zlStrMatch(const char *pattern, const char *text);

/* Searching: NULL for a NULL text. */
char *zlStrChr(const char *text, int c);
char *zlStrRChr(const char *text, int c);
char *zlStrPBrk(const char *text, const char *set);
char *zlStrStr(const char *text, const char *part);
char *zlStrCaseStr(const char *text, const char *part);
void *zlMemRChr(const void *block, int byte, size_t length);
char *zlStrSkipSpace(const char *text);

/* Changing and copying. */
char *zlStrNCopy(char *destination, const char *source, size_t n);
char *zlStrLower(char *text);
char *zlStrUpper(char *text);
char *zlStrReverse(char *text);
char *zlStrTrim(char *text);
char *zlStrCpy(const char *text); /* free with zlMemFree */
zlStrBuf *zlStrEscapeC(const char *text);
/* Reads a literal into the destination (at most size - 1 characters, always
 * terminated), resolving \b \f \n \r \t \v, octal escapes up to 255 and
 * line continuations; any other escaped character stands for itself. The
 * text runs between the first two delimiter characters, or up to the quote
 * character, or between the quotes it starts with, or to the end. Returns
 * the position after the end character, the end of the string when none
 * was expected, the position reached when the destination filled up, and
 * NULL when an expected end character never came (or for a NULL argument
 * or a size below 1). */
char *zlStrUnescape(const char *source, char *destination, size_t size, int delimiter, int quote);

/* Word lists: index, -1 for no match, -2 for an ambiguous abbreviation. */
int zlStrAbbrev(const char *word, const char *const *list, int length);
int zlStrAbbrevCase(const char *word, const char *const *list, int length);

/* Tokenizers. */
char *zlStrToken(const char *text, char *destination, size_t size, const char *delimiters);
char *zlStrTokenQuoted(const char *text, char *destination, size_t size, const char *delimiters);
char *zlStrTokenQuotedRaw(const char *text, char *destination, size_t size, const char *delimiters);
char *zlStrLex(const char *text, char *destination, size_t size, const char *stop, const char *skip);
int zlStrLexBack(const char *start, int c, const char *skip);

ZL_END_DECLS

#endif
