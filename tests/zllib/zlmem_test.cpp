/*
 * Tests the zlMem allocator in two modes. In normal mode the calls act like the C runtime, and
 * reports, guard checks and tag visits produce nothing. With ZL_MEMDBG set, each block is fenced
 * by repeated guard-word pairs, damage or bad frees end the process with exit code 3, and reports
 * give usage per tag. Each debugging test therefore runs its body in a child process through
 * EXPECT_EXIT, with the environment set by the fixture's ScopedEnv member before the fork. Free
 * lists with pooling disabled and the intrusive zlListPush are checked in the parent process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zllib/zlexit.h"
#include "zllib/zlmem.h"
#include "zltest.h"

using testing::AllOf;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::Not;

namespace {

// If the whole run already has debugging on, the normal-mode expectations (silent reports, no
// visits) cannot hold, so the test is skipped.
class ZlMemNormalTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (zlMemDebugging())
            GTEST_SKIP() << "ZL_MEMDBG is set for the whole run";
    }
};

TEST_F(ZlMemNormalTest, AllocationsBehaveLikeTheRuntime)
{
    // Growing to 4000 bytes must keep the first six bytes, including the NUL.
    char *block = static_cast<char *>(zlMemAlloc(6, "normal"));
    std::memcpy(block, "hello", 6);
    block = static_cast<char *>(zlMemRealloc(block, 4000, "normal"));
    EXPECT_STREQ(block, "hello");
    zlMemFree(block);

    // Four elements of 16 bytes give 64 bytes, and every one must read zero.
    unsigned char *zeros = static_cast<unsigned char *>(zlMemCalloc(4, 16, "normal"));
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(zeros[i], 0);
    zlMemFree(zeros);

    // A reallocation from null acts as a fresh allocation.
    void *fresh = zlMemRealloc(nullptr, 10, "normal");
    EXPECT_NE(fresh, nullptr);
    zlMemFreeSized(fresh, 10);
    // A zero-byte request still yields a non-null pointer, which the sized free then accepts.
    void *smallest = zlMemAllocSized(0, "normal");
    EXPECT_NE(smallest, nullptr);
    zlMemFreeSized(smallest, 0);
    zlMemFree(nullptr);
}

// Without debugging, nothing is recorded, so the reports print nothing and visiting a tag returns
// a count of 0.
TEST_F(ZlMemNormalTest, ReportsAndVisitsNeedDebugging)
{
    testing::internal::CaptureStdout();
    zlMemReportStdout();
    zlMemReportStrings();
    zlMemGuardCheck();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(zlMemVisitTag("normal", [](void *, void *) {}, nullptr), 0);
}

TEST(ZlMemTest, FreeListsPassRequestsOn)
{
    // With free lists disabled, a freed element is handed straight back rather than kept, so the
    // list head stays null.
    zlMemFlDisable();
    zlFreelist *list = zlFreelistNew(24, "records");
    EXPECT_STREQ(list->name, "records");
    void *element = zlFreelistAlloc(list);
    std::memset(element, 0, 24);
    zlFreelistFree(list, element);
    EXPECT_EQ(list->head, nullptr);
    zlFreelistDestroy(list);
    zlMemFlShutdown();
}

// With offset 0 the old head is stored in the element's first word and the element becomes the
// head: pushing first and then second gives second, then first, then null.
TEST(ZlMemTest, ListPushLinksThroughTheFirstWord)
{
    struct Node {
        Node *next;
        int value;
    } first{nullptr, 1}, second{nullptr, 2};
    void *head = nullptr;
    zlListPush(&first, 0, &head);
    zlListPush(&second, 0, &head);
    EXPECT_EQ(head, &second);
    EXPECT_EQ(second.next, &first);
    EXPECT_EQ(first.next, nullptr);
}

// Debugging mode is chosen at the first allocation of a process, so each of
// these runs in a fresh process with the environment it needs.
class ZlMemDebugDeathTest : public testing::Test {
protected:
    void SetUp() override { zltest::useFreshProcesses(); }
    zltest::ScopedEnv debug{"ZL_MEMDBG", "1"};
};

// Compares each byte with the in-memory image of the two guard words; i % 8 picks the byte within
// the 8-byte pair, so the check follows the machine's byte order.
bool holdsGuardPairs(const unsigned char *bytes, size_t length)
{
    const uint32_t pair[2] = {ZL_MEM_GUARD_0, ZL_MEM_GUARD_1};
    for (size_t i = 0; i < length; ++i)
        if (bytes[i] != reinterpret_cast<const unsigned char *>(pair)[i % 8])
            return false;
    return true;
}

// Each failing step returns its own nonzero code, so the exit status names the step; 0 means the
// whole layout held. A fresh block's header and its 13 payload bytes are all filled with guard
// pairs, and the trailing guard starts right at byte 13.
int checkDebugLayout()
{
    if (!zlMemDebugging())
        return 1;
    unsigned char *block = static_cast<unsigned char *>(zlMemAlloc(13, "layout"));
    if (!holdsGuardPairs(block - ZL_MEM_DEBUG_HEADER, ZL_MEM_DEBUG_HEADER + 13) || !holdsGuardPairs(block + 13, 8))
        return 2;
    // The pointer handed out must be 16-byte aligned, even though a header sits in front of it.
    if (reinterpret_cast<uintptr_t>(block) % 16 != 0)
        return 3;
    // 3 times 5 gives 15 zeroed bytes; the trailing guard must start right after them.
    unsigned char *zeros = static_cast<unsigned char *>(zlMemCalloc(3, 5, "layout"));
    for (int i = 0; i < 15; ++i)
        if (zeros[i] != 0)
            return 4;
    if (!holdsGuardPairs(zeros - ZL_MEM_DEBUG_HEADER, ZL_MEM_DEBUG_HEADER) || !holdsGuardPairs(zeros + 15, 8))
        return 5;
    std::memcpy(block, "0123456789abc", 13);
    block = static_cast<unsigned char *>(zlMemRealloc(block, 100, "layout"));
    // After growing to 100 bytes, the old 13 bytes are kept and the trailing guard moves to byte
    // 100.
    if (std::memcmp(block, "0123456789abc", 13) != 0 || !holdsGuardPairs(block + 100, 8))
        return 6;
    zlMemFree(block);
    zlMemFree(zeros);
    zlMemFree(nullptr);
    return 0;
}

TEST_F(ZlMemDebugDeathTest, BlocksAreFencedWithGuardPairs)
{
    // The child exits with the layout check's code, so a failure reports which step broke.
    EXPECT_EXIT(std::exit(checkDebugLayout()), ExitedWithCode(0), "");
}

TEST_F(ZlMemDebugDeathTest, PurifyKeepsDebuggingOff)
{
    zltest::ScopedEnv purify("ZL_PURIFY", "1");
    // ZL_PURIFY overrides ZL_MEMDBG: debugging must be off even with both set.
    EXPECT_EXIT(std::exit(zlMemDebugging() ? 1 : 0), ExitedWithCode(0), "");
}

void overrunAndFree()
{
    char *block = static_cast<char *>(zlMemAlloc(5, "overrun"));
    // Six bytes go into a five-byte block, so '!' lands on the first trailing guard byte; the 0x01
    // byte shows as '.' in the ascii dump.
    std::memcpy(block, "abcd\x01!", 6);
    zlMemFree(block);
}

TEST_F(ZlMemDebugDeathTest, WritingPastTheEndIsFoundAtFree)
{
    EXPECT_EXIT(overrunAndFree(), ExitedWithCode(3),
                "^\nError:  memory violation for type overrun, size=5:\n"
                "    First 2 longs: f5aa5f0 6c3b5283 should be f5aa5f0 6c3b5283\n"
                "     Last 2 longs: f5aa521 6c3b5283 should be f5aa5f0 6c3b5283\n"
                "    Ascii dump of first 75 bytes:\n"
                "    abcd\\.Abnormal program termination\n$");
}

void underrunAndCheck()
{
    char *block = static_cast<char *>(zlMemAlloc(100, "underrun"));
    // The byte just before the payload is part of the header guard; the guard check walks the live
    // blocks and finds the damage without any free.
    block[-1] = 'x';
    zlMemGuardCheck();
}

TEST_F(ZlMemDebugDeathTest, GuardCheckFindsDamageBeforeABlock)
{
    EXPECT_EXIT(underrunAndCheck(), ExitedWithCode(3),
                "memory violation for type underrun, size=100:\n"
                "    First 2 longs: f5aa5f0 783b5283 should be");
}

TEST_F(ZlMemDebugDeathTest, FreeingWhatWasNeverAllocatedEnds)
{
    // An address inside a static array never came from zlMemAlloc, so the free ends with a fatal
    // error giving the address in hex.
    static char notAllocated[64];
    EXPECT_EXIT(zlMemFree(notAllocated + 16), ExitedWithCode(3),
                "^\n\\*\\*\\* Fatal error encountered \\*\\*\\*\n"
                "zlMem: Internal Error: Attempt to free unallocated space - [0-9A-F]+\n"
                "Abnormal program termination\n$");
}

void watchedAllocations()
{
    // The death test matches only stderr, so the trace and report printed on stdout are merged
    // into it.
    zltest::mergeStdoutIntoStderr();
    void *kept = zlMemAlloc(4, "watched");
    void *other = zlMemAlloc(4, "other");
    void *freed = zlMemAlloc(8, "watched");
    zlMemFree(freed);
    // Each allocation under the watched tag takes the next serial, and a reallocation gives the
    // new block a fresh serial (2 becomes 4, serial 3 to 4).
    void *moved = zlMemRealloc(zlMemAlloc(2, "watched"), 30, "watched");
    // Moving a block to the unwatched tag "other" is traced with serial [0] for the new block, and
    // it drops out of the unfreed list.
    void *renamed = zlMemRealloc(zlMemAlloc(3, "watched"), 5, "other");
    zlMemReportWatched(nullptr);
    (void)kept;
    (void)other;
    (void)moved;
    (void)renamed;
    std::exit(0);
}

TEST_F(ZlMemDebugDeathTest, WatchedTagIsTracedWithSerials)
{
    zltest::ScopedEnv watch("ZL_MEMWATCH", "watched");
    EXPECT_EXIT(watchedAllocations(), ExitedWithCode(0),
                "^zlMemWATCH: malloc, 4 \\[1\\] bytes\n"
                "zlMemWATCH: malloc, 8 \\[2\\] bytes\n"
                "zlMemWATCH: free, 8 \\[2\\] bytes\n"
                "zlMemWATCH: malloc, 2 \\[3\\] bytes\n"
                "zlMemWATCH: realloc, 2 \\[3\\] to 30 \\[4\\] bytes\n"
                "zlMemWATCH: malloc, 3 \\[5\\] bytes\n"
                "zlMemWATCH: realloc, 3 \\[5\\] to 5 \\[0\\] bytes\n"
                "zlMemWATCH: unfreed\n"
                "\\[(1|4)\\]\n\\[(1|4)\\]\n$");
}

// The first report shows a peak of 300 (50 + 150 + 100) and a current usage of 200 after "gone" is
// freed; each bar has one star per percent of current usage (50 of 200 is 25%). After the frees,
// the peak stays 300 and 3 of 10 bytes gives 30%. Tags with no live bytes are left out.
void reportUsage()
{
    zltest::mergeStdoutIntoStderr();
    void *quarter = zlMemAlloc(50, "quarter");
    void *rest = zlMemAlloc(150, "rest");
    zlMemFree(zlMemAlloc(100, "gone"));
    zlMemReport(nullptr);
    zlMemFree(quarter);
    zlMemFree(rest);
    void *tiny = zlMemAlloc(3, "tiny");
    void *more = zlMemAlloc(7, "more");
    zlMemReportStdout();
    (void)tiny;
    (void)more;
    std::exit(0);
}

TEST_F(ZlMemDebugDeathTest, UsageReportScalesBarsToPercent)
{
    EXPECT_EXIT(reportUsage(), ExitedWithCode(0),
                AllOf(HasSubstr("Maximum memory usage=300, current memory usage=200\n"),
                      HasSubstr("             quarter:     50 (25%) " + std::string(25, '*') + "\n"),
                      HasSubstr("                rest:    150 (75%) " + std::string(75, '*') + "\n"),
                      HasSubstr("Maximum memory usage=300, current memory usage=10\n"),
                      HasSubstr("                tiny:      3 (30%) ***\n"),
                      HasSubstr("                more:      7 (70%) *******\n"), Not(HasSubstr("gone")),
                      Not(HasSubstr("quarter:      0"))));
}

void reportTransientTagName()
{
    zltest::mergeStdoutIntoStderr();
    char tag[] = "transient";
    zlMemAlloc(8, tag);
    // The caller's buffer is overwritten after the allocation, yet the report still prints
    // "transient", so the tag text must have been copied.
    std::strcpy(tag, "reused!!!");
    zlMemReport(nullptr);
    std::exit(0);
}

TEST_F(ZlMemDebugDeathTest, TagNamesOutliveTheTextsTheyCameFrom)
{
    EXPECT_EXIT(reportTransientTagName(), ExitedWithCode(0), "  transient:      8 \\(100%\\) \\*{8}\n");
}

TEST_F(ZlMemDebugDeathTest, OverflowingZeroFilledRequestRunsOutOfMemory)
{
    // SIZE_MAX / 2 times 4 overflows size_t; the request must end as out of memory rather than
    // wrap to a small block.
    EXPECT_EXIT(zlMemCalloc(SIZE_MAX / 2, 4, "huge"), ExitedWithCode(3), "Out of memory.\nAbnormal program termination\n$");
}

void visitLiveBlocks()
{
    zltest::mergeStdoutIntoStderr();
    char *first = static_cast<char *>(zlMemAlloc(6, "visited"));
    std::strcpy(first, "alpha");
    // The freed block and the block under "skipped" must not be visited; the callback gets the
    // payload pointer as its second argument, and the count returned must be 1.
    zlMemFree(zlMemAlloc(6, "visited"));
    zlMemAlloc(6, "skipped");
    int visits = zlMemVisitTag("visited", [](void *, void *block) { std::printf("<%s>", static_cast<char *>(block)); },
                               nullptr);
    std::exit(visits == 1 ? 0 : 1);
}

TEST_F(ZlMemDebugDeathTest, VisitTagSeesLiveBlocksOfTheTag)
{
    EXPECT_EXIT(visitLiveBlocks(), ExitedWithCode(0), "^<alpha>$");
}

} // namespace
