// Number parsing: integers in any radix, hexadecimal words and
// engineering values with SI prefixes and unit words.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "zllib/zlnum.h"
#include "zltest.h"

namespace {

// The consumed field is how many characters the end pointer moved past.
struct Int64Case {
    const char *text;
    int radix;
    int64_t value;
    int consumed;
};

TEST(ZlStrToInt64, ReadsRadixPrefixesAndStopsAtTheFirstNonDigit)
{
    // With radix 0 the prefix picks the base: "0x" means hexadecimal and a leading 0 means octal.
    // "0X1F" reads only its 0, and "+5" consumes nothing. Radix 16 still allows "0x", and
    // INT64_MIN is read exactly.
    const Int64Case cases[] = {
        {"  -0x1f", 0, -31, 7}, {"0777", 0, 511, 4},  {"0X1F", 0, 0, 1},   {"42abc", 10, 42, 2},
        {"ff", 16, 255, 2},     {"0xff", 16, 255, 4}, {"zz", 36, 1295, 2}, {"+5", 10, 0, 0},
        {"", 10, 0, 0},         {"-9223372036854775808", 10, INT64_MIN, 20},
    };
    for (const Int64Case &c : cases) {
        char *end = nullptr;
        EXPECT_EQ(zlStrToInt64(c.text, &end, c.radix), c.value) << c.text;
        EXPECT_EQ(end - c.text, c.consumed) << c.text;
    }
}

// Non-hex characters before the digits are skipped, so "--ff" gives 255. At most eight digits are
// read, so "123456789" stops at its ninth. With no digit at all, end stays at the start.
TEST(ZlStrToHex, SkipsNonDigitsAndReadsAtMostEight)
{
    char *end = nullptr;
    const char *text = "--ff";
    EXPECT_EQ(zlStrToHex(text, &end), 255u);
    EXPECT_EQ(*end, '\0');
    text = "0x1F";
    EXPECT_EQ(zlStrToHex(text, &end), 0u);
    EXPECT_EQ(end, text + 1);
    text = "123456789";
    EXPECT_EQ(zlStrToHex(text, &end), 0x12345678u);
    EXPECT_EQ(end, text + 8);
    text = "xyz";
    EXPECT_EQ(zlStrToHex(text, &end), 0u);
    EXPECT_EQ(end, text);
    EXPECT_EQ(zlHexDigitValue('B'), 11);
    EXPECT_EQ(zlHexDigitValue('g'), -1);
}

// Compares without regard to case and stops at the first mismatch or at the end of the shorter
// text.
TEST(ZlStrPrefixLenNoCase, CountsTheCommonStart)
{
    EXPECT_EQ(zlStrPrefixLenNoCase("kilo", "KIL"), 3);
    EXPECT_EQ(zlStrPrefixLenNoCase("kilo", "kohms"), 1);
    EXPECT_EQ(zlStrPrefixLenNoCase("hz", "hzz"), 2);
    EXPECT_EQ(zlStrPrefixLenNoCase("volts", ""), 0);
}

struct EngCase {
    const char *text;
    double value;
    const char *rest; // what the end pointer leaves
};

// 'M' is milli and "meg" is mega, so "2MHz" is 0.002 and "3meg" is 3e6. 'a' acts as a prefix, so
// "12abc" gives 12e-18 and leaves "bc". A space stops the read. Text with no leading decimal
// number ("abc", "inf", "nan") gives 0 and consumes nothing, and "0x10" stops after its 0.
TEST(ZlStrToEngUnits, ScalesByPrefixAndConsumesUnitWords)
{
    const EngCase cases[] = {
        {"4.7kohms", 4700, ""}, {"10u", 1e-5, ""},        {"2MHz", 0.002, ""},    {"3meg", 3e6, ""},
        {"5 volts", 5, " volts"}, {"1kilo", 1000, ""},    {"2ns", 2e-9, ""},      {"1.5pF", 1.5e-12, ""},
        {"7Gx", 7e9, "x"},      {"1henry", 1, "y"},       {"abc", 0, "abc"},      {"12abc", 12e-18, "bc"},
        {"0x10", 0, "x10"},     {"inf", 0, "inf"},        {"nan", 0, "nan"},      {"-2.5e3", -2500, ""},
    };
    for (const EngCase &c : cases) {
        char *end = nullptr;
        double value = zlStrToEngUnits(c.text, &end);
        // The tolerance is 1e-12 of the expected value, so the zero cases must match exactly.
        EXPECT_NEAR(value, c.value, std::fabs(c.value) * 1e-12) << c.text;
        EXPECT_STREQ(end, c.rest) << c.text;
    }
}

TEST(ZlStrToEngValue, UsesTheDefaultScaleAndTheUnitWord)
{
    char *end = nullptr;
    // Index 7 is the "k" entry, so bare "12" gives 12000. With "12V" and unit "V" the default
    // scale is not applied and the unit is consumed. "3MEGV" shows the text may give only the
    // start of the unit word.
    EXPECT_DOUBLE_EQ(zlStrToEngValue("12", &end, 7, nullptr), 12000);
    EXPECT_DOUBLE_EQ(zlStrToEngValue("12V", &end, 7, "V"), 12);
    EXPECT_STREQ(end, "");
    EXPECT_DOUBLE_EQ(zlStrToEngValue("3MEGV", &end, 6, "volts"), 3e6);
    EXPECT_STREQ(end, "");
    EXPECT_DOUBLE_EQ(zlStrToEngValue("5mX", &end, 6, "V"), 0.005);
    EXPECT_STREQ(end, "X");
    EXPECT_DOUBLE_EQ(zlStrToEngValue("none", nullptr, 6, nullptr), 0.0);
}

TEST(ZlCvtSiSuffixIndex, FindsTheSuffixByItsFirstCharacter)
{
    // Case matters: "m" and "Meg" land on different entries, and the empty suffix has its own
    // index, 6.
    EXPECT_EQ(zlCvtSiSuffixIndex("k"), 7);
    EXPECT_EQ(zlCvtSiSuffixIndex("m"), 5);
    EXPECT_EQ(zlCvtSiSuffixIndex("Meg"), 8);
    EXPECT_EQ(zlCvtSiSuffixIndex(""), 6);
    // An unknown suffix raises a postcondition exception carrying error 1201. zlExcProtect returns
    // false and leaves the chain in caught.
    zltest::ChainRef caught;
    EXPECT_FALSE(zlExcProtect(ZL_EXC_POSTCONDITION, [](void *) { zlCvtSiSuffixIndex("q"); }, nullptr,
                              &caught.chain));
    EXPECT_EQ(zlErrNumber(caught.chain), 1201);
}

} // namespace
