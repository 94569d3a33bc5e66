// The printf engine: held to C where it follows C, and to its own rules
// where it departs from C.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "zllib/zlsprintf.h"
#include "zltest.h"

namespace {

// Formats into a 256-byte buffer and records a failure, tagged with the format, unless the engine
// returns 0; the size tests below show 0 comes back only when the whole result fit. The text is
// returned either way.
template <class... Args>
std::string engine(const char *format, Args... args)
{
    char buffer[256];
    EXPECT_EQ(zlSnprintf(buffer, sizeof buffer, format, args...), 0) << format;
    return buffer;
}

// Formats the same arguments with the C library's snprintf, so EXPECT_LIKE_C can hold the engine
// to the runtime's output for one format and one argument list.
template <class... Args>
std::string runtime(const char *format, Args... args)
{
    char buffer[256];
    snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// The arguments are expanded twice, once for each formatter, so an argument expression with side
// effects would run twice.
#define EXPECT_LIKE_C(format, ...) EXPECT_EQ(engine(format, __VA_ARGS__), runtime(format, __VA_ARGS__)) << format

TEST(ZlSprintf, FollowsCForItsConversions)
{
    EXPECT_LIKE_C("%d|%5d|%-5d|%+d|% d|%05d", 42, 42, 42, 42, 42, 42);
    // %u of -1 prints the unsigned reading of the int's bits, and both formatters must agree on
    // it.
    EXPECT_LIKE_C("%x|%#X|%o|%#o|%u", 255, 255, 8, 8, -1);
    EXPECT_LIKE_C("%i|%.3d|%8.3x", INT_MIN, 7, 7);
    // 70000 is passed as an int and cut to a short by %hd on both sides.
    EXPECT_LIKE_C("%hd|%hx", 70000, -1);
    EXPECT_LIKE_C("%ld|%lx", LONG_MIN, 0x123456789abL);
    EXPECT_LIKE_C("%f|%.2e|%g|%10.3f|%-10.3f|%lf|%E|%G", 3.25, 1234.5, 0.0001, 2.5, 2.5, 1e20, 1e-300,
                  1e100);
    EXPECT_LIKE_C("%s|%5s|%-5s|%.2s|%c|%3c", "abc", "ab", "ab", "abc", 'x', 'y');
    // Each star takes its number from the list before the value it applies to: 5 for %*d, 3 for
    // %.*f and 4 for %-*s.
    EXPECT_LIKE_C("%*d|%.*f|%-*s|", 5, 1, 3, 2.0, 4, "a");
    EXPECT_LIKE_C("100%% of %s", "it");
    EXPECT_LIKE_C("%.0f|%#.0f|%.0e", 2.5, 2.0, 15.0);
}

TEST(ZlSprintf, DepartsFromCWhereItsRulesSay)
{
    const char *none = nullptr;
    // A negative star width is dropped instead of turning into left alignment as in C, so 42 comes
    // out unpadded.
    EXPECT_EQ(engine("%*d", -5, 42), "42");
    // A negative star precision cuts the string to nothing, where C would print the whole string.
    EXPECT_EQ(engine("%.*s", -1, "abc"), "");
    // A null string reads as empty and is still padded out to the width.
    EXPECT_EQ(engine("[%5s]", none), "[     ]");
    // A zero character writes no byte, so the brackets close up.
    EXPECT_EQ(engine("[%c]", 0), "[]");
    // %p prints the value in lower-case hex after 0x, here 31 as 0x1f.
    EXPECT_EQ(engine("%p", reinterpret_cast<void *>(31)), "0x1f");
    EXPECT_EQ(engine("%Ld", -1LL), "-1");
    // L before an integer conversion takes a long long; the test expects -1 to show as sixteen f
    // digits.
    EXPECT_EQ(engine("%Lx", -1LL), "ffffffffffffffff");
    EXPECT_EQ(engine("[%.0Ld]", 0LL), "[]");
    // Flags, width and sign work on L values as on int: -42 zero-padded to eight characters is
    // -0000042, and %-6Lu pads 7 with five blanks.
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
    // The value stored is the buffer size less the characters written so far less two: 100 - 3 - 2
    // = 95.
    EXPECT_EQ(room, 95);
    // %hn and %ln store into a short and a long: after one character 100 - 1 - 2 = 97, after three
    // 95.
    EXPECT_EQ(zlSnprintf(buffer, sizeof buffer, "a%hnbc%ln", &shortRoom, &longRoom), 0);
    EXPECT_EQ(shortRoom, 97);
    EXPECT_EQ(longRoom, 95);
    // %n can be a numbered argument too; four characters written give 100 - 4 - 2 = 94.
    EXPECT_EQ(zlSnprintf(buffer, sizeof buffer, "%1$s%2$n", "abcd", &room), 0);
    EXPECT_EQ(room, 94);
}

TEST(ZlSprintf, TakesArgumentsByNumber)
{
    EXPECT_EQ(engine("%2$s %1$s", "a", "b"), "b a");
    EXPECT_EQ(engine("%1$s-%1$s", "x"), "x-x");
    // A numbered star: argument 1 gives the width 5 and argument 2 the value, so 42 is padded to
    // five.
    EXPECT_EQ(engine("[%2$*1$d]", 5, 42), "[   42]");
    EXPECT_EQ(engine("[%3$.*2$f|%1$c]", 'z', 2, 3.14159), "[3.14|z]");
    // Argument 2 is read as long long both times it is named, next to an int in argument 1.
    EXPECT_EQ(engine("%2$Ld %1$d %2$Lx", 7, -2LL), "-2 7 fffffffffffffffe");
    // Argument 1 is both width and value; its width of -3 is dropped as for a negative star,
    // leaving just -3.
    EXPECT_EQ(engine("%1$*1$d|", -3), "-3|");
    EXPECT_EQ(engine("%3$s%2$s%1$s", "c", "b", "a"), "abc");
}

// Carries the format through the void pointer that zlExcProtect hands to its callback, since a
// lambda converts to a plain function pointer only when it captures nothing.
struct FormatCall {
    const char *format;
};

TEST(ZlSprintf, RaisesForFaultyFormatsAndKeepsTheTextBefore)
{
    // Besides faults of any printf, C's conversions the format parser lacks.
    for (const char *format : {"%3$s %1$s", "%d %1$d", "ok %y", "%#s", "%F", "%a", "%A", "%hhd", "%lld", "%zd",
                               "%jd", "%td", "%Lf", "%.3c"}) {
        FormatCall call{format};
        zltest::ChainRef caught;
        // The test expects zlExcProtect to return false for every format, with error 1600 from the
        // zllib catalogue. Among them, %3$s %1$s leaves argument 2 unnamed, %d %1$d mixes plain
        // and numbered conversions, and %.3c gives a character a precision.
        ASSERT_FALSE(zlExcProtect(
            ZL_EXC_POSTCONDITION,
            [](void *arg) {
                char buffer[64];
                // Three ints are passed so that formats which read arguments still find some.
                zlSnprintf(buffer, sizeof buffer, static_cast<FormatCall *>(arg)->format, 1, 2, 3);
            },
            &call, &caught.chain))
            << format;
        EXPECT_EQ(zlErrNumber(caught.chain), 1600);
        EXPECT_STREQ(zlErrCatalogue(caught.chain), "zllib");
    }
    char buffer[64];
    zltest::ChainRef caught;
    // Out hands the caller's buffer to the captureless callback in the same way FormatCall hands
    // over the format.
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
    // What was formatted before the unknown conversion stays in the buffer, terminated, even
    // though the call raised.
    EXPECT_STREQ(buffer, "ok 5 ");
}

TEST(ZlSnprintfSize, CutsAResultThatDoesNotFitAndReportsTheSizeNeeded)
{
    char buffer[10];
    int needed = 0;
    // needed counts the whole result plus its terminator, 12 + 1 = 13, while the 10-byte buffer
    // keeps the first 9 characters and the call returns -1.
    EXPECT_EQ(zlSnprintfSize(buffer, sizeof buffer, &needed, "%s", "abcdefghijkl"), -1);
    EXPECT_STREQ(buffer, "abcdefghi");
    EXPECT_EQ(needed, 13);
    // Numbered arguments are counted the same way: 8 + 5 + 1 = 14, cut to abcdefgh1.
    EXPECT_EQ(zlSnprintfSize(buffer, sizeof buffer, &needed, "%2$s%1$d", 12345, "abcdefgh"), -1);
    EXPECT_STREQ(buffer, "abcdefgh1");
    EXPECT_EQ(needed, 14);
    // Nine characters plus the terminator fill the 10-byte buffer exactly, and that counts as
    // fitting.
    EXPECT_EQ(zlSnprintfSize(buffer, sizeof buffer, &needed, "%9d", 1), 0);
    EXPECT_STREQ(buffer, "        1");
    EXPECT_EQ(needed, 10);
}

TEST(ZlSnprintfSize, WritesOnlyTheTerminatorIntoABufferOfOne)
{
    char buffer[1] = {'x'};
    // A one-byte buffer holds only the terminator: an empty result fits and returns 0.
    EXPECT_EQ(zlSnprintf(buffer, 1, "%s", ""), 0);
    EXPECT_EQ(buffer[0], '\0');
    buffer[0] = 'x';
    // A one-character result is cut to nothing and returns -1, but the terminator is still
    // written.
    EXPECT_EQ(zlSnprintf(buffer, 1, "a"), -1);
    EXPECT_EQ(buffer[0], '\0');
}

TEST(ZlSnprintfSize, RefusesBadArgumentsAndLeavesTheSizeAlone)
{
    char buffer[8];
    int needed = 99;
    // A null buffer, a zero size and a null format each return -1 without storing into needed,
    // which keeps 99.
    EXPECT_EQ(zlSnprintfSize(nullptr, 8, &needed, "x"), -1);
    EXPECT_EQ(zlSnprintfSize(buffer, 0, &needed, "x"), -1);
    const char *noFormat = nullptr;
    EXPECT_EQ(zlSnprintfSize(buffer, 8, &needed, noFormat, 1), -1);
    EXPECT_EQ(needed, 99);
}

// Two numbers with at most a literal between them go to the runtime
// together: every pairing of the argument kinds, a percent sign in the
// literal, numbers next to texts, characters and numbers it renders alone,
// and every cut of the result come out as C gives them.
TEST(ZlSprintf, NeighbouringNumbersComeOutAsInC)
{
    EXPECT_LIKE_C("%d (%5.2f) [%-8s] %x", 42, 3.14159, "left", 255);
    EXPECT_LIKE_C("%d%d|%d, %hd|%d%%%ld|%i %f", -1, 2, 3, 70000, 4, LONG_MIN, 5, 0.5);
    EXPECT_LIKE_C("%hx %d|%hd%%%%%hd|%hd..%ld|%hu|%g", -1, 6, -2, 65535, 7, 8L, 9, 1e-5);
    EXPECT_LIKE_C("%ld:%d|%lx%lo|%ld %e", 10L, 11, 12L, 13L, 14L, 1.5);
    EXPECT_LIKE_C("%f,%d|%5.1f%%%ld|%e%E", 2.5, 15, -3.25, 16L, 1e300, -1e-300);
    EXPECT_LIKE_C("%d%c%d|%x%s%o|%d%*d|%d%.*f", 1, 'c', 2, 3, "s", 4, 5, 3, 6, 7, 2, 8.5);
    EXPECT_LIKE_C("%d %p %d", 1, (void *)0x10, 2);
    EXPECT_LIKE_C("%05d%-5x|%+.3d % i|%#o%#x", 1, 2, 3, 4, 5, 6);

    const char *format = "<%d; %8.3f>";
    char full[64];
    std::snprintf(full, sizeof full, format, -123, 4.5);
    // Each buffer size from 1 up to one past the full length is tried and held to what snprintf
    // writes at that size.
    for (int size = 1; size <= static_cast<int>(std::strlen(full)) + 1; ++size) {
        char buffer[64];
        char expected[64];
        int needed = 0;
        int result = zlSnprintfSize(buffer, size, &needed, format, -123, 4.5);
        std::snprintf(expected, static_cast<std::size_t>(size), format, -123, 4.5);
        EXPECT_STREQ(buffer, expected) << size;
        // needed stays the full length plus the terminator at every size, and 0 comes back only
        // once the size exceeds the length.
        EXPECT_EQ(needed, static_cast<int>(std::strlen(full)) + 1) << size;
        EXPECT_EQ(result, size > static_cast<int>(std::strlen(full)) ? 0 : -1) << size;
    }
}

// Widths and precisions past what the engine renders in one piece: the
// padding and the extra zeros come out as C gives them.
TEST(ZlSprintf, LongFieldsComeOutAsInC)
{
    char wide[4096];
    char runtimeWide[4096];
    struct Case {
        const char *format;
        double real;
        long long integer;
    } cases[] = {
        {"[%0300d]", 0, -42},          {"[%-300x]", 0, 255},        {"[%#0300x]", 0, 255},
        {"[%+.200d]", 0, 7},           {"[%#.150o]", 0, 8},          {"[%0300.5d]", 0, 3},
        {"[% 0300i]", 0, 12},          {"[%300.200X]", 0, 0xabc},    {"[%.0300d]", 0, 0},
        {"[%0300f]", -2.5, 0},         {"[%-300e]", 1e10, 0},        {"[%.1500f]", 0.1, 0},
        {"[%.1200e]", 1.0 / 3, 0},     {"[%#.1300g]", 2.0 / 3, 0},   {"[%.1300g]", 0.1, 0},
        {"[%#.1300G]", 1e-300, 0},     {"[%0300f]", INFINITY, 0},    {"[%.1500f]", -NAN, 0},
        {"[%1500.1400f]", 1e300, 0},
    };
    for (const Case &c : cases) {
        // The conversion letter chooses the argument type; integer rows pass their value as int to
        // match %d, %x, %o and %i.
        bool real = std::strpbrk(c.format, "eEfgG") != nullptr;
        if (real) {
            ASSERT_EQ(zlSnprintf(wide, sizeof wide, c.format, c.real), 0) << c.format;
            std::snprintf(runtimeWide, sizeof runtimeWide, c.format, c.real);
        } else {
            ASSERT_EQ(zlSnprintf(wide, sizeof wide, c.format, static_cast<int>(c.integer)), 0) << c.format;
            std::snprintf(runtimeWide, sizeof runtimeWide, c.format, static_cast<int>(c.integer));
        }
        EXPECT_STREQ(wide, runtimeWide) << c.format;
    }
    // The L conversions, which C has no match for, are checked against text built by hand: -5 in a
    // field of 100 is the sign, 98 zeros and the digit.
    EXPECT_EQ(engine("[%0100Ld]", -5LL), "[-" + std::string(98, '0') + "5]");
    // Precision 100 on ff gives 98 zeros before the two digits, and # puts 0x in front of them.
    EXPECT_EQ(engine("[%#.100Lx]", 255LL), "[0x" + std::string(98, '0') + "ff]");
    EXPECT_EQ(engine("[%-80Lu]", 9LL), "[9" + std::string(79, ' ') + "]");
}

// A format is taken apart once and kept by its address: a buffer that
// holds another format the next time is read anew, and a long format that
// is not kept formats all the same.
TEST(ZlSprintf, AFormatBufferReusedForAnotherFormatIsReadAnew)
{
    char format[16];
    std::strcpy(format, "%d|%s");
    EXPECT_EQ(engine(format, 5, "a"), "5|a");
    EXPECT_EQ(engine(format, 6, "b"), "6|b");
    // The new format sits at the same address as the old one, so the engine must notice the
    // changed text and not format with the earlier parse.
    std::strcpy(format, "%x");
    EXPECT_EQ(engine(format, 255), "ff");
    std::strcpy(format, "%2$s%1$s");
    EXPECT_EQ(engine(format, "a", "b"), "ba");
    // A format of 602 characters must still format, 600 dots and then 42.
    std::string longFormat = std::string(600, '.') + "%d";
    char buffer[700];
    ASSERT_EQ(zlSnprintf(buffer, sizeof buffer, longFormat.c_str(), 42), 0);
    EXPECT_EQ(std::string(buffer), std::string(600, '.') + "42");
}

TEST(ZlSnprintfSize, CountsPastIntMaxWithoutWritingOutsideTheBuffer)
{
    char area[48];
    std::memset(area, 'g', sizeof area);
    char *buffer = area + 16;
    int needed = 0;
    volatile int widest = INT_MAX; // not folded by the compiler's own format check
    // Each star width is INT_MAX, so the two fields together need more than INT_MAX characters.
    EXPECT_EQ(zlSnprintfSize(buffer, 16, &needed, "%*d%*d", widest, 1, widest, 2), -1);
    // The buffer sits between two 16-byte runs of g, so any write outside its 16 bytes would show
    // up in them.
    EXPECT_EQ(std::string(area, 16), std::string(16, 'g')) << "nothing before the buffer";
    EXPECT_EQ(std::string(area + 32, 16), std::string(16, 'g')) << "nothing behind it";
    // Only the first 15 blanks of the first field's padding reach the buffer before the
    // terminator.
    EXPECT_EQ(std::string(buffer), std::string(15, ' '));
    EXPECT_EQ(needed, INT_MAX) << "a size past INT_MAX reads as INT_MAX";
}

TEST(ZlSnprintfSize, NeedsNoMemoryForWhatItThrowsAway)
{
    char buffer[16];
    int needed = 0;
    // The heap in use is sampled here so the test can bound growth to less than 1 MiB while fields
    // of 100000000 characters are counted.
    size_t before = zltest::heapInUse();
    EXPECT_EQ(zlSnprintfSize(buffer, sizeof buffer, &needed, "%100000000d|%.100000000d|%-100000000s|%100000000Ld",
                             7, 7, "x", 7LL),
              -1);
    EXPECT_EQ(zlSnprintfSize(buffer, sizeof buffer, &needed, "%.100000000f|%100000000.2e|%.100000000Lx", 1.5,
                             2.0, 255LL),
              -1);
    EXPECT_LT(zltest::heapInUse(), before + (size_t{1} << 20));
    // needed holds the second call's count: 1.5 at precision 100000000 is "1." plus that many
    // digits, then a bar, the 100000000-wide %e field, a bar, 100000000 hex digits and the
    // terminator.
    EXPECT_EQ(needed, 100000002 + 1 + 100000000 + 1 + 100000000 + 1);
    // The 16-byte buffer keeps the first 15 characters of the second call's result.
    EXPECT_STREQ(buffer, "1.5000000000000");
}

TEST(ZlSprintf, NullAndUnfetchedStringsAreEmpty)
{
    const char *none = nullptr;
    // A null string stays empty under a precision too, and %-2s pads it to two blanks.
    EXPECT_EQ(engine("[%s|%.3s|%-2s]", none, none, none), "[||  ]");
    // The argument was taken as a character before it was named as a string.
    EXPECT_EQ(engine("%1$c%1$s", 'a'), "a");
}

TEST(ZlSprintfStatic, TakesItsPreviousResultAsAnArgument)
{
    const char *first = zlSprintfStatic("<%s>", "a");
    // The first result is passed back as both arguments, so it must still be readable while the
    // second result is built.
    const char *second = zlSprintfStatic("%s%s", first, first);
    EXPECT_STREQ(second, "<a><a>");
    // A null format gives a null result.
    EXPECT_EQ(zlSprintfStatic(nullptr), nullptr);
}

TEST(ZlSprintfStatic, GrowsForLongResults)
{
    std::string long_(3000, 'q');
    // An argument of 3000 characters, with text on both sides, must come back whole.
    EXPECT_EQ(std::string(zlSprintfStatic("[%1$s|%2$s]", long_.c_str(), "end")), "[" + long_ + "|end]");
}

// The same argument list serves two calls: the engine reads a copy.
const char *twiceFromOneList(std::string *first, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    *first = zlVsprintfStatic(format, args);
    // The second call is given the list that the first call already used, and the test expects the
    // same text from both.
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
    // The result is a zlString and is released with zlStrFree like other pooled strings.
    zlString text = zlSprintfDup("%s=%d", "n", 3);
    EXPECT_STREQ(text, "n=3");
    zlStrFree(text);
}

} // namespace
