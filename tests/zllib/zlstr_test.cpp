/*
 * Tests the C-string helpers with tables of inputs and expected results, wrapping each row in
 * SCOPED_TRACE so a failure names the input it came from. They cover comparison and wildcard
 * matching that accept null pointers, number recognition, searching, in-place case change,
 * reversal and trimming, C escaping into a zlStrBuf, and abbreviation lookup in word lists. They
 * also cover three tokenizers: zlStrToken and zlStrTokenQuoted take the text on each call and
 * return the rest, while zlStrLex continues from its previous position when given null and can be
 * stepped back with zlStrLexBack.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zllib/zlmem.h"
#include "zllib/zlstr.h"

namespace {

// Reduces a comparison result to -1, 0 or 1 so that only its sign is tested: 7 gives 1 - 0 = 1 and
// -3 gives 0 - 1 = -1.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

TEST(ZlStrCompare, NullTolerantEqualityAndOrder)
{
    const char *same = "abc";
    struct Case {
        const char *a;
        const char *b;
        int eq;
        int eqKey;
        int cmpSign;
    } cases[] = {
        {nullptr, nullptr, 1, 1, 0}, {same, same, 1, 1, 0},   {nullptr, "", 0, 0, -1},
        {"", nullptr, 0, 0, 1},      {"abc", "abc", 1, 1, 0}, {"abc", "abd", 0, 0, -1},
        {"b", "a", 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a ? c.a : "(null)") + " / " + (c.b ? c.b : "(null)"));
        EXPECT_EQ(zlStrEq(c.a, c.b), c.eq);
        EXPECT_EQ(zlStrEqKey(c.a, c.b), c.eqKey);
        EXPECT_EQ(sign(zlStrCmp(c.a, c.b)), c.cmpSign);
    }
}

TEST(ZlStrCompare, CaseInsensitivePrefixComparison)
{
    struct Case {
        const char *a;
        const char *b;
        size_t n;
        int sign;
    } cases[] = {
        {"abc", "ABD", 2, 0}, {"abc", "ABD", 3, -1}, {"ab", "abc", 5, -1}, {"abc", "AB", 5, 1},
        {"x", "y", 0, 0},     {nullptr, "a", 1, -1}, {"a", nullptr, 1, 1}, {"AbC", "aBc", 9, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(sign(zlStrNCaseCmp(c.a, c.b, c.n)), c.sign);
    }
}

TEST(ZlStrTest, NumberRecognition)
{
    // A number is an optional sign, digits with an optional point, and an optional exponent with
    // its own sign and digits; .5, 3. and a lone point are all accepted here.
    for (const char *number : {"+1.5e-3", ".5", ".", "12", "1E+5", "-3", "3.", "2e7"}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(zlStrIsNumber(number), 1);
    }
    // Rejected: an exponent with no mantissa or no digits, a second point or exponent, a point
    // after the exponent, a sign alone, the empty string and trailing letters.
    for (const char *other : {"e5", "1e", "1.2.3", "1-2", "-", "", "1e5.0", "1x", "1e+", "1e2e3", "+"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(zlStrIsNumber(other), 0);
    }
    EXPECT_EQ(zlStrIsNumber(nullptr), 0);
}

TEST(ZlStrTest, HasCharIgnoresTheTerminator)
{
    EXPECT_EQ(zlStrHasChar("abc", 'b'), 1);
    EXPECT_EQ(zlStrHasChar("abc", 'x'), 0);
    // Unlike strchr, the terminator does not count as a character of the string.
    EXPECT_EQ(zlStrHasChar("abc", '\0'), 0);
    EXPECT_EQ(zlStrHasChar(nullptr, 'a'), 0);
}

TEST(ZlStrMatch, WildcardTable)
{
    struct Case {
        const char *pattern;
        const char *text;
        int matched;
        int matchedNoCase;
    } cases[] = {
        {"a*c?", "abcd", 1, 1},         {"a*c?", "abc", 0, 0},         {"*", "", 1, 1},
        {"ab**", "abxyz", 1, 1},        {"ab***", "ab", 1, 1},         {"a?c", "abc", 1, 1},
        {"a?c", "ac", 0, 0},            {"*.txt", "file.txt", 1, 1},   {"*.txt", "file.txt.bak", 0, 0},
        {"*a*b", "xaxb", 1, 1},         {"*?b", "ab", 1, 1},           {"A*", "abc", 0, 1},
        {"*.TXT", "Notes.txt", 0, 1},   {"", "", 1, 1},                {"", "a", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.text);
        EXPECT_EQ(zlStrMatch(c.pattern, c.text), c.matched);
        EXPECT_EQ(zlStrMatchNoCase(c.pattern, c.text), c.matchedNoCase);
    }
    const char *same = "x";
    // Two nulls match, but a null on either side alone does not, even against *.
    EXPECT_EQ(zlStrMatch(nullptr, nullptr), 1);
    EXPECT_EQ(zlStrMatch(nullptr, "x"), 0);
    EXPECT_EQ(zlStrMatch("*", nullptr), 0);
    EXPECT_EQ(zlStrMatchNoCase(same, same), 1);
    EXPECT_EQ(zlStrMatchNoCase(nullptr, "x"), 0);
}

TEST(ZlStrSearch, FindsCharactersAndParts)
{
    const char *text = "Hello World";
    EXPECT_EQ(zlStrChr(text, 'o'), text + 4);
    EXPECT_EQ(zlStrRChr(text, 'o'), text + 7);
    // Searching for the terminator finds it at the end, as strchr and strrchr do.
    EXPECT_EQ(zlStrChr(text, '\0'), text + 11);
    EXPECT_EQ(zlStrRChr(text, '\0'), text + 11);
    EXPECT_EQ(zlStrChr(nullptr, 'a'), nullptr);
    EXPECT_EQ(zlStrPBrk(text, "rW"), text + 6);
    // A null string or a null set of characters gives null instead of a match.
    EXPECT_EQ(zlStrPBrk(text, nullptr), nullptr);
    EXPECT_EQ(zlStrPBrk("", "a"), nullptr);
    EXPECT_EQ(zlStrPBrk(text, "xyz"), nullptr);
    EXPECT_EQ(zlStrStr(text, "World"), text + 6);
    // An empty needle matches at the start of the text.
    EXPECT_EQ(zlStrStr(text, ""), text);
    EXPECT_EQ(zlStrStr("ab", "abc"), nullptr);
    EXPECT_EQ(zlStrStr(text, nullptr), nullptr);
    EXPECT_EQ(zlStrCaseStr(text, "WORLD"), text + 6);
    EXPECT_EQ(zlStrCaseStr(text, "worlds"), nullptr);
    EXPECT_EQ(zlStrSkipSpace(" \t\nx"), std::string("x"));
    EXPECT_EQ(zlStrSkipSpace(nullptr), nullptr);
}

TEST(ZlStrSearch, LastByteOfABlock)
{
    const char block[] = {'a', 'b', '\0', 'a', 'c'};
    // Only the given byte count is searched, backwards, past embedded zero bytes: with 3 bytes the
    // last a is the first byte.
    EXPECT_EQ(zlMemRChr(block, 'a', 5), block + 3);
    EXPECT_EQ(zlMemRChr(block, 'a', 3), block);
    EXPECT_EQ(zlMemRChr(block, '\0', 5), block + 2);
    EXPECT_EQ(zlMemRChr(block, 'z', 5), nullptr);
}

TEST(ZlStrChange, CopyCaseReverseAndTrim)
{
    char destination[4];
    // At most size - 1 characters are copied and the copy is terminated; a null source gives an
    // empty string.
    EXPECT_STREQ(zlStrNCopy(destination, "abcdef", sizeof destination), "abc");
    EXPECT_STREQ(zlStrNCopy(destination, nullptr, sizeof destination), "");

    char mixed[] = "Gr\xC3\xBC\xC3\x9F" "e Ab";
    // Only ASCII letters change case; bytes above 127 pass through untouched in both directions.
    EXPECT_STREQ(zlStrUpper(mixed), "GR\xC3\xBC\xC3\x9F" "E AB");
    EXPECT_STREQ(zlStrLower(mixed), "gr\xC3\xBC\xC3\x9F" "e ab");
    EXPECT_EQ(zlStrUpper(nullptr), nullptr);

    char word[] = "abcd";
    EXPECT_STREQ(zlStrReverse(word), "dcba");

    struct Case {
        const char *text;
        const char *trimmed;
    } cases[] = {{"  a b \t\n", "a b"}, {"   ", ""}, {"", ""}, {"x", "x"}, {" x", "x"}};
    for (const Case &c : cases) {
        std::string buffer = c.text;
        SCOPED_TRACE(buffer);
        EXPECT_STREQ(zlStrTrim(buffer.data()), c.trimmed);
    }
    EXPECT_EQ(zlStrTrim(nullptr), nullptr);
}

TEST(ZlStrChange, CopyInTaggedMemory)
{
    char *copy = zlStrCpy("text");
    EXPECT_STREQ(copy, "text");
    // zlStrCpy's copy is released with zlMemFree, not with zlStrFree.
    zlMemFree(copy);
    EXPECT_EQ(zlStrCpy(nullptr), nullptr);
}

TEST(ZlStrEscape, StringLiteralBodies)
{
    struct Case {
        const char *text;
        const char *escaped;
    } cases[] = {
        {"\t\"\xC8", "\\t\\\"\\310"},
        {"a\\b", "a\\\\b"},
        {"\b\n\v\f\r", "\\b\\n\\v\\f\\r"},
        {"\x01\x7F ~", "\\001\\177 ~"},
        {"plain", "plain"},
        {"", ""},
        {"a long text that outgrows the buffer\n", "a long text that outgrows the buffer\\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.escaped);
        zlStrBuf *escaped = zlStrEscapeC(c.text);
        EXPECT_STREQ(zlStrBufText(escaped), c.escaped);
        // Each call returns a new zlStrBuf that the caller frees.
        zlStrBufFree(escaped);
    }
    EXPECT_EQ(zlStrEscapeC(nullptr), nullptr);
}

TEST(ZlStrAbbrev, AbbreviationsOfWordLists)
{
    const char *commands[] = {"print", "prompt", "quit"};
    const char *withExact[] = {"print", "pr", "prompt"};
    const char *cutShort[] = {"print", nullptr, "prompt"};
    const char *mixedCase[] = {"Prompt", "print"};
    struct Case {
        const char *word;
        const char *const *list;
        int length;
        int index;
        int indexCase;
    } cases[] = {
        {"pr", commands, 3, -2, -2},  {"pri", commands, 3, 0, 0},     {"PRI", commands, 3, 0, 0},
        {"q", commands, 3, 2, 2},     {"x", commands, 3, -1, -1},     {"printer", commands, 3, -1, -1},
        {"pr", withExact, 3, 1, 1},   {"pr", cutShort, 3, 0, 0},      {"pr", commands, 0, -1, -1},
        {nullptr, commands, 3, -1, -1}, {"pro", mixedCase, 2, 0, -1}, {"pr", mixedCase, 2, -2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word ? c.word : "(null)");
        EXPECT_EQ(zlStrAbbrev(c.word, c.list, c.length), c.index);
        EXPECT_EQ(zlStrAbbrevCase(c.word, c.list, c.length), c.indexCase);
    }
}

TEST(ZlStrToken, PlainTokens)
{
    struct Case {
        const char *text;
        size_t size;
        const char *token;
        const char *rest; // nullptr: no token
    } cases[] = {
        {"  ab cd", 16, "ab", " cd"}, {"ab", 16, "ab", ""},         {"abcdef,x", 3, "ab", ",x"},
        {",,,", 16, "", nullptr},     {"", 16, "", nullptr},       {nullptr, 16, "", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        char token[16] = "junk";
        const char *rest = zlStrToken(c.text, token, c.size, " ,");
        EXPECT_STREQ(token, c.token);
        if (c.rest == nullptr) {
            EXPECT_EQ(rest, nullptr);
        } else {
            EXPECT_STREQ(rest, c.rest);
        }
    }
}

TEST(ZlStrToken, QuotedTokens)
{
    struct Case {
        const char *text;
        size_t size;
        const char *token;
        const char *rawToken;
        const char *rest;
    } cases[] = {
        {"\"a b\" c", 16, "a b", "a b", "c"},
        {"c", 16, "c", "c", ""},
        {"  x  y", 16, "x", "x", "y"},
        {"a\\\"b z", 16, "a\"b", "a\\\"b", "z"},
        {"a\\\\b", 16, "a\\b", "a\\\\b", ""},
        {"a\\nb", 16, "a\\nb", "a\\nb", ""},
        {"ab\\ c", 16, "ab\\", "ab\\", "c"},
        {"ab\\", 16, "ab\\", "ab\\", ""},
        {"\"a\\\"b\" x", 16, "a\"b", "a\\", "x"},
        {"\"abcdef\" g", 4, "abc", "abc", "g"},
        {"\"open", 16, "open", "open", ""},
        {"\"\" next", 16, "", "", "next"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        char token[16];
        const char *rest = zlStrTokenQuoted(c.text, token, c.size, " ");
        EXPECT_STREQ(token, c.token);
        ASSERT_NE(rest, nullptr);
        EXPECT_STREQ(rest, c.rest);
        zlStrTokenQuotedRaw(c.text, token, c.size, " ");
        EXPECT_STREQ(token, c.rawToken);
    }
    char token[16] = "junk";
    // Only delimiters left gives a null rest and an empty token.
    EXPECT_EQ(zlStrTokenQuoted("   ", token, sizeof token, " "), nullptr);
    EXPECT_STREQ(token, "");
}

TEST(ZlStrLex, SplitsAtStopCharacters)
{
    char token[16];
    std::string tokens;
    // A null text continues from where the previous call stopped; each stop character is a token
    // of its own, and blanks before a token are skipped.
    for (const char *t = zlStrLex("f(a, bc)", token, sizeof token, "(),", " "); t != nullptr;
         t = zlStrLex(nullptr, token, sizeof token, "(),", " "))
        tokens += std::string(t) + "|";
    EXPECT_EQ(tokens, "f|(|a|,|bc|)|");

    tokens.clear();
    // With room for two characters a long token is handed out in pieces: abcde comes out as ab, cd
    // and e.
    for (const char *t = zlStrLex("abcde,f", token, 3, ",", ""); t != nullptr;
         t = zlStrLex(nullptr, token, 3, ",", ""))
        tokens += std::string(t) + "|";
    EXPECT_EQ(tokens, "ab|cd|e|,|f|");
    // A size of 1 leaves no room for a character, and the call returns null.
    EXPECT_EQ(zlStrLex("x", token, 1, ",", ""), nullptr);
}

TEST(ZlStrLex, StepsBackToReadACharacterAgain)
{
    const char *text = "a ,b";
    char token[16];
    // Blanks inside a token up to the next stop character stay in it.
    EXPECT_STREQ(zlStrLex(text, token, sizeof token, ",", " "), "a ");
    // Stepping back succeeds only when the last token ended in the character given, skipping
    // blanks; the next call then reads that token again.
    EXPECT_EQ(zlStrLexBack(text, 'x', " "), 0);
    EXPECT_EQ(zlStrLexBack(text, 'a', " "), 1);
    EXPECT_STREQ(zlStrLex(nullptr, token, sizeof token, ",", " "), "a ");
    EXPECT_STREQ(zlStrLex(nullptr, token, sizeof token, ",", " "), ",");
    EXPECT_EQ(zlStrLexBack(text, ',', " "), 1);
    EXPECT_STREQ(zlStrLex(nullptr, token, sizeof token, ",", " "), ",");

    // Stepping back over blanks stops at the start given.
    const char *padded = " a ,";
    EXPECT_STREQ(zlStrLex(padded, token, sizeof token, ",", " "), "a ");
    EXPECT_EQ(zlStrLexBack(padded + 2, 'a', " "), 0);
    EXPECT_EQ(zlStrLexBack(padded, 'a', " "), 1);
}

} // namespace
