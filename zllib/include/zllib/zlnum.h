/* Reading numbers out of text: 64-bit integers in a chosen or prefix-given
 * radix, short hexadecimal numbers, and engineering values (a decimal
 * number, an SI prefix as a letter or a word, a unit word).
 *
 * The readers never fail: text that is not a number gives 0 with the end
 * pointer at the start, and words they do not know are left unread for
 * the caller to inspect through the end pointer. */
#ifndef ZLLIB_ZLNUM_H
#define ZLLIB_ZLNUM_H

#include <stdint.h>

#include "zllib/zlbase.h"

ZL_BEGIN_DECLS

/* Radix 0 takes "0x" (lower-case x only) as hexadecimal and a leading 0 as
 * octal; 16 also skips "0x"; any other radix is used as it is. '-' negates,
 * '+' is not accepted; the arithmetic wraps. */
int64_t zlStrToInt64(const char *text, char **end, int radix);
int zlHexDigitValue(int c);
/* Skips everything that is not a hexadecimal digit, then reads at most 8
 * digits. */
uint32_t zlStrToHex(const char *text, char **end);
int zlStrPrefixLenNoCase(const char *word, const char *text);

/* The runtime's decimal reader restricted to the forms the library has
 * always accepted: no hexadecimal floats, no "inf" or "nan" (those read as
 * no number, or as the "0" in front of an "x"). */
double zlStrToDouble(const char *text, char **end);

/* Indexes into the SI suffix table: 0 "a" (1e-18) up to 10 "T" (1e12);
 * 6 is the row without a prefix. */
enum { ZL_SI_ROWS = 11, ZL_SI_NONE = 6 };
double zlSiScale(int index);

/* end is required. */
double zlStrToEngUnits(const char *text, char **end);
/* end and unit may be NULL; scaleIndex scales a bare number. */
double zlStrToEngValue(const char *text, char **end, int scaleIndex, const char *unit);
/* Raises 1201 ("zllib", mask 2) and returns 6 when no suffix matches. */
int zlCvtSiSuffixIndex(const char *text);

ZL_END_DECLS

#endif
