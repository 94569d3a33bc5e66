// The printf engine: held to C where it follows C, and to its own rules
// where it departs from C.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "zllib/zlsprintf.h"
#include "zltest.h"

namespace {

template <class... Args>
std::string engine(const char *format, Args... args)
{
    char buffer[256];
    EXPECT_EQ(zlSnprintf(buffer, sizeof buffer, format, args...), 0) << format;
    return buffer;
}

template <class... Args>
std::string runtime(const char *format, Args... args)
{
    char buffer[256];
    snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

#define EXPECT_LIKE_C(format, ...) EXPECT_EQ(engine(format, __VA_ARGS__), runtime(format, __VA_ARGS__)) << format

TEST(ZlSprintf, FollowsCForItsConversions)
{
    EXPECT_LIKE_C("%d|%5d|%-5d|%+d|% d|%05d", 42, 42, 42, 42, 42, 42);
    EXPECT_LIKE_C("%x|%#X|%o|%#o|%u", 255, 255, 8, 8, -1);
    EXPECT_LIKE_C("%i|%.3d|%8.3x", INT_MIN, 7, 7);
    EXPECT_LIKE_C("%hd|%hx", 70000, -1);
    EXPECT_LIKE_C("%ld|%lx", LONG_MIN, 0x123456789abL);
    EXPECT_LIKE_C("%f|%.2e|%g|%10.3f|%-10.3f|%lf|%E|%G", 3.25, 1234.5, 0.0001, 2.5, 2.5, 1e20, 1e-300,
                  1e100);
    EXPECT_LIKE_C("%s|%5s|%-5s|%.2s|%c|%3c", "abc", "ab", "ab", "abc", 'x', 'y');
    EXPECT_LIKE_C("%*d|%.*f|%-*s|", 5, 1, 3, 2.0, 4, "a");
    EXPECT_LIKE_C("100%% of %s", "it");
    EXPECT_LIKE_C("%.0f|%#.0f|%.0e", 2.5, 2.0, 15.0);
}

TEST(ZlSprintf, DepartsFromCWhereItsRulesSay)
{
    const char *none = nullptr;
    EXPECT_EQ(engine("%*d", -5, 42), "42");
    EXPECT_EQ(engine("%.*s", -1, "abc"), "");
    EXPECT_EQ(engine("[%5s]", none), "[     ]");
    EXPECT_EQ(engine("[%c]", 0), "[]");
    EXPECT_EQ(engine("%p", reinterpret_cast<void *>(31)), "0x1f");
    EXPECT_EQ(engine("%Ld", -1LL), "-1");
    EXPECT_EQ(engine("%Lx", -1LL), "ffffffffffffffff");
    EXPECT_EQ(engine("[%.0Ld]", 0LL), "[]");
    EXPECT_EQ(engine("%LX|%#Lo|%+Ld|%08Ld|%-6Lu|", 0xABCDEF0123LL, 8LL, 5LL, -42LL, 7LL),
              "ABCDEF0123|010|+5|-0000042|7     |");
}

TEST(ZlSprintf, StoresTheRoomLeftForN)
{
    char buffer[100];
    int room = 0;
    short shortRoom = 0;
    long longRoom = 0;
    EXPECT_EQ(zlSnprintf(buffer, sizeof buffer, "abc%n", &room), 0);
    EXPECT_EQ(room, 95);
    EXPECT_EQ(zlSnprintf(buffer, sizeof buffer, "a%hnbc%ln", &shortRoom, &longRoom), 0);
    EXPECT_EQ(shortRoom, 97);
    EXPECT_EQ(longRoom, 95);
    EXPECT_EQ(zlSnprintf(buffer, sizeof buffer, "%1$s%2$n", "abcd", &room), 0);
    EXPECT_EQ(room, 94);
}

TEST(ZlSprintf, TakesArgumentsByNumber)
{
    EXPECT_EQ(engine("%2$s %1$s", "a", "b"), "b a");
    EXPECT_EQ(engine("%1$s-%1$s", "x"), "x-x");
    EXPECT_EQ(engine("[%2$*1$d]", 5, 42), "[   42]");
    EXPECT_EQ(engine("[%3$.*2$f|%1$c]", 'z', 2, 3.14159), "[3.14|z]");
    EXPECT_EQ(engine("%2$Ld %1$d %2$Lx", 7, -2LL), "-2 7 fffffffffffffffe");
    EXPECT_EQ(engine("%1$*1$d|", -3), "-3|");
    EXPECT_EQ(engine("%3$s%2$s%1$s", "c", "b", "a"), "abc");
}

struct FormatCall {
    const char *format;
};

TEST(ZlSprintf, RaisesForFaultyFormatsAndKeepsTheTextBefore)
{
    for (const char *format : {"%3$s %1$s", "%d %1$d", "ok %y", "%#s"}) {
        FormatCall call{format};
        zltest::ChainRef caught;
        ASSERT_FALSE(zlExcProtect(
            ZL_EXC_POSTCONDITION,
            [](void *arg) {
                char buffer[64];
                zlSnprintf(buffer, sizeof buffer, static_cast<FormatCall *>(arg)->format, 1, 2, 3);
            },
            &call, &caught.chain))
            << format;
        EXPECT_EQ(zlErrNumber(caught.chain), 1600);
        EXPECT_STREQ(zlErrCatalogue(caught.chain), "zllib");
    }
    char buffer[64];
    zltest::ChainRef caught;
    struct Out {
        char *buffer;
    } out{buffer};
    zlExcProtect(
        ZL_EXC_ALL,
        [](void *arg) {
            const char *faulty = "ok %d %y";
            zlSnprintf(static_cast<Out *>(arg)->buffer, 64, faulty, 5);
        },
        &out, &caught.chain);
    EXPECT_STREQ(buffer, "ok 5 ");
}

TEST(ZlSnprintfSize, CutsAResultThatDoesNotFitAndReportsTheSizeNeeded)
{
    char buffer[10];
    int needed = 0;
    EXPECT_EQ(zlSnprintfSize(buffer, sizeof buffer, &needed, "%s", "abcdefghijkl"), -1);
    EXPECT_STREQ(buffer, "abcdefghi");
    EXPECT_EQ(needed, 13);
    EXPECT_EQ(zlSnprintfSize(buffer, sizeof buffer, &needed, "%2$s%1$d", 12345, "abcdefgh"), -1);
    EXPECT_STREQ(buffer, "abcdefgh1");
    EXPECT_EQ(needed, 14);
    EXPECT_EQ(zlSnprintfSize(buffer, sizeof buffer, &needed, "%9d", 1), 0);
    EXPECT_STREQ(buffer, "        1");
    EXPECT_EQ(needed, 10);
}

TEST(ZlSnprintfSize, WritesOnlyTheTerminatorIntoABufferOfOne)
{
    char buffer[1] = {'x'};
    EXPECT_EQ(zlSnprintf(buffer, 1, "%s", ""), 0);
    EXPECT_EQ(buffer[0], '\0');
    buffer[0] = 'x';
    EXPECT_EQ(zlSnprintf(buffer, 1, "a"), -1);
    EXPECT_EQ(buffer[0], '\0');
}

TEST(ZlSnprintfSize, RefusesBadArgumentsAndLeavesTheSizeAlone)
{
    char buffer[8];
    int needed = 99;
    EXPECT_EQ(zlSnprintfSize(nullptr, 8, &needed, "x"), -1);
    EXPECT_EQ(zlSnprintfSize(buffer, 0, &needed, "x"), -1);
    const char *noFormat = nullptr;
    EXPECT_EQ(zlSnprintfSize(buffer, 8, &needed, noFormat, 1), -1);
    EXPECT_EQ(needed, 99);
}

TEST(ZlSprintfStatic, TakesItsPreviousResultAsAnArgument)
{
    const char *first = zlSprintfStatic("<%s>", "a");
    const char *second = zlSprintfStatic("%s%s", first, first);
    EXPECT_STREQ(second, "<a><a>");
    EXPECT_EQ(zlSprintfStatic(nullptr), nullptr);
}

TEST(ZlSprintfStatic, GrowsForLongResults)
{
    std::string long_(3000, 'q');
    EXPECT_EQ(std::string(zlSprintfStatic("[%1$s|%2$s]", long_.c_str(), "end")), "[" + long_ + "|end]");
}

// The same argument list serves two calls: the engine reads a copy.
const char *twiceFromOneList(std::string *first, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    *first = zlVsprintfStatic(format, args);
    const char *second = zlVsprintfStatic(format, args);
    va_end(args);
    return second;
}

TEST(ZlSprintfStatic, LeavesTheCallersArgumentListWhereItWas)
{
    std::string first;
    std::string big(1000, 'b');
    std::string second = twiceFromOneList(&first, "%s %d", big.c_str(), 7);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first, big + " 7");
}

TEST(ZlSprintfDup, ReturnsAPooledCopy)
{
    zlString text = zlSprintfDup("%s=%d", "n", 3);
    EXPECT_STREQ(text, "n=3");
    zlStrFree(text);
}

} // namespace
