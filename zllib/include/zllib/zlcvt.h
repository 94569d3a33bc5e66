/* Numbers to text: short decimal texts in a ring of eight static buffers,
 * 64-bit integers in any radix up to 16, doubles in general, scientific and
 * engineering notation with SI suffixes, elapsed times and dates.
 *
 * Texts in static buffers stay valid until the next call of the same
 * routine; ring texts until eight further ring conversions. */
#ifndef ZLLIB_ZLCVT_H
#define ZLLIB_ZLCVT_H

#include <stdint.h>

#include "zllib/zlbase.h"
#include "zllib/zlstring.h"

ZL_BEGIN_DECLS

#define ZL_CVT_RING_SIZE 8
#define ZL_CVT_RING_TEXT 80
/* Significant digits a double conversion gives at most; more are asked in
 * vain (the static result buffers are sized for this many). */
#define ZL_CVT_MAX_DIGITS 100

/* Ring texts. */
const char *zlCvtDtoa(double value);
const char *zlCvtItoa(int value);
const char *zlCvtLtoa(long value);
/* The decimal text into a caller's buffer of at least 12 bytes. */
char *zlCvtItoaBuf(int value, char *buffer);

/* Flags of the 64-bit converter. */
enum zlCvtFlag {
    ZL_CVT_UNSIGNED = 0x1,
    ZL_CVT_UPPER = 0x2,
    ZL_CVT_LEFT = 0x10,
    ZL_CVT_ZERO_FILL = 0x20,
    ZL_CVT_PLUS = 0x100,
    ZL_CVT_SPACE = 0x200,
    ZL_CVT_ALTERNATE = 0x800
};

/* A radix outside 2..16 converts in radix 10. */
const char *zlCvtInt64ToText(uint32_t low, uint32_t high, int radix, int width, int precision,
                             int flags);
const char *zlCvtInt64ToRadix(uint32_t low, uint32_t high, int radix);
int64_t zlInt64Pow(int64_t base, int64_t exponent);

/* Styles of zlCvtDtostr. */
enum zlCvtStyle { ZL_CVT_GENERAL = 0, ZL_CVT_SCIENTIFIC = 1, ZL_CVT_ENGINEERING = 2, ZL_CVT_SI = 3 };
const char *zlCvtDtostr(double value, int style, int digits, double zeroThreshold);

/* Flags of the engineering forms; a unit index of -1 (or one outside the
 * suffix table) means engineering exponents. */
enum zlCvtEngFlag { ZL_ENG_SUFFIX = 1, ZL_ENG_EXPONENT = 2, ZL_ENG_TRIM = 4, ZL_ENG_FIXED = 8 };
#define ZL_CVT_NO_UNIT 6 /* the suffix table's row without a prefix */
char *zlCvtEngBuf(zlStrBuf *buffer, double value, int digits, int unit, int flags);
char *zlCvtEngDigitsBuf(zlStrBuf *buffer, double value, int digits, int unit, int flags);
char *zlCvtEngFixedBuf(zlStrBuf *buffer, double value, int digits, int unit, int flags);
const char *zlCvtEng(double value, int digits, int unit, int flags);

/* The SI suffix of a multiple of 3 from -18 to 12 ("" for 0), else NULL. */
const char *zlCvtSiSuffix(int exponent);
/* Takes the point position of a digit string, leaves the mantissa's
 * integer digits in it and returns the exponent that follows the
 * mantissa. */
int zlCvtSplitExponent(int *exponent, int unit, int flags);

/* A digit string with its point after `point` digits (point <= 0: "0."
 * and zeros first); the exponent forms append "e" and the exponent. */
char *zlCvtDigitsFixed(int point, char *output, const char *digits);
char *zlCvtDigitsExp(int point, char *output, const char *digits, int exponent);
void zlCvtDigitsFixedBuf(int point, zlStrBuf *buffer, const char *digits);
void zlCvtDigitsExpBuf(int point, zlStrBuf *buffer, const char *digits, int exponent);
int zlCvtFixedLength(int point, int negative, int digits);
int zlCvtExpLength(int exponent, int negative, int digits);

/* Times and dates. Times before 1970 count as its first second. */
const char *zlCvtCentisecondsToText(long hundredths);
int zlCvtTimeSplit(long seconds, int *month, int *day, int *year, int *hour, int *minute,
                   int *second);
int zlCvtDaysToYear(long *days);
int zlCvtDayToMonth(int *days, int year);

int zlCvtBitsToDigits(int bits);
int zlCvtDigitsToBitSkip(int digits);
int zlCvtDecimalDouble(unsigned char *digits, int length);
char *zlStrLastNotChar(const char *text, int c);

ZL_END_DECLS

#endif
