/* The library's formatted output, with positional arguments ("%2$s",
 * "%*1$d"), 64-bit integers ("%Ld", "%Lx") and the size a whole result
 * needs.
 *
 * A format takes the conversions of the library's format parser
 * (zllib/zlfmt.h), not all of C's: d i o u x X (with h, l, or L for a 64-bit
 * integer), n (with h or l), e E f g G (l allowed and ignored), c, s and p,
 * the flags "-+ #0" ('#' only with o x X e E f g G) and a precision only
 * with d i o u x X e E f g G s. There is no F, a or A, no hh, ll, j, z or t,
 * and L never means long double: any other conversion is malformed.
 *
 * It differs from C's printf where C's behaviour is a trap: a negative
 * width or precision taken from an argument counts as 0, "%s" of NULL is
 * the empty text, "%c" of 0 writes nothing, and "%n" stores the room left
 * in the buffer (size - 2 - characters so far), not the count produced.
 * A malformed format raises message 1600 of "zllib" (mask 2); the output
 * stops where the fault was found.
 *
 * The bounded forms return 0 when the result fits and -1 for a bad
 * argument or a result cut short (the buffer then holds a terminated
 * prefix). The argument list is read through a copy: the caller's list is
 * left where it was. */
#ifndef ZLLIB_ZLSPRINTF_H
#define ZLLIB_ZLSPRINTF_H

#include <stdarg.h>

#include "zllib/zlbase.h"
#include "zllib/zlstring.h"

ZL_BEGIN_DECLS

/* needed (may be NULL) receives the complete result's length + 1. */
int zlVsnprintfSize(char *buffer, int size, int *needed, const char *format, va_list args);
int zlSnprintfSize(char *buffer, int size, int *needed, const char *format, ...) ZL_PRINTF(4, 5);
int zlVsnprintf(char *buffer, int size, const char *format, va_list args);
int zlSnprintf(char *buffer, int size, const char *format, ...) ZL_PRINTF(3, 4);

/* Valid until the next static call; the previous result may be an
 * argument. NULL for a NULL format. */
const char *zlVsprintfStatic(const char *format, va_list args);
const char *zlSprintfStatic(const char *format, ...) ZL_PRINTF(1, 2);

/* A new pooled string (free with zlStrFree). */
zlString zlVsprintfDup(const char *format, va_list args);
zlString zlSprintfDup(const char *format, ...) ZL_PRINTF(1, 2);

ZL_END_DECLS

#endif
