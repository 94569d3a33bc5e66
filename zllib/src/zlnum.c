/* Number parsing and engineering units. */
#include "zllib/zlnum.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "zllib/zlcvt.h"
#include "zllib/zlexc.h"
#include "zllib/zlmsg.h"

/* MSG_BAD_SI_SUFFIX is the message raised by zlCvtSiSuffixIndex. MAX_HEX_DIGITS caps zlStrToHex at
   eight digits, that is 32 bits. */
enum { MSG_BAD_SI_SUFFIX = 1201, MAX_HEX_DIGITS = 8 };

/* Letters of either case give 10 to 35, so radixes up to 36 can be read. */
static int digitValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return -1;
}

/* Only '-' is taken as a sign. A lowercase "0x" switches to hex when the radix is 0 or 16. With
   radix 0, "0X1F" reads as octal 0 and ends at 'X'. "  -0x1F" with radix 0 gives -31. */
int64_t zlStrToInt64(const char *text, char **end, int radix)
{
    const char *p = text;
    while (isspace((unsigned char)*p))
        ++p;
    int negative = *p == '-';
    if (negative)
        ++p;
    if ((radix == 0 || radix == 16) && *p == '0') {
        ++p;
        if (*p == 'x') {
            ++p;
            radix = 16;
        } else if (radix == 0) {
            radix = 8;
        }
    } else if (radix == 0) {
        radix = 10;
    }
    uint64_t value = 0;
    for (int digit; (digit = digitValue((unsigned char)*p)) >= 0 && digit < radix; ++p)
        value = value * (uint64_t)radix + (uint64_t)digit;
    if (end != NULL)
        *end = (char *)p;
    /* The digits build up unsigned and wrap on overflow; the negative comes from subtracting that
       value from 0. */
    return (int64_t)(negative ? 0 - value : value);
}

int zlHexDigitValue(int c)
{
    int value = digitValue(c);
    return value >= 0 && value < 16 ? value : -1;
}

/* Skips any leading characters that are not hex digits, not just spaces. "id=ff" starts at 'd',
   stops at '=' and gives 13. With no hex digit at all, the result is 0 and end is text.
   "123456789" stops after eight digits at 0x12345678. */
uint32_t zlStrToHex(const char *text, char **end)
{
    const char *p = text;
    while (*p != '\0' && zlHexDigitValue((unsigned char)*p) < 0)
        ++p;
    if (*p == '\0') {
        if (end != NULL)
            *end = (char *)text;
        return 0;
    }
    uint32_t value = 0;
    for (int count = 0; count < MAX_HEX_DIGITS && zlHexDigitValue((unsigned char)*p) >= 0; ++count, ++p)
        value = value * 16 + (uint32_t)zlHexDigitValue((unsigned char)*p);
    if (end != NULL)
        *end = (char *)p;
    return value;
}

int zlStrPrefixLenNoCase(const char *word, const char *text)
{
    int n = 0;
    /* Stops at the end of text or at the first difference; word's NUL differs from any character.
       ("kilo", "KHz") gives 1, and ("milli", "m") gives 1. */
    while (text[n] != '\0' && tolower((unsigned char)word[n]) == tolower((unsigned char)text[n]))
        ++n;
    return n;
}

double zlStrToDouble(const char *text, char **end)
{
    const char *p = text;
    while (isspace((unsigned char)*p))
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    /* After an optional sign, a digit or '.' followed by a digit must come, otherwise the result
       is 0 and end is text. */
    int startsWithDigit = isdigit((unsigned char)p[0]) || (p[0] == '.' && isdigit((unsigned char)p[1]));
    if (!startsWithDigit) {
        if (end != NULL)
            *end = (char *)text;
        return 0.0;
    }
    /* Hex is refused: "0x10" gives 0 with end at the 'x'. */
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        if (end != NULL)
            *end = (char *)p + 1;
        return 0.0;
    }
    /* strtod reads from the original text and skips the spaces and sign again. */
    return strtod(text, end);
}

double zlSiScale(int index)
{
    static const double scales[ZL_SI_ROWS] = {1e-18, 1e-15, 1e-12, 1e-9, 1e-6, 1e-3,
                                              1.0,   1e3,   1e6,   1e9,  1e12};
    /* An index outside the table gives 1.0, so a bad index leaves a value unscaled. */
    return index >= 0 && index < ZL_SI_ROWS ? scales[index] : 1.0;
}

/* Applies the SI prefix at the start of rest (either case) and returns the
 * number of characters it takes. */
static int applyPrefix(double *value, const char *rest)
{
    static const struct {
        char letter;
        const char *word;
        int index;
    } prefixes[] = {
        {'a', "atto", 0}, {'f', "femto", 1}, {'p', "pico", 2}, {'n', "nano", 3},
        {'k', "kilo", 7}, {'g', "giga", 9},  {'t', "tera", 10},
    };
    /* A 'u' is micro and takes one character. An 'm' followed by 'e' is mega, any other 'm' is
       milli. The count is how much of the prefix word matches: "k" and "kHz" take 1, "kilo" takes
       4, and "mEg" takes 3 and multiplies by 1e6. */
    int first = tolower((unsigned char)rest[0]);
    if (first == 'u') {
        *value *= zlSiScale(4);
        return 1;
    }
    if (first == 'm') {
        int mega = tolower((unsigned char)rest[1]) == 'e';
        *value *= zlSiScale(mega ? 8 : 5);
        return zlStrPrefixLenNoCase(mega ? "meg" : "milli", rest);
    }
    for (size_t i = 0; i < sizeof prefixes / sizeof prefixes[0]; ++i)
        if (prefixes[i].letter == first) {
            *value *= zlSiScale(prefixes[i].index);
            return zlStrPrefixLenNoCase(prefixes[i].word, rest);
        }
    return 0;
}

/* The number of characters of the unit word at the start of rest. */
static int unitLength(const char *rest)
{
    static const char *const units[] = {"amps", "farads", "ohms", "seconds", "volts"};
    int first = tolower((unsigned char)rest[0]);
    /* Both 'h' words are tried and the longer match wins: "Hz" takes 2, "hen" takes 3, and "H"
       takes 1. */
    if (first == 'h') {
        int hz = zlStrPrefixLenNoCase("hz", rest);
        int henries = zlStrPrefixLenNoCase("henries", rest);
        return hz > henries ? hz : henries;
    }
    for (size_t i = 0; i < sizeof units / sizeof units[0]; ++i)
        if (units[i][0] == first)
            return zlStrPrefixLenNoCase(units[i], rest);
    return 0;
}

/* end must not be NULL. "4.7kOhms" gives 4.7 × 1e3 = 4700 with end at the NUL, and "10m" gives
   0.01. */
double zlStrToEngUnits(const char *text, char **end)
{
    double value = zlStrToDouble(text, end);
    if (*end == text)
        return value;
    *end += applyPrefix(&value, *end);
    *end += unitLength(*end);
    return value;
}

double zlStrToEngValue(const char *text, char **end, int scaleIndex, const char *unit)
{
    char *rest;
    double value = zlStrToDouble(text, &rest);
    if (rest != text) {
        size_t restLength = strlen(rest);
        /* A rest that is exactly the unit, in any case, takes no scaling. A bare number takes
           scaleIndex's scale. Anything else takes an SI prefix, then an optional unit. With unit
           "F" and the 1e-12 row, "100" gives 1e-10, "100uF" gives 1e-4, and "100f" is read as the
           unit, giving 100. */
        if (unit != NULL && restLength > 0 && (size_t)zlStrPrefixLenNoCase(unit, rest) == restLength) {
            rest += restLength;
        } else if (restLength == 0) {
            value *= zlSiScale(scaleIndex);
        } else {
            rest += applyPrefix(&value, rest);
            if (unit != NULL)
                rest += zlStrPrefixLenNoCase(unit, rest);
        }
    }
    if (end != NULL)
        *end = rest;
    return value;
}

int zlCvtSiSuffixIndex(const char *text)
{
    const char *t = text != NULL ? text : "";
    for (int i = 0; i < ZL_SI_ROWS; ++i) {
        /* Row i stands for the exponent (i - ZL_SI_NONE) × 3. Only the first character is
           compared, and with case. The empty suffix matches only an empty text, and NULL counts as
           empty. A text matching no row raises MSG_BAD_SI_SUFFIX. */
        const char *suffix = zlCvtSiSuffix((i - ZL_SI_NONE) * 3);
        if (suffix[0] == '\0' ? t[0] == '\0' : t[0] == suffix[0])
            return i;
    }
    zlRaisePost(NULL, zlMsgZllib(), MSG_BAD_SI_SUFFIX, t);
}
