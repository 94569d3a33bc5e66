// Number texts: the ring, the 64-bit converter, double styles, SI
// suffixes and dates.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "zllib/zlcvt.h"
#include "zllib/zlexc.h"
#include "zltest.h"

namespace {

// The ring functions hand back pointers into shared buffers, so each text is checked at once,
// before a later call can overwrite it. The cases cover a negative fraction, integral doubles that
// lose their point, zero, and the extremes of int and long.
TEST(ZlCvtRing, GivesShortDecimalTexts)
{
    EXPECT_STREQ(zlCvtDtoa(-0.25), "-0.25");
    EXPECT_STREQ(zlCvtDtoa(3.0), "3");
    EXPECT_STREQ(zlCvtDtoa(100.0), "100");
    EXPECT_STREQ(zlCvtDtoa(0.0), "0");
    EXPECT_STREQ(zlCvtDtoa(1.5), "1.5");
    EXPECT_STREQ(zlCvtItoa(0), "0");
    EXPECT_STREQ(zlCvtItoa(-120), "-120");
    EXPECT_STREQ(zlCvtItoa(INT_MIN), "-2147483648");
    EXPECT_STREQ(zlCvtLtoa(LONG_MAX), "9223372036854775807");
    // Twelve bytes hold the longest int text: the eleven characters of "-2147483648" plus the
    // terminator. INT_MAX needs only eleven of them.
    char buffer[12];
    EXPECT_STREQ(zlCvtItoaBuf(INT_MAX, buffer), "2147483647");
}

// The expectations fix the ring at eight slots. After calls 1 to 8, the first text is still "1".
// Call 9 hands back the very pointer of call 1, with "9" written over it.
TEST(ZlCvtRing, ReusesTheFirstBufferOnTheNinthCall)
{
    const char *first = zlCvtItoa(1);
    for (int i = 2; i <= 8; ++i)
        zlCvtItoa(i);
    EXPECT_STREQ(first, "1");
    // EXPECT_EQ compares the pointers here, not the texts.
    EXPECT_EQ(zlCvtItoa(9), first);
    EXPECT_STREQ(first, "9");
}

TEST(ZlCvtRing, NeverCutsAHugeValueIntoAnotherNumber)
{
    // The expected text keeps all 17 significant digits and the exponent, 23 characters in one
    // piece, so a ring slot must be at least that wide.
    EXPECT_STREQ(zlCvtDtoa(1e300), "1.0000000000000001e+300");
}

TEST(ZlCvtInt64ToText, FormatsInEveryRadixWithFlags)
{
    struct Case {
        int64_t value;
        int radix, width, precision, flags;
        const char *text;
    } cases[] = {
        {255, 16, 8, 1, ZL_CVT_ALTERNATE | ZL_CVT_UPPER | ZL_CVT_ZERO_FILL, "0X0000FF"},
        {0, 8, 0, 1, ZL_CVT_ALTERNATE, "00"},
        {-5, 10, 4, 1, 0, "  -5"},
        {-5, 10, 4, 1, ZL_CVT_LEFT, "-5  "},
        {5, 10, 0, 1, ZL_CVT_PLUS, "+5"},
        {5, 10, 0, 1, ZL_CVT_SPACE, " 5"},
        {5, 2, 0, 8, 0, "00000101"},
        {0, 10, 0, 0, 0, ""},
        {-1, 16, 0, 1, ZL_CVT_UNSIGNED, "ffffffffffffffff"},
        {INT64_MIN, 10, 0, 1, 0, "-9223372036854775808"},
        {35, 36, 0, 1, 0, "35"},
        {1, 10, 100, 1, 0, nullptr},
    };
    // Each 64-bit value goes in as two 32-bit words, low word first. For -1 both words are
    // 0xffffffff, and ZL_CVT_UNSIGNED prints them as sixteen f's. For 255 at width 8, the "0X"
    // prefix counts toward the width and the zero fill goes between the prefix and the digits.
    // Precision 0 with the value 0 yields an empty text.
    for (const auto &c : cases) {
        uint64_t bits = static_cast<uint64_t>(c.value);
        std::string text = zlCvtInt64ToText(static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32), c.radix,
                                            c.width, c.precision, c.flags);
        // A null text marks the width-100 case: the field is right-aligned, so 99 spaces come
        // before the single digit.
        if (c.text == nullptr)
            EXPECT_EQ(text, std::string(99, ' ') + "1");
        else
            EXPECT_EQ(text, c.text) << c.value << " radix " << c.radix;
    }
    // A low word of 0 and a high word of 1 make 2^32, which is 0x100000000 in hexadecimal.
    EXPECT_STREQ(zlCvtInt64ToRadix(0, 1, 16), "100000000");
}

// A negative exponent gives 1, the same as exponent 0. Powers wrap modulo 2^64, so 2^64 comes out
// as 0. An odd power of a negative base keeps its sign.
TEST(ZlInt64Pow, RaisesModulo2To64)
{
    EXPECT_EQ(zlInt64Pow(3, 4), 81);
    EXPECT_EQ(zlInt64Pow(7, 0), 1);
    EXPECT_EQ(zlInt64Pow(7, -2), 1);
    EXPECT_EQ(zlInt64Pow(2, 64), 0);
    EXPECT_EQ(zlInt64Pow(-2, 3), -8);
}

TEST(ZlCvtDtostr, WritesEachStyle)
{
    struct Case {
        double value;
        int style, digits;
        double threshold;
        const char *text;
    } cases[] = {
        {0.00001, ZL_CVT_GENERAL, 6, 0, "1e-5"},
        {1234.5, ZL_CVT_GENERAL, 6, 0, "1234.5"},
        {1234.5, ZL_CVT_ENGINEERING, 6, 0, "1.2345e3"},
        {1234.5, ZL_CVT_SCIENTIFIC, 6, 0, "1.2345e3"},
        {0.0047, ZL_CVT_SI, 6, 0, "4.7m"},
        {1e-20, ZL_CVT_SI, 6, 0, "10e-21"},
        {-12345678.0, ZL_CVT_SI, 3, 0, "-12.3M"},
        {150.0, ZL_CVT_SI, 6, 0, "150"},
        {1e30, ZL_CVT_GENERAL, 6, 0, "1e30"},
        {0.001, ZL_CVT_GENERAL, 6, 0.01, "0"},
        {-0.001, ZL_CVT_SCIENTIFIC, 6, 0.01, "0e0"},
    };
    // Engineering and scientific agree for 1234.5 because its exponent, 3, is already a multiple
    // of three. SI picks a suffix: 0.0047 becomes 4.7m, and -12345678 at three digits becomes
    // -12.3M. 1e-20 lies below every suffix, so it falls back to an engineering exponent, 10e-21.
    // Any value whose magnitude is under the threshold prints as zero without its sign: "0", or
    // "0e0" in the scientific style.
    for (const auto &c : cases)
        EXPECT_STREQ(zlCvtDtostr(c.value, c.style, c.digits, c.threshold), c.text) << c.value;
}

TEST(ZlCvtDtostr, BoundsTheDigitsToItsBuffer)
{
    // A request for 10000 digits is clamped to ZL_CVT_MAX_DIGITS, so it gives the same text as
    // asking for that maximum.
    std::string text = zlCvtDtostr(-1e-300, ZL_CVT_SCIENTIFIC, 10000, 0);
    EXPECT_EQ(text, zlCvtDtostr(-1e-300, ZL_CVT_SCIENTIFIC, ZL_CVT_MAX_DIGITS, 0));
    // The length adds up as one sign, one leading digit, one point, MAX_DIGITS-1 fraction digits,
    // and the five characters of "e-300".
    EXPECT_EQ(text.size(), 1 + 1 + 1 + (ZL_CVT_MAX_DIGITS - 1) + 5u);
    EXPECT_EQ(text.substr(text.size() - 5), "e-300");
}

TEST(ZlCvtDtostr, RaisesForAnUnknownStyle)
{
    // 4 is not one of the styles, so the call raises a precondition error from the "zllib"
    // catalogue instead of returning a text.
    auto raised = zltest::raisedBy(ZL_EXC_PRECONDITION, [](void *) { zlCvtDtostr(1.0, 4, 6, 0); }, nullptr);
    ASSERT_TRUE(raised.has_value());
    EXPECT_EQ(raised->catalogue, "zllib");
}

TEST(ZlCvtEng, WritesUnitsSuffixesAndExponents)
{
    struct Case {
        double value;
        int digits, unit, flags;
        const char *text;
    } cases[] = {
        {0.0047, 6, -1, ZL_ENG_TRIM, "4.7m"},
        {4700.0, 3, -1, 0, "4.70k"},
        {1e-20, 2, -1, 0, "10e-21"},
        {4700.0, 3, 7, ZL_ENG_SUFFIX, "4.70k"},
        {4700.0, 3, 7, 0, "4.70"},
        {0.5, 2, 5, ZL_ENG_SUFFIX, "500m"},
        {-2.5e6, 2, -1, ZL_ENG_FIXED, "-2.50M"},
        {4700.0, 1, 4, ZL_ENG_FIXED | ZL_ENG_SUFFIX, "4700000000.0u"},
        {3.0, 4, 99, ZL_ENG_TRIM, "3"},
    };
    // Digits count significant figures, so 4700 at three digits gives 4.70, while ZL_ENG_FIXED
    // counts decimals instead: -2.5e6 at two decimals gives -2.50M. With a fixed unit the value is
    // scaled to that unit, so 4700 at unit 4 prints as 4700000000.0u. Only ZL_ENG_SUFFIX appends
    // the letter, which is why unit 7 without it gives the bare 4.70. ZL_ENG_TRIM drops trailing
    // zeros, so 3.0 at four digits gives 3.
    for (const auto &c : cases)
        EXPECT_STREQ(zlCvtEng(c.value, c.digits, c.unit, c.flags), c.text) << c.value;
}

TEST(ZlCvtSiSuffix, KnowsTheMultiplesOfThree)
{
    // Only multiples of three inside the table get a suffix. Non-multiples like 4, and exponents
    // past the top like 15, give null, so a caller must check the result before printing it.
    EXPECT_STREQ(zlCvtSiSuffix(-18), "a");
    EXPECT_STREQ(zlCvtSiSuffix(0), "");
    EXPECT_STREQ(zlCvtSiSuffix(12), "T");
    EXPECT_EQ(zlCvtSiSuffix(15), nullptr);
    EXPECT_EQ(zlCvtSiSuffix(4), nullptr);
}

TEST(ZlCvtDigits, PlacesThePointAndCountsLengths)
{
    char out[32];
    // The first argument places the point relative to the digit string. At -2, two zeros go
    // between "0." and "47". At 5, the two digits are padded to five with zeros.
    EXPECT_STREQ(zlCvtDigitsFixed(-2, out, "47"), "0.0047");
    EXPECT_STREQ(zlCvtDigitsFixed(2, out, "12345"), "12.345");
    EXPECT_STREQ(zlCvtDigitsFixed(5, out, "12"), "12000");
    EXPECT_STREQ(zlCvtDigitsExp(1, out, "47", -3), "4.7e-3");
    // These lengths match the texts above: 6 for "0.0047" and 5 for "12000".
    EXPECT_EQ(zlCvtFixedLength(-2, 0, 2), 6);
    EXPECT_EQ(zlCvtFixedLength(2, 1, 5), 7);
    EXPECT_EQ(zlCvtFixedLength(5, 0, 2), 5);
    EXPECT_EQ(zlCvtExpLength(-12, 1, 3), 8);
}

TEST(ZlCvtTime, SplitsTimesAndDates)
{
    // 366125 centiseconds is 3661.25 seconds, which is 1 hour, 1 minute and 1.25 seconds.
    EXPECT_STREQ(zlCvtCentisecondsToText(366125), "01:01:01.25");
    int month, day, year, hour, minute, second;
    // 951782400 lands on 29 February 2000 at midnight, a leap day in a century year.
    EXPECT_EQ(zlCvtTimeSplit(951782400, &month, &day, &year, &hour, &minute, &second), 1);
    EXPECT_EQ(year, 2000);
    EXPECT_EQ(month, 2);
    EXPECT_EQ(day, 29);
    EXPECT_EQ(hour + minute + second, 0);
    // 31535999 is the last second of 1970. Adding the 365 days of 1971 gives the last second of
    // 1971, 31 December at 23:59:59. Any out pointer may be null.
    zlCvtTimeSplit(31535999 + 86400 * 365, &month, &day, &year, nullptr, nullptr, &second);
    EXPECT_EQ(year, 1971);
    EXPECT_EQ(month, 12);
    EXPECT_EQ(day, 31);
    EXPECT_EQ(second, 59);
    // Exactly 365 days after the epoch is the first second of 1971.
    zlCvtTimeSplit(86400L * 365, &month, &day, &year, nullptr, nullptr, nullptr);
    EXPECT_EQ(year, 1971);
    EXPECT_EQ(month, 1);
    EXPECT_EQ(day, 1);
}

TEST(ZlCvtDigitArithmetic, ConvertsBitsAndDoublesDigits)
{
    // 2^64 is about 1.8e19, which has 20 decimal digits; 10 bits reach 1024, which has four.
    EXPECT_EQ(zlCvtBitsToDigits(64), 20);
    EXPECT_EQ(zlCvtBitsToDigits(10), 4);
    EXPECT_EQ(zlCvtDigitsToBitSkip(1), 27);
    EXPECT_EQ(zlCvtDigitsToBitSkip(9), 1);
    EXPECT_EQ(zlCvtDigitsToBitSkip(10), -1);
    unsigned char digits[] = {5, 7, 3};
    // The digits 5,7,3 read as 573, and doubled they give 1146. The 1 comes back as the carry and
    // the array keeps 146.
    EXPECT_EQ(zlCvtDecimalDouble(digits, 3), 1);
    EXPECT_EQ(digits[0] * 100 + digits[1] * 10 + digits[2], 146);
    const char text[] = "ab00";
    // The last character of "ab00" that is not '0' is the 'b' at offset 1. A text made only of '0'
    // gives null.
    EXPECT_EQ(zlStrLastNotChar(text, '0'), text + 1);
    EXPECT_EQ(zlStrLastNotChar("000", '0'), nullptr);
}

} // namespace
