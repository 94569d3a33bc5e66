/* Numbers to text. */
#include "zllib/zlcvt.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zllib/zlexc.h"
#include "zllib/zlexit.h"
#include "zllib/zlmem.h"
#include "zllib/zlmsg.h"
#include "zlstatic.h"

/* CONVERTER_MIN is the room zlCvtInt64ToText adds to width and precision; MSG_BAD_STYLE is the
   message raised by zlCvtDtostr for an unknown style. */
enum { MSG_BAD_STYLE = 1200, DTOSTR_SIZE = 128, CENTISECONDS_SIZE = 32, ENG_CAPACITY = 62,
       CONVERTER_MIN = 75 };

/* ---- the ring of number texts ---- */

static char ring[ZL_CVT_RING_SIZE][ZL_CVT_RING_TEXT];
/* A ring text stays valid for ZL_CVT_RING_SIZE - 1 further ring calls before its slot is reused;
   the modulo keeps the index in range even after the counter wraps. */
static unsigned ringCounter;

static char *nextRingText(void)
{
    return ring[ringCounter++ % ZL_CVT_RING_SIZE];
}

const char *zlCvtDtoa(double value)
{
    char *text = nextRingText();
    /* A "%f" text too long for the ring buffer would come out cut, that is
     * as another number; such a value gets its shortest exact form. */
    if (snprintf(text, ZL_CVT_RING_TEXT, "%f", value) >= ZL_CVT_RING_TEXT) {
        snprintf(text, ZL_CVT_RING_TEXT, "%.17g", value);
        return text;
    }
    if (strchr(text, '.') == NULL)
        return text;
    /* Trailing zeros go, then a bare point: "2.500000" becomes "2.5", "3.000000" becomes "3" and
       "-0.000000" becomes "-0"; texts without a point, such as "inf", were returned unchanged
       above. */
    char *last = zlStrLastNotChar(text + 1, '0');
    char *end = last == NULL ? text + 1 : last + 1;
    if (end[-1] == '.')
        --end;
    *end = '\0';
    return text;
}

char *zlCvtItoaBuf(int value, char *buffer)
{
    /* Negative digits throughout, so the most negative int needs no
     * special case. */
    int rest = value;
    char *at = buffer;
    /* Digits come out least significant first and are reversed afterwards: -45 gives '5', '4',
       then '-', that is "54-", reversed to "-45". */
    do {
        *at++ = (char)('0' + abs(rest % 10));
        rest /= 10;
    } while (rest != 0);
    if (value < 0)
        *at++ = '-';
    *at = '\0';
    for (char *left = buffer, *right = at - 1; left < right; ++left, --right) {
        char c = *left;
        *left = *right;
        *right = c;
    }
    return buffer;
}

const char *zlCvtItoa(int value)
{
    return zlCvtItoaBuf(value, nextRingText());
}

const char *zlCvtLtoa(long value)
{
    char *text = nextRingText();
    snprintf(text, ZL_CVT_RING_TEXT, "%ld", value);
    return text;
}

/* ---- 64-bit integers ---- */

static const char lowerDigits[] = "0123456789abcdef";
static const char upperDigits[] = "0123456789ABCDEF";
static zlStaticBuf converterBuffer;

const char *zlCvtInt64ToText(uint32_t low, uint32_t high, int radix, int width, int precision,
                             int flags)
{
    if (radix < 2 || radix > 16)
        radix = 10;
    if (width < 0)
        width = 0;
    if (precision < 0)
        precision = 0;
    size_t size = (size_t)CONVERTER_MIN + (size_t)width + (size_t)precision;
    /* All results share converterBuffer, so a text lasts only until the next call. */
    char *buffer = zlStaticBufReserve(&converterBuffer, size);
    char *end = buffer + size - 1;
    /* The text is built backwards from the buffer's last byte (digits, precision zeros, zero fill,
       prefix, sign, space padding) and then moved to the front. */
    char *at = end;
    *at = '\0';

    uint64_t value = (uint64_t)high << 32 | low;
    int negative = !(flags & ZL_CVT_UNSIGNED) && (int32_t)high < 0;
    /* Negation in uint64_t also covers the most negative 64-bit value; a zero value with precision
       0 yields no digits at all. */
    if (negative)
        value = 0 - value;
    const char *digitTable = (flags & ZL_CVT_UPPER) ? upperDigits : lowerDigits;
    for (; value != 0; value /= (uint64_t)radix)
        *--at = digitTable[value % (uint64_t)radix];
    while (end - at < precision)
        *--at = '0';

    int alternate = (flags & ZL_CVT_ALTERNATE) != 0;
    const char *prefix = !alternate ? "" : radix == 16 ? ((flags & ZL_CVT_UPPER) ? "0X" : "0x")
                                       : radix == 8 ? "0" : "";
    char sign = negative ? '-'
                : (flags & ZL_CVT_UNSIGNED) ? '\0'
                : (flags & ZL_CVT_PLUS) ? '+'
                : (flags & ZL_CVT_SPACE) ? ' ' : '\0';
    int taken = (sign != '\0') + (int)strlen(prefix);
    /* Zero fill leaves room for sign and prefix: 255 in radix 16 with width 6, alternate form and
       zero fill gives "ff", two zeros, then "0x", that is "0x00ff". */
    if (flags & ZL_CVT_ZERO_FILL)
        while ((int)(end - at) + taken < width)
            *--at = '0';
    for (size_t i = strlen(prefix); i > 0; --i)
        *--at = prefix[i - 1];
    if (sign != '\0')
        *--at = sign;
    /* Space padding on the left happens only when neither left justification nor zero fill was
       asked for. */
    if (!(flags & (ZL_CVT_LEFT | ZL_CVT_ZERO_FILL)))
        while (end - at < width)
            *--at = ' ';

    size_t length = (size_t)(end - at);
    memmove(buffer, at, length + 1);
    if (flags & ZL_CVT_LEFT) {
        while ((int)length < width)
            buffer[length++] = ' ';
        buffer[length] = '\0';
    }
    return buffer;
}

const char *zlCvtInt64ToRadix(uint32_t low, uint32_t high, int radix)
{
    return zlCvtInt64ToText(low, high, radix, 0, 1, 0);
}

int64_t zlInt64Pow(int64_t base, int64_t exponent)
{
    /* Square-and-multiply in unsigned arithmetic, so overflow wraps modulo 2^64; an exponent of 0
       or below gives 1. Example 3^5: bits 101 give result 3, factor 9, factor 81, then result 243. */
    uint64_t result = 1;
    uint64_t factor = (uint64_t)base;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            result *= factor;
        factor *= factor;
    }
    return (int64_t)result;
}

/* ---- significant digits of a double ---- */

/* The runtime's ecvt: `count` significant digits, rounded, into digits
 * (ZL_CVT_MAX_DIGITS + 1 bytes); returns the position of the point. */
static int significantDigits(double value, int count, char *digits, int *negative)
{
    if (count < 1)
        count = 1;
    if (count > ZL_CVT_MAX_DIGITS)
        count = ZL_CVT_MAX_DIGITS;
    *negative = value < 0;
    if (!isfinite(value)) {
        strcpy(digits, isnan(value) ? "nan" : "inf");
        return 3;
    }
    char text[ZL_CVT_MAX_DIGITS + 16];
    /* Example: 1234.5 with count 3 prints "1.23e+03", giving digits "123" and, from atoi of "+03",
       point 4. */
    snprintf(text, sizeof text, "%.*e", count - 1, fabs(value));
    char *out = digits;
    const char *at = text;
    for (; *at != 'e'; ++at)
        if (*at != '.')
            *out++ = *at;
    *out = '\0';
    return atoi(at + 1) + 1;
}

/* Drops trailing zeros, except from a string of zeros only. */
static void trimZeros(char *digits)
{
    char *last = zlStrLastNotChar(digits, '0');
    if (last != NULL)
        last[1] = '\0';
}

static int decimalLength(int number)
{
    char text[16];
    return snprintf(text, sizeof text, "%d", number);
}

/* ---- digit strings ---- */

char *zlCvtDigitsFixed(int point, char *output, const char *digits)
{
    int n = (int)strlen(digits);
    char *at = output;
    /* With digits "15": point -2 gives "0.0015", point 0 "0.15", point 1 "1.5" and point 4 "1500". */
    if (point < 1) {
        *at++ = '0';
        *at++ = '.';
        for (int i = 0; i < -point; ++i)
            *at++ = '0';
        memcpy(at, digits, (size_t)n);
        at += n;
    } else if (point < n) {
        memcpy(at, digits, (size_t)point);
        at += point;
        *at++ = '.';
        memcpy(at, digits + point, (size_t)(n - point));
        at += n - point;
    } else {
        memcpy(at, digits, (size_t)n);
        at += n;
        for (int i = n; i < point; ++i)
            *at++ = '0';
    }
    *at = '\0';
    return output;
}

char *zlCvtDigitsExp(int point, char *output, const char *digits, int exponent)
{
    zlCvtDigitsFixed(point, output, digits);
    sprintf(output + strlen(output), "e%d", exponent);
    return output;
}

void zlCvtDigitsFixedBuf(int point, zlStrBuf *buffer, const char *digits)
{
    int n = (int)strlen(digits);
    /* Room for "0.", up to |point| zeros, the digits and the terminator. */
    char *text = zlMemAlloc((size_t)(n + abs(point) + 3), "zlCvtDigits");
    zlStrBufAppend(buffer, zlCvtDigitsFixed(point, text, digits));
    zlMemFree(text);
}

void zlCvtDigitsExpBuf(int point, zlStrBuf *buffer, const char *digits, int exponent)
{
    char text[16];
    zlCvtDigitsFixedBuf(point, buffer, digits);
    snprintf(text, sizeof text, "e%d", exponent);
    zlStrBufAppend(buffer, text);
}

int zlCvtFixedLength(int point, int negative, int digits)
{
    /* The length of zlCvtDigitsFixed's text plus the sign: point -2 with 2 digits counts "0.0015"
       as 6. */
    if (point <= 0)
        return negative - point + digits + 2;
    if (point < digits)
        return negative + digits + 1;
    return negative + point;
}

int zlCvtExpLength(int exponent, int negative, int digits)
{
    return decimalLength(exponent) + negative + digits + 1;
}

/* ---- SI suffixes and engineering exponents ---- */

static const struct {
    const char *suffix;
    short exponent;
    float scale;
} zlSiSuffixTable[] = {
    {"a", -18, 1e-18f}, {"f", -15, 1e-15f}, {"p", -12, 1e-12f}, {"n", -9, 1e-9f},
    {"u", -6, 1e-6f},   {"m", -3, 1e-3f},   {"", 0, 1.0f},      {"k", 3, 1e3f},
    {"M", 6, 1e6f},     {"G", 9, 1e9f},     {"T", 12, 1e12f},
};
enum { SI_ROWS = sizeof zlSiSuffixTable / sizeof zlSiSuffixTable[0] };

const char *zlCvtSiSuffix(int exponent)
{
    /* Exponents without a row, such as 1 or 15, give NULL; exponent 0 gives the empty suffix. */
    for (int i = 0; i < SI_ROWS; ++i)
        if (zlSiSuffixTable[i].exponent == exponent)
            return zlSiSuffixTable[i].suffix;
    return NULL;
}

static int modulo3(int e)
{
    /* A remainder in 0..2 even for negative e: -4 gives 2, where -4 % 3 alone is -1. */
    return ((e % 3) + 3) % 3;
}

static int knownUnit(int unit)
{
    return unit >= 0 && unit < SI_ROWS;
}

int zlCvtSplitExponent(int *exponent, int unit, int flags)
{
    /* Exponent mode leaves 1 to 3 digits before the point and returns a multiple of 3: point 5 (as
       in 12345) becomes 2 with 3 returned, point 0 (as in 0.5) becomes 3 with -3 returned. A known
       unit, a row index of the suffix table, shifts the point by its row's exponent instead. */
    if ((flags & ZL_ENG_EXPONENT) || !knownUnit(unit)) {
        int e = *exponent - 1;
        int r = modulo3(e);
        *exponent = r + 1;
        return e - r;
    }
    int unitExponent = zlSiSuffixTable[unit].exponent;
    *exponent -= unitExponent;
    return unitExponent;
}

/* ---- doubles ---- */

static char *dtostrText(char *out, const char *digits, int integerDigits, int exponent,
                        int useSuffix)
{
    /* Only the SI style uses a suffix, and only for exponents with a row; others get the "e" form. */
    const char *suffix = useSuffix ? zlCvtSiSuffix(exponent) : NULL;
    if (suffix != NULL) {
        zlCvtDigitsFixed(integerDigits, out, digits);
        strcat(out, suffix);
        return out;
    }
    return zlCvtDigitsExp(integerDigits, out, digits, exponent);
}

const char *zlCvtDtostr(double value, int style, int digitCount, double zeroThreshold)
{
    /* One static text serves every call, so each result is overwritten by the next. */
    static char text[DTOSTR_SIZE];
    if (style < ZL_CVT_GENERAL || style > ZL_CVT_SI)
        zlRaisePre("zlCvtDtostr", zlMsgZllib(), MSG_BAD_STYLE, style);
    /* Values strictly inside the threshold print as zero; a threshold of 0 never matches. */
    if (value > -zeroThreshold && value < zeroThreshold) {
        strcpy(text, style == ZL_CVT_SCIENTIFIC || style == ZL_CVT_ENGINEERING ? "0e0" : "0");
        return text;
    }
    char digits[ZL_CVT_MAX_DIGITS + 1];
    int negative;
    int point = significantDigits(value, digitCount, digits, &negative);
    trimZeros(digits);
    int n = (int)strlen(digits);
    char *out = text;
    if (negative)
        *out++ = '-';
    int e = point - 1;
    switch (style) {
    case ZL_CVT_GENERAL:
        /* Exponent form wins only when its estimate is more than 2 below the fixed length: 1e-7
           has digits "1" and point -6, estimates 4 against 9, and prints "1e-7" instead of
           "0.0000001". */
        if (zlCvtExpLength(point, negative, n) + 2 < zlCvtFixedLength(point, negative, n))
            zlCvtDigitsExp(1, out, digits, e);
        else
            zlCvtDigitsFixed(point, out, digits);
        break;
    case ZL_CVT_SCIENTIFIC:
        zlCvtDigitsExp(1, out, digits, e);
        break;
    default:
        /* Engineering and SI keep 1 to 3 integer digits: 12345 at 3 digits gives "123", e 4, 2
           integer digits and exponent 3, so "12.3e3", or "12.3k" in SI style. */
        dtostrText(out, digits, modulo3(e) + 1, e - modulo3(e), style == ZL_CVT_SI);
        break;
    }
    return text;
}

/* The exponent part that follows a mantissa: the suffix when the exponent
 * has one, else "e" and the exponent. */
static void appendExponent(zlStrBuf *buffer, int exponent)
{
    const char *suffix = zlCvtSiSuffix(exponent);
    if (suffix != NULL) {
        zlStrBufAppend(buffer, suffix);
    } else {
        char text[16];
        snprintf(text, sizeof text, "e%d", exponent);
        zlStrBufAppend(buffer, text);
    }
}

static int engineeringFlags(int unit, int flags)
{
    /* An unknown unit forces exponent mode, both in zlCvtSplitExponent and for appending the
       exponent part. */
    return knownUnit(unit) ? flags : flags | ZL_ENG_EXPONENT;
}

char *zlCvtEngDigitsBuf(zlStrBuf *buffer, double value, int digitCount, int unit, int flags)
{
    flags = engineeringFlags(unit, flags);
    zlStrBufClear(buffer);
    char digits[ZL_CVT_MAX_DIGITS + 1];
    int negative;
    int point = significantDigits(value, digitCount, digits, &negative);
    if (flags & ZL_ENG_TRIM)
        trimZeros(digits);
    int exponent = zlCvtSplitExponent(&point, unit, flags);
    if (negative)
        zlStrBufAppendChar(buffer, '-');
    zlCvtDigitsFixedBuf(point, buffer, digits);
    /* Without ZL_ENG_SUFFIX or ZL_ENG_EXPONENT the scaled mantissa is returned bare, its power of
       ten dropped. */
    if (flags & (ZL_ENG_SUFFIX | ZL_ENG_EXPONENT))
        appendExponent(buffer, exponent);
    return zlStrBufText(buffer);
}

char *zlCvtEngFixedBuf(zlStrBuf *buffer, double value, int decimals, int unit, int flags)
{
    flags = engineeringFlags(unit, flags);
    zlStrBufClear(buffer);
    char digits[ZL_CVT_MAX_DIGITS + 1];
    int negative;
    /* One significant digit fixes the exponent; the printed digits, sign included, come from
       scaling and "%f" instead. */
    int point = significantDigits(value, 1, digits, &negative);
    int exponent = zlCvtSplitExponent(&point, unit, flags);
    if (decimals < 0)
        decimals = 0;
    if (decimals > ZL_CVT_MAX_DIGITS)
        decimals = ZL_CVT_MAX_DIGITS;
    /* Example: 0.0123 with 2 decimals and no known unit has point -1, exponent -3, scaled 12.3,
       and prints "12.30m". */
    double scaled = value * pow(10.0, -exponent);
    int length = snprintf(NULL, 0, "%.*f", decimals, scaled);
    char *text = zlMemAlloc((size_t)length + 1, "zlCvtEng");
    snprintf(text, (size_t)length + 1, "%.*f", decimals, scaled);
    zlStrBufAppend(buffer, text);
    zlMemFree(text);
    if (flags & (ZL_ENG_SUFFIX | ZL_ENG_EXPONENT))
        appendExponent(buffer, exponent);
    return zlStrBufText(buffer);
}

char *zlCvtEngBuf(zlStrBuf *buffer, double value, int digitCount, int unit, int flags)
{
    if (flags & ZL_ENG_FIXED)
        return zlCvtEngFixedBuf(buffer, value, digitCount, unit, flags);
    return zlCvtEngDigitsBuf(buffer, value, digitCount, unit, flags);
}

static zlStrBuf *engText;

static void freeEngText(void)
{
    zlStrBufFree(engText);
    engText = NULL;
}

const char *zlCvtEng(double value, int digitCount, int unit, int flags)
{
    /* The shared buffer is made on first use and freed at exit; each result is overwritten by the
       next call. */
    if (engText == NULL) {
        engText = zlStrBufNew(ENG_CAPACITY);
        zlOnExitNoArg(freeEngText);
    }
    return zlCvtEngBuf(engText, value, digitCount, unit, flags);
}

/* ---- times and dates ---- */

const char *zlCvtCentisecondsToText(long hundredths)
{
    static char text[CENTISECONDS_SIZE];
    /* Example: 372345 hundredths are 1 hour and 12345 left, so "01:02:03.45". */
    long hours = hundredths / 360000;
    long rest = hundredths % 360000;
    snprintf(text, sizeof text, "%02ld:%02ld:%02ld.%02ld", hours, rest / 6000, rest % 6000 / 100,
             rest % 100);
    return text;
}

static int isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int zlCvtDaysToYear(long *days)
{
    int year = 1970;
    /* Whole years are subtracted while more than 365 days remain; the rest is the 0-based day in
       the returned year. 365 in a non-leap year is the next year's day 0, so 730 yields 1972 with
       day 0. */
    while (*days > 365) {
        *days -= isLeapYear(year) ? 366 : 365;
        ++year;
    }
    if (*days == 365 && !isLeapYear(year)) {
        *days = 0;
        ++year;
    }
    return year;
}

int zlCvtDayToMonth(int *days, int year)
{
    static int monthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    /* February is patched in the shared static table on every call, before it is read. */
    monthLengths[1] = isLeapYear(year) ? 29 : 28;
    int month = 0;
    /* The month index stops at 11, so December takes any remainder; *days is left as the 0-based
       day of the month. */
    while (month < 11 && monthLengths[month] <= *days)
        *days -= monthLengths[month++];
    return month + 1;
}

static void setIfWanted(int *out, int value)
{
    if (out != NULL)
        *out = value;
}

int zlCvtTimeSplit(long seconds, int *month, int *day, int *year, int *hour, int *minute,
                   int *second)
{
    /* Negative times clamp to 0; NULL outputs are skipped, the day is 1-based and the result is
       always 1. */
    if (seconds < 0)
        seconds = 0;
    long days = seconds / 86400;
    long rest = seconds % 86400;
    int theYear = zlCvtDaysToYear(&days);
    int dayOfYear = (int)days;
    int theMonth = zlCvtDayToMonth(&dayOfYear, theYear);
    setIfWanted(month, theMonth);
    setIfWanted(day, dayOfYear + 1);
    setIfWanted(year, theYear);
    setIfWanted(hour, (int)(rest / 3600));
    setIfWanted(minute, (int)(rest % 3600 / 60));
    setIfWanted(second, (int)(rest % 60));
    return 1;
}

/* ---- digit arithmetic ---- */

int zlCvtBitsToDigits(int bits)
{
    /* Multiplies by log10(2) and rounds up: 53 bits need 16 digits. */
    return (int)ceil(bits * 0.3010299956639812);
}

int zlCvtDigitsToBitSkip(int digits)
{
    static const int skips[] = {27, 24, 21, 17, 14, 11, 7, 4, 1};
    /* Counts 1 to 9 select a table row; any other count gives -1. */
    return digits >= 1 && digits <= 9 ? skips[digits - 1] : -1;
}

int zlCvtDecimalDouble(unsigned char *digits, int length)
{
    /* The digits are one per byte, most significant first, doubled in place from the right with
       the carry out returned: {5, 6} becomes {1, 2} with carry 1, as 56 * 2 is 112. */
    int carry = 0;
    for (int i = length - 1; i >= 0; --i) {
        int doubled = digits[i] * 2 + carry;
        digits[i] = (unsigned char)(doubled % 10);
        carry = doubled / 10;
    }
    return carry;
}

char *zlStrLastNotChar(const char *text, int c)
{
    if (text == NULL)
        return NULL;
    /* Scans back from the end; NULL for a NULL or empty text or one made only of c, which is what
       lets trimZeros keep "000". */
    for (const char *at = text + strlen(text); at > text; --at)
        if (at[-1] != (char)c)
            return (char *)(at - 1);
    return NULL;
}
