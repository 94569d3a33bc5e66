/*
 * Tests the string pool and the zlStrBuf growable buffer, judged by the size-class byte stored
 * just before each pooled string and by the counts zlStrPoolGetStats reports. Freed slots are
 * reused by later requests of the same class, and the remainder of a full block becomes a free
 * slot when big enough for one. The remainder, shutdown and exit-order checks run in fresh child
 * processes so the pool starts empty, and they return distinct codes for each failed step. Further
 * tests cover copying and trimming into pooled strings, growth, tokens and quoting in zlStrBuf,
 * and joins into static buffers.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zllib/zlexit.h"
#include "zllib/zlstring.h"
#include "zltest.h"

namespace {

int prefixOf(const char *s)
{
    // Reads the byte just before the string, which these tests treat as the size of the slot: a
    // request of n gets n + 1, raised to ZL_STR_MIN_SLOT, and 0 once n reaches 63.
    return static_cast<unsigned char>(s[-1]);
}

TEST(ZlStringPool, SizeClassesByRequest)
{
    struct Case {
        size_t n;
        int prefix;
    } cases[] = {{2, ZL_STR_MIN_SLOT}, {ZL_STR_MIN_SLOT - 1, ZL_STR_MIN_SLOT}, {8, 9}, {40, 41},
                 {62, 63}, {63, 0}, {500, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        zlString s = zlStrAlloc(c.n);
        EXPECT_EQ(prefixOf(s), c.prefix);
        // Writing at index n - 1 shows that all n requested bytes are usable.
        s[c.n - 1] = '\0';
        zlStrFree(s);
    }
}

TEST(ZlStringPool, SharedEmptyString)
{
    zlString empty = zlStrAlloc(0);
    EXPECT_EQ(prefixOf(empty), 1);
    EXPECT_STREQ(empty, "");
    // Requests of 0 and 1 share one empty string with a class of 1, and freeing it leaves it in
    // place for the next request.
    EXPECT_EQ(zlStrAlloc(1), empty);
    zlStrFree(empty);
    EXPECT_EQ(zlStrAlloc(0), empty);
    EXPECT_EQ(prefixOf(empty), 1);
}

TEST(ZlStringPool, FreedSlotIsReusedByItsClass)
{
    zlStrPoolStats before;
    zlString first = zlStrAlloc(20);
    // The stats are taken after the allocation, so the difference below is due to the free alone:
    // a 20-byte string frees a 21-byte slot.
    zlStrPoolGetStats(&before);
    zlStrFree(first);
    zlStrPoolStats afterFree;
    zlStrPoolGetStats(&afterFree);
    EXPECT_EQ(afterFree.freeBytes, before.freeBytes + 21);

    // A 30-byte request in between takes a different class and leaves the freed 21-byte slot for
    // the next 20-byte request.
    zlString other = zlStrAlloc(30);
    zlString again = zlStrAlloc(20);
    EXPECT_EQ(again, first);
    zlStrPoolStats afterReuse;
    zlStrPoolGetStats(&afterReuse);
    EXPECT_EQ(afterReuse.freeBytes, before.freeBytes);
    zlStrFree(other);
    zlStrFree(again);
}

// Fills a fresh pool's first block to `left` free bytes with slots of the
// largest class and one slot of the class that leaves exactly that much.
void fillFirstBlockLeaving(int left)
{
    int largest = ZL_STR_MAX_SLOT;
    // fill is the largest multiple of the largest slot that fits in a block; the last request of
    // BLOCK_SPACE - fill - left - 1 bytes takes a slot one byte larger, so exactly left bytes stay
    // unused. None of these strings is freed.
    int fill = ZL_STR_BLOCK_SPACE / largest * largest;
    for (int used = 0; used < fill; used += largest)
        zlStrAlloc(largest - 1);
    zlStrAlloc(static_cast<size_t>(ZL_STR_BLOCK_SPACE - fill - left - 1));
}

int checkBlockRemainder(int left, long expectFreeBytes)
{
    fillFirstBlockLeaving(left);
    zlStrPoolStats stats;
    zlStrPoolGetStats(&stats);
    // Each failed step returns its own code, so a nonzero exit status shows which check broke.
    if (stats.blocks != 1 || stats.blockUsed != ZL_STR_BLOCK_SPACE - left)
        return 1;
    // The largest slot cannot fit in the remainder, so a second block opens with just this slot in
    // use.
    zlString next = zlStrAlloc(ZL_STR_MAX_SLOT - 1);
    zlStrPoolGetStats(&stats);
    if (stats.blocks != 2 || stats.blockUsed != ZL_STR_MAX_SLOT || stats.freeBytes != expectFreeBytes)
        return 2;
    if (expectFreeBytes > 0) {
        // The remainder serves the next request of its own class.
        zlString small = zlStrAlloc(static_cast<size_t>(left - 1));
        zlStrPoolGetStats(&stats);
        if (prefixOf(small) != left || stats.freeBytes != 0 || stats.blocks != 2)
            return 3;
    }
    zlStrFree(next);
    return 0;
}

TEST(ZlStringPoolDeathTest, BlockRemainderTooSmallForASlotIsDropped)
{
    zltest::useFreshProcesses();
    // The remainder is one byte short of the smallest slot, so no free bytes may appear.
    EXPECT_EXIT(std::exit(checkBlockRemainder(ZL_STR_MIN_SLOT - 1, 0)), testing::ExitedWithCode(0), "");
}

TEST(ZlStringPoolDeathTest, BlockRemainderBecomesAFreeSlot)
{
    zltest::useFreshProcesses();
    EXPECT_EXIT(std::exit(checkBlockRemainder(ZL_STR_MIN_SLOT, ZL_STR_MIN_SLOT)),
                testing::ExitedWithCode(0), "");
}

int checkStringsAfterShutdown()
{
    zlString before = zlStrDup("pooled");
    zlStrFree(before);
    // Strings made after shutdown must still work, and the stats must show nothing taken from or
    // returned to pool blocks.
    zlStrPoolShutdown();
    zlString after = zlStrDup("own block");
    int ok = std::string(after) == "own block";
    zlStrFree(after);
    zlStrPoolStats stats;
    zlStrPoolGetStats(&stats);
    return ok && stats.blockUsed == 0 && stats.freeBytes == 0 ? 0 : 1;
}

TEST(ZlStringPoolDeathTest, StringsAfterShutdownHaveBlocksOfTheirOwn)
{
    zltest::useFreshProcesses();
    EXPECT_EXIT(std::exit(checkStringsAfterShutdown()), testing::ExitedWithCode(0), "");
}

TEST(ZlStringPool, SetUpOrdersStringFreeingLate)
{
    zlStrFree(zlStrDup("any"));
    zlStrPoolInit();
    // After setup the test expects both free functions to be registered at exit with order 90.
    EXPECT_EQ(zlOnExitOrder(ZL_ANY_FN(zlStrFree)), 90);
    EXPECT_EQ(zlOnExitOrder(ZL_ANY_FN(zlStrBufFree)), 90);
}

TEST(ZlStringCopy, DuplicateJoinTrim)
{
    struct Case {
        zlString made;
        const char *expected;
    } cases[] = {
        {zlStrDup("text"), "text"},
        {zlStrDup(""), ""},
        {zlStrCat("ab", "cd"), "abcd"},
        {zlStrCat("", std::string(100, 'x').c_str()), nullptr},
        {zlStrDupTrim(" \t in between \n"), "in between"},
        {zlStrDupTrim("   "), ""},
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(c.made, c.expected ? c.expected : std::string(100, 'x').c_str());
        zlStrFree(c.made);
    }
    EXPECT_EQ(zlStrDup(nullptr), nullptr);
    EXPECT_EQ(zlStrDupTrim(nullptr), nullptr);
}

class ZlStrBufTest : public testing::Test {
protected:
    void TearDown() override { zlStrBufFree(buffer); }
    // Each test starts from a buffer made with zlStrBufNew(4), freed in TearDown.
    zlStrBuf *buffer = zlStrBufNew(4);
};

TEST_F(ZlStrBufTest, GrowsToTwiceTheNeededLength)
{
    EXPECT_STREQ(zlStrBufText(buffer), "");
    zlStrBufAppend(buffer, "abcd");
    // Four characters fit a capacity of 4; the fifth needs 5 and grows it to twice that, 10.
    EXPECT_EQ(buffer->capacity, 4);
    zlStrBufAppendChar(buffer, 'e');
    EXPECT_EQ(buffer->capacity, 10);
    zlStrBufAppendN(buffer, "fghij", 3);
    // AppendN stops at the terminator, so asking for 5 characters of k adds one.
    zlStrBufAppendN(buffer, "k", 5);
    EXPECT_STREQ(zlStrBufText(buffer), "abcdefghk");
    EXPECT_EQ(buffer->length, 9);
}

TEST_F(ZlStrBufTest, AppendsAListWithOneGrowth)
{
    zlStrBufAppend(buffer, "a");
    EXPECT_EQ(zlStrBufAppendList(buffer, "bc", "", "defg", nullptr), 7);
    // The whole list is measured first and the buffer grows once, to twice the resulting length of
    // 7.
    EXPECT_EQ(buffer->capacity, 14);
    EXPECT_STREQ(zlStrBufText(buffer), "abcdefg");
}

TEST_F(ZlStrBufTest, TruncateAndClear)
{
    struct Case {
        int n;
        const char *left;
    } cases[] = {{2, "abc"}, {0, "abcde"}, {-1, "abcde"}, {5, ""}, {9, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        zlStrBufClear(buffer);
        zlStrBufAppend(buffer, "abcde");
        zlStrBufTruncate(buffer, c.n);
        EXPECT_STREQ(zlStrBufText(buffer), c.left);
        EXPECT_EQ(buffer->length, static_cast<int>(std::string(c.left).size()));
    }
}

TEST_F(ZlStrBufTest, TokensIntoTheBuffer)
{
    // The token is copied whole into the buffer, and the rest starts at the delimiter after it.
    const char *rest = zlStrBufToken(", ab,cd", buffer, ", ");
    EXPECT_STREQ(zlStrBufText(buffer), "ab");
    EXPECT_STREQ(rest, ",cd");
    EXPECT_EQ(zlStrBufToken(", ,", buffer, ", "), nullptr);
    EXPECT_STREQ(zlStrBufText(buffer), "");
    EXPECT_EQ(zlStrBufToken("", buffer, ", "), nullptr);

    rest = zlStrBufTokenQuoted("\"a long \\\"quoted\\\" token\"  next", buffer, " ");
    EXPECT_STREQ(zlStrBufText(buffer), "a long \"quoted\" token");
    EXPECT_STREQ(rest, "next");
    EXPECT_EQ(zlStrBufTokenQuoted(nullptr, buffer, " "), nullptr);
}

TEST_F(ZlStrBufTest, QuotingReadsBackAsOneToken)
{
    struct Case {
        const char *text;
        int flags;
        const char *quoted;
    } cases[] = {
        {"", ZL_QUOTE_ESCAPE, "\"\""},
        {"a\\b", ZL_QUOTE_ESCAPE, "a\\\\b"},
        {"a b", ZL_QUOTE_ESCAPE, "\"a b\""},
        {"say \"hi\"", ZL_QUOTE_ESCAPE, "\"say \\\"hi\\\"\""},
        {"$x $", ZL_QUOTE_DOLLAR, "$$x $$"},
        {"$ \\", ZL_QUOTE_DOLLAR | ZL_QUOTE_ESCAPE, "\"$$ \\\\\""},
        {"as is", 0, "as is"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.quoted);
        zlStrBufClear(buffer);
        zlStrBufQuote(c.text, buffer, c.flags, " \t");
        EXPECT_STREQ(zlStrBufText(buffer), c.quoted);
        // Only texts quoted with ZL_QUOTE_ESCAPE alone are read back, and zlStrBufTokenQuoted must
        // return the original text as one token.
        if (c.flags == ZL_QUOTE_ESCAPE) {
            zlStrBuf *token = zlStrBufNew(0);
            zlStrBufTokenQuoted(zlStrBufText(buffer), token, " ");
            EXPECT_STREQ(zlStrBufText(token), c.text);
            zlStrBufFree(token);
        }
    }
}

TEST(ZlStrJoin, JoinsIntoStaticBuffers)
{
    // A join's result can be an argument of the next join, and a null side counts as empty.
    EXPECT_STREQ(zlStrJoinStatic("a", zlStrJoinStatic("b", "c")), "abc");
    EXPECT_STREQ(zlStrJoinStatic(zlStrJoinStatic("ab", nullptr), "c"), "abc");
    EXPECT_STREQ(zlStrJoinStatic(nullptr, "x"), "x");
    EXPECT_STREQ(zlStrJoinStatic(nullptr, nullptr), "");
    std::string longer(300, 'y');
    // A result of 301 characters must still come out whole.
    EXPECT_EQ(std::string(zlStrJoinStatic(longer.c_str(), "z")), longer + "z");
}

} // namespace
