/*
 * These tests cover the allocation wrappers, the purge list, the on-exit registry, the
 * out-of-memory path and the memory reports that zlExit prints. Purge functions are registered
 * globally and run when an allocation fails, and they stay registered until zlPurgeRunFree clears
 * them. Each test that ends the program, lowers its address-space limit or reads its report output
 * uses EXPECT_EXIT after zltest::useFreshProcesses. The ZL_MEMDBG variable decides whether zlExit
 * prints a report at all. When it does, the report shows the usage totals, then the per-type
 * lines, then the unfreed strings, and the guard check comes last.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <sys/resource.h>

#include "zllib/zlexit.h"
#include "zllib/zlmem.h"
#include "zllib/zlstring.h"
#include "zltest.h"

using testing::AllOf;
using testing::ContainsRegex;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::Not;

namespace {

// A request for zero bytes still yields a usable non-null block. The block from calloc(0, 0) has
// at least one readable byte, and that byte is zero. Realloc of null behaves as a fresh
// allocation, and freeing null is accepted.
TEST(ZlSysTest, WrappersNeverHandOutNothing)
{
    void *one = zlSysMalloc(0);
    ASSERT_NE(one, nullptr);
    one = zlSysRealloc(one, 0);
    ASSERT_NE(one, nullptr);
    zlSysFree(one);
    unsigned char *zero = static_cast<unsigned char *>(zlSysCalloc(0, 0));
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero[0], 0);
    zlSysFree(zero);
    void *fresh = zlSysRealloc(nullptr, 0);
    EXPECT_NE(fresh, nullptr);
    zlSysFree(fresh);
    zlSysFree(nullptr);
}

int purges;

void countPurge()
{
    ++purges;
}

// Both registrations are kept, so a duplicate runs twice. RunAll calls every purge and keeps the
// list, so the count goes from 0 to 2. RunFree calls them again, bringing it to 4, and then
// empties the list, so the last RunAll adds nothing.
TEST(ZlPurgeTest, RunAllKeepsTheListRunFreeEmptiesIt)
{
    purges = 0;
    zlPurgeAdd(countPurge);
    zlPurgeAdd(countPurge);
    zlPurgeRunAll();
    EXPECT_EQ(purges, 2);
    zlPurgeRunFree();
    EXPECT_EQ(purges, 4);
    zlPurgeRunAll();
    EXPECT_EQ(purges, 4);
}

int exitHandlerRuns;

// Each registration and removal call reports 0, yet nothing registered ever runs: the counter is
// still 0 after zlExitRun.
TEST(ZlOnExitTest, RegistryStaysEmpty)
{
    auto handler = [](void *arg) { ++*static_cast<int *>(arg); };
    auto plain = [] { ++exitHandlerRuns; };
    EXPECT_EQ(zlOnExit(handler, &exitHandlerRuns), 0);
    EXPECT_EQ(zlOnExitNoArg(plain), 0);
    EXPECT_EQ(zlOnExitRemove(handler, &exitHandlerRuns), 0);
    // The unary plus turns the captureless lambda into a plain function pointer, which ZL_ANY_FN
    // needs.
    EXPECT_EQ(zlOnExitRemoveFn(ZL_ANY_FN(+plain)), 0);
    zlOnExit(handler, &exitHandlerRuns);
    zlExitRun();
    EXPECT_EQ(exitHandlerRuns, 0);
}

// A function without an order reads as 0. The last value set wins, so setting 5 and then 7 gives
// 7. zlExitRun resets the order back to 0.
TEST(ZlOnExitTest, RunOrderLastsUntilTheHandlersRun)
{
    auto handler = [] {};
    zlAnyFn key = ZL_ANY_FN(+handler);
    EXPECT_EQ(zlOnExitOrder(key), 0);
    zlOnExitSetOrder(key, 5);
    zlOnExitSetOrder(key, 7);
    EXPECT_EQ(zlOnExitOrder(key), 7);
    zlExitRun();
    EXPECT_EQ(zlOnExitOrder(key), 0);
    EXPECT_EQ(zlOnExitOrder(ZL_ANY_FN(zlMemFree)), 0);
}

// Address space in use, from /proc/self/statm (pages).
rlim_t addressSpaceInUse()
{
    // The first field of statm is the total program size in pages. If the file cannot be read,
    // pages stays 0 and the result is 0.
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

void *reserve;

void releaseReserve()
{
    std::fputs("purged\n", stderr);
    std::free(reserve);
    reserve = nullptr;
}

// The 64 MB reserve is written with memset so that it really counts as in use. The limit is then
// set to current use plus 32 MB, so the 48 MB request fails at first. The purge frees the 64 MB,
// which lowers use to about limit minus 96 MB, and the retry then fits. The process exits 0 only
// if the block arrived and the purge ran.
void allocateAfterPurge()
{
    const size_t megabyte = 1 << 20;
    reserve = std::malloc(64 * megabyte);
    std::memset(reserve, 1, 64 * megabyte);
    zlPurgeAdd(releaseReserve);
    rlimit limit{addressSpaceInUse() + 32 * megabyte, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    void *block = zlSysMalloc(48 * megabyte);
    std::exit(block != nullptr && reserve == nullptr ? 0 : 1);
}

TEST(ZlOutOfMemoryDeathTest, PurgeThatFreesEnoughLetsTheRetrySucceed)
{
    zltest::useFreshProcesses();
    EXPECT_EXIT(allocateAfterPurge(), ExitedWithCode(0), "^purged\n$");
}

// Half of SIZE_MAX can never be met. The expected output shows the purge running twice, then "Out
// of memory.", and the program ending with status 3.
void allocateTheImpossible()
{
    zlPurgeAdd([] { std::fputs("purge\n", stderr); });
    zlSysMalloc(SIZE_MAX / 2);
}

TEST(ZlOutOfMemoryDeathTest, TwoPurgesThenTheProgramEnds)
{
    zltest::useFreshProcesses();
    EXPECT_EXIT(allocateTheImpossible(), ExitedWithCode(3),
                "^purge\npurge\nOut of memory.\nAbnormal program termination\n$");
}

class ZlExitDeathTest : public testing::Test {
protected:
    void SetUp() override { zltest::useFreshProcesses(); }
};

// Without ZL_MEMDBG the 10-byte leak produces no report, so the merged output is empty and the
// exit code is passed through.
TEST_F(ZlExitDeathTest, EndsWithTheCodeAndNoReportsNormally)
{
    zltest::ScopedEnv normal("ZL_MEMDBG", nullptr);
    EXPECT_EXIT(
        {
            zltest::mergeStdoutIntoStderr();
            zlMemAlloc(10, "leaked");
            zlExit(5);
        },
        ExitedWithCode(5), "^$");
    EXPECT_EXIT(zlExitZero(), ExitedWithCode(0), "^$");
}

// zlStrDup strings come from a pool and are left out of the totals. Current usage is 40 + 6 + 6 =
// 52, so the leaked line shows 40/52 = 76%. The two zlString blocks are listed under Unfreed
// strings, in either order.
void leakAndExit()
{
    zltest::mergeStdoutIntoStderr();
    zlStrFree(zlStrDup("pooled"));
    zlStrDup("still pooled");
    zlMemAlloc(40, "leaked");
    std::strcpy(static_cast<char *>(zlMemAlloc(6, "zlString")), "hello");
    std::strcpy(static_cast<char *>(zlMemAlloc(6, "zlString")), "again");
    zlExit(3);
}

TEST_F(ZlExitDeathTest, ReportsAfterThePoolIsGone)
{
    zltest::ScopedEnv debug("ZL_MEMDBG", "1");
    EXPECT_EXIT(leakAndExit(), ExitedWithCode(3),
                AllOf(ContainsRegex("^Maximum memory usage=[0-9]+, current memory usage=52\n"),
                      ContainsRegex("              leaked:     40 \\(76%\\) \\*{40}\n"),
                      ContainsRegex("\n\n\nUnfreed strings:\n(hello again|again hello) \n$"),
                      Not(HasSubstr("StrBlock")), Not(HasSubstr("zlStrFreeLst"))));
}

// Copying "four" writes five bytes, including the terminator, into a 4-byte block. Usage is 4 + 3
// = 7. The usage report and the unfreed strings come first, then the memory violation, and the
// exit status becomes 3 even though zlExit(0) was called.
void damageAndExit()
{
    zltest::mergeStdoutIntoStderr();
    char *block = static_cast<char *>(zlMemAlloc(4, "damaged"));
    std::strcpy(block, "four");
    std::strcpy(static_cast<char *>(zlMemAlloc(3, "zlString")), "hi");
    zlExit(0);
}

TEST_F(ZlExitDeathTest, GuardCheckComesLast)
{
    zltest::ScopedEnv debug("ZL_MEMDBG", "1");
    EXPECT_EXIT(damageAndExit(), ExitedWithCode(3),
                ContainsRegex("^Maximum memory usage=[0-9]+, current memory usage=7\n"
                              ".*damaged:.*\n\n\nUnfreed strings:\nhi \n"
                              "\nError:  memory violation for type damaged, size=4:\n"
                              ".*Abnormal program termination\n$"));
}

} // namespace
