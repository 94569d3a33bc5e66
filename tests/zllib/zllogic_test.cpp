// Logic literals: expanding radix texts into binary digits and condensing
// them back, with undefined and high-impedance digits carried through.
#include <gtest/gtest.h>

#include <string>

#include "zllib/zllogic.h"

namespace {

using Converter = int (*)(const char *, char *);

// One row per expansion: the converter to call, its input, the exact binary text it must write and
// the value it must return; a single loop runs every converter.
struct ExpandCase {
    Converter convert;
    const char *text;
    const char *binary;
    int result;
};

TEST(ZlLogicExpand, OctalHexAndDecimalTextsBecomeBinary)
{
    // Hex digits become four binary digits and octal digits three, and x or z keeps its case
    // across the whole group ("Fx" gives "1111xxxx"). An invalid digit still writes a group of 'X'
    // but returns 0. Decimal "-1" and "4294967295" both fill all 32 bits, and an all-x decimal
    // text passes through unchanged.
    const ExpandCase cases[] = {
        {zlLogicHexToBin, "aZ", "1010ZZZZ", 1}, {zlLogicHexToBin, "g", "XXXX", 0},
        {zlLogicHexToBin, "Fx", "1111xxxx", 1}, {zlLogicOctToBin, "7z", "111zzz", 1},
        {zlLogicOctToBin, "8", "XXX", 0},       {zlLogicDecToBin, "5", "0101", 1},
        {zlLogicDecToBin, "10", "0001010", 1},  {zlLogicDecToBin, "-1", "11111111111111111111111111111111", 1},
        {zlLogicDecToBin, "xxx", "xxx", 1},     {zlLogicDecToBin, "4294967295", "11111111111111111111111111111111", 1},
    };
    for (const ExpandCase &c : cases) {
        // Starting empty keeps EXPECT_STREQ defined even if a converter writes nothing.
        char output[80] = "";
        EXPECT_EQ(c.convert(c.text, output), c.result) << c.text;
        EXPECT_STREQ(output, c.binary) << c.text;
    }
}

TEST(ZlLogicDecToBin, RefusesFractionsMixedDigitsAndNumbersBeyond32Bits)
{
    char output[80];
    // "4294967296" is one past the largest 32-bit unsigned value and "-2147483649" one below the
    // smallest signed one, so both are refused; "1a" mixes radixes, and the empty text also
    // returns 0.
    for (const char *text : {"1.5", "xz", "4294967296", "-2147483649", "1a", ""})
        EXPECT_EQ(zlLogicDecToBin(text, output), 0) << text;
}

using Condenser = int (*)(const char *, char *, int);

// The third argument of a condenser is the marker flag; rows with 1 expect a backslash radix
// suffix after the digits.
struct CondenseCase {
    Condenser convert;
    const char *binary;
    int marker;
    const char *text;
    int result;
};

TEST(ZlLogicCondense, BinaryBecomesOctalHexAndDecimal)
{
    const std::string forty(40, '1');
    // Binary digits are grouped from the right: "1101" gives 1|101, so "15". A group that is all z
    // becomes Z, and a group that mixes z or x with 0 and 1 becomes X ("zz01" gives z|z01, so
    // "ZX"). Forty ones give 2^40 - 1, past 32 bits, and are still condensed exactly. An invalid
    // digit ("10q1") writes "X" and returns 0.
    const CondenseCase cases[] = {
        {zlLogicBinToOct, "1101", 0, "15", 1},     {zlLogicBinToOct, "1x01", 0, "1X", 1},
        {zlLogicBinToOct, "zz01", 0, "ZX", 1},     {zlLogicBinToOct, "ZZZZ", 0, "ZZ", 1},
        {zlLogicBinToOct, "111", 1, "7\\O", 1},    {zlLogicBinToHex, "11111", 1, "1F\\H", 1},
        {zlLogicBinToHex, "1010zzzz", 0, "AZ", 1}, {zlLogicBinToHex, "10q1", 0, "X", 0},
        {zlLogicBinToDec, "1010", 0, "10", 1},     {zlLogicBinToDec, "111", 0, "7", 1},
        {zlLogicBinToDec, "0001", 1, "01\\D", 1},  {zlLogicBinToDec, "1z", 0, "X", 1},
        {zlLogicBinToDec, "zzzz", 0, "ZZ", 1},
        {zlLogicBinToDec, forty.c_str(), 0, "1099511627775", 1},
    };
    for (const CondenseCase &c : cases) {
        char output[80] = "";
        EXPECT_EQ(c.convert(c.binary, output, c.marker), c.result) << c.binary;
        EXPECT_STREQ(output, c.text) << c.binary;
    }
}

TEST(ZlLogicBinToDec, LongTextsAreConvertedExactly)
{
    char output[80];
    // 2^64 needs 65 binary digits, so the decimal result cannot come from one 64-bit word.
    const std::string twoTo64 = "1" + std::string(64, '0');
    zlLogicBinToDec(twoTo64.c_str(), output, 0);
    EXPECT_STREQ(output, "18446744073709551616");
}

struct LiteralCase {
    const char *literal;
    const char *binary;
    int radix;
};

TEST(ZlLogicLiteralToBin, ReadsTheRadixMarker)
{
    // The return value is the radix: 1 for plain binary or a \B marker, 0 for an unknown or absent
    // marker. Markers may be lower case. "1g\\h" returns 0 but still writes the expansion, with
    // 'X' for the bad digit.
    const LiteralCase cases[] = {
        {"1F\\H", "00011111", 16}, {"12\\D", "0001100", 10}, {"10x1", "10x1", 1},
        {"17\\o", "001111", 8},    {"1z\\B", "1z", 1},       {"12\\Q", "", 0},
        {"12", "", 0},             {"1g\\h", "0001XXXX", 0},
    };
    for (const LiteralCase &c : cases) {
        char output[80] = "";
        EXPECT_EQ(zlLogicLiteralToBin(c.literal, output), c.radix) << c.literal;
        EXPECT_STREQ(output, c.binary) << c.literal;
    }
}

// Condensing with the marker on and reading the result back as a literal restores the original
// binary text and reports its radix.
TEST(ZlLogicLiteralToBin, ReadsBackWhatTheCondensersWrite)
{
    char condensed[80];
    char binary[80];
    zlLogicBinToHex("10100101", condensed, 1);
    EXPECT_EQ(zlLogicLiteralToBin(condensed, binary), 16);
    EXPECT_STREQ(binary, "10100101");
    zlLogicBinToOct("101110", condensed, 1);
    EXPECT_EQ(zlLogicLiteralToBin(condensed, binary), 8);
    EXPECT_STREQ(binary, "101110");
}

TEST(ZlLogicIsBin, AcceptsOnlyLogicDigits)
{
    // The empty text counts as binary.
    EXPECT_EQ(zlLogicIsBin("01XZxz"), 1);
    EXPECT_EQ(zlLogicIsBin(""), 1);
    EXPECT_EQ(zlLogicIsBin("012"), 0);
    EXPECT_EQ(zlLogicIsAllZ("zZ"), 1);
    EXPECT_EQ(zlLogicIsAllZ("z0"), 0);
}

} // namespace
