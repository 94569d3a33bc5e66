/* Logic-value literal conversions. */
#include "zllib/zllogic.h"

#include <ctype.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "zllib/zlcvt.h"
#include "zllib/zlmem.h"
#include "zllib/zlnum.h"
#include "zllib/zlstr.h"

/* Decimal width of a binary text is estimated as ceil(bits × log10 2). */
enum { WORD_BITS = 32, MAX_FIXED_BITS = 32 };
#define LOG10_2 0.3010299956639812

static int isZ(int c)
{
    return c == 'Z' || c == 'z';
}

static int isUnknownOrZ(int c)
{
    return c == 'X' || c == 'x' || isZ(c);
}

/* Any mix of 0, 1, X and Z passes; an empty text passes too. */
int zlLogicIsBin(const char *text)
{
    for (; *text != '\0'; ++text)
        if (*text != '0' && *text != '1' && !isUnknownOrZ(*text))
            return 0;
    return 1;
}

int zlLogicIsAllZ(const char *text)
{
    for (; *text != '\0'; ++text)
        if (!isZ(*text))
            return 0;
    return 1;
}

/* Each digit becomes its bits; an undefined or high-impedance digit is
 * repeated, an invalid one becomes undefined bits and fails the result. */
static int expand(const char *digits, char *output, int bits, int radix)
{
    /* Hex "1x" expands to "0001xxxx". Octal "9" becomes "XXX" and the result is 0, though
       conversion carries on through the remaining digits. */
    int valid = 1;
    for (; *digits != '\0'; ++digits) {
        int c = (unsigned char)*digits;
        int value = zlHexDigitValue(c);
        int fill = 0;
        if (isUnknownOrZ(c)) {
            fill = c;
        } else if (value < 0 || value >= radix) {
            fill = 'X';
            valid = 0;
        }
        for (int bit = bits - 1; bit >= 0; --bit)
            *output++ = (char)(fill != 0 ? fill : ((value >> bit) & 1) + '0');
    }
    *output = '\0';
    return valid;
}

int zlLogicOctToBin(const char *octal, char *output)
{
    return expand(octal, output, 3, 8);
}

int zlLogicHexToBin(const char *hexadecimal, char *output)
{
    return expand(hexadecimal, output, 4, 16);
}

/* True for texts such as "xxx" or "ZZ" that repeat one undefined or high-impedance letter; "xz"
   and the empty text are false. */
static int isRepeatedUnknownOrZ(const char *text)
{
    if (!isUnknownOrZ(text[0]))
        return 0;
    for (const char *p = text; *p != '\0'; ++p)
        if (*p != text[0])
            return 0;
    return 1;
}

int zlLogicDecToBin(const char *decimal, char *output)
{
    /* Whole decimal numbers only: a '.' sends the text to the repeated-letter case. */
    if (zlStrIsNumber(decimal) && strchr(decimal, '.') == NULL) {
        double value = zlStrToDouble(decimal, NULL);
        /* Accepts the 32-bit range from -2147483648 through 4294967295. The int64 cast turns
           negatives into two's complement, so "-1" gives 32 ones. */
        if (value > 4294967295.0 || value < -2147483648.0)
            return 0;
        uint32_t bits = (uint32_t)(int64_t)value;
        int skip = zlCvtDigitsToBitSkip((int)strlen(decimal));
        int started = 0;
        for (int position = 0; position < WORD_BITS; ++position) {
            int bit = (bits >> (WORD_BITS - 1 - position)) & 1;
            started |= bit;
            /* Leading zeros are dropped only up to the skip position, so every position after skip
               is written even before the first one bit. */
            if (started || position > skip)
                *output++ = (char)('0' + bit);
        }
        *output = '\0';
        return 1;
    }
    if (isRepeatedUnknownOrZ(decimal)) {
        strcpy(output, decimal);
        return 1;
    }
    return 0;
}

static char *appendMarker(char *output, int marker, char letter)
{
    /* Only marker 1 appends the radix suffix, such as "\O". The returned pointer is the new end of
       the text. */
    if (marker == 1) {
        *output++ = '\\';
        *output++ = letter;
    }
    *output = '\0';
    return output;
}

static char groupDigit(const char *group, int size)
{
    int allZ = 1;
    int value = 0;
    int defined = 1;
    for (int i = 0; i < size; ++i) {
        allZ &= isZ(group[i]);
        if (group[i] != '0' && group[i] != '1')
            defined = 0;
        value = value * 2 + (group[i] == '1');
    }
    /* An all-Z group shows 'Z'; any other group holding a letter shows 'X'. */
    if (allZ)
        return 'Z';
    /* Lowercase hex digits; zlLogicBinToHex uppercases the whole result afterwards. */
    return defined ? "0123456789abcdef"[value] : 'X';
}

static int condense(const char *binary, char *output, int marker, int groupSize, char letter)
{
    int length = (int)strlen(binary);
    /* The first group takes the remainder so the groups align from the right: octal "11010" splits
       into "11" and "010", giving "32". */
    int size = length % groupSize == 0 ? groupSize : length % groupSize;
    int allZ = zlLogicIsAllZ(binary);
    char *out = output;
    for (const char *group = binary; group < binary + length; group += size, size = groupSize)
        *out++ = allZ ? 'Z' : groupDigit(group, size);
    appendMarker(out, marker, letter);
    /* The output is written whatever the input holds; the result only reports whether the input
       had no letters other than 0, 1, X and Z. */
    return zlLogicIsBin(binary);
}

int zlLogicBinToOct(const char *binary, char *output, int marker)
{
    return condense(binary, output, marker, 3, 'O');
}

int zlLogicBinToHex(const char *binary, char *output, int marker)
{
    int result = condense(binary, output, marker, 4, 'H');
    zlStrUpper(output);
    return result;
}

static int isZeroOne(const char *text)
{
    return text[strspn(text, "01")] == '\0';
}

/* Digits of any length, by doubling decimal cells bit by bit. */
static void exactDecimal(const char *binary, char *output, int digits)
{
    /* cells holds one decimal digit per byte, most significant first; each bit doubles the number
       and adds into the last cell. */
    unsigned char *cells = zlMemCalloc((size_t)digits, 1, "zlLogicBinToDec");
    for (const char *bit = binary; *bit != '\0'; ++bit) {
        zlCvtDecimalDouble(cells, digits);
        cells[digits - 1] = (unsigned char)(cells[digits - 1] + (*bit == '1'));
    }
    for (int i = 0; i < digits; ++i)
        output[i] = (char)('0' + cells[i]);
    output[digits] = '\0';
    zlMemFree(cells);
}

int zlLogicBinToDec(const char *binary, char *output, int marker)
{
    int length = (int)strlen(binary);
    /* Enough digits for any value of that length. For example, 8 bits gives ceil(2.41) = 3, so
       "11111111" becomes "255" and "00000011" becomes "003". */
    int digits = (int)ceil(length * LOG10_2);
    /* Up to 32 bits fit an unsigned long; longer pure binary takes the digit-by-digit path. */
    if (isZeroOne(binary) && length <= MAX_FIXED_BITS) {
        unsigned long value = 0;
        for (const char *bit = binary; *bit != '\0'; ++bit)
            value = value * 2 + (unsigned long)(*bit == '1');
        sprintf(output, "%0*lu", digits, value);
    } else if (isZeroOne(binary)) {
        exactDecimal(binary, output, digits);
    } else {
        /* Undefined input gives a run of 'Z' when every bit is Z and of 'X' otherwise, as wide as
           a value would be. */
        memset(output, zlLogicIsAllZ(binary) ? 'Z' : 'X', (size_t)digits);
        output[digits] = '\0';
    }
    appendMarker(output + strlen(output), marker, 'D');
    return zlLogicIsBin(binary);
}

int zlLogicLiteralToBin(const char *literal, char *output)
{
    size_t length = strlen(literal);
    /* Without a backslash one character from the end, the literal must be plain binary and is
       copied as it is; a plain literal returns 1. */
    if (length < 3 || literal[length - 2] != '\\') {
        if (!zlLogicIsBin(literal))
            return 0;
        strcpy(output, literal);
        return 1;
    }
    char *digits = zlStrCpy(literal);
    digits[length - 2] = '\0';
    int radix = 0;
    /* Returns the radix named by the suffix (1 for 'b'), or 0 when the suffix is unknown or the
       digits do not convert. For example, "17\o" yields "001111" and returns 8. */
    switch (tolower((unsigned char)literal[length - 1])) {
    case 'b':
        if (zlLogicIsBin(digits)) {
            strcpy(output, digits);
            radix = 1;
        }
        break;
    case 'o':
        radix = zlLogicOctToBin(digits, output) ? 8 : 0;
        break;
    case 'd':
        radix = zlLogicDecToBin(digits, output) ? 10 : 0;
        break;
    case 'h':
        radix = zlLogicHexToBin(digits, output) ? 16 : 0;
        break;
    default:
        break;
    }
    zlMemFree(digits);
    return radix;
}
