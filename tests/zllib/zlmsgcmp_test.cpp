// The message compiler: what it reports for each kind of line, argument
// tables, and the version lines of message sources.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "zllib/zldufsb.h"
#include "zllib/zlmsgcmp.h"
#include "zllib/zlstr.h"
#include "zltest.h"

namespace {

// One call of the compile callback: its status, source line and message number. The defaulted
// equality lets EXPECT_EQ compare whole vectors of reports.
struct Report {
    int status, line, number;
    bool operator==(const Report &) const = default;
};

// Prints a report as "{status, line L, #N}", so a failed comparison shows readable values.
std::ostream &operator<<(std::ostream &out, const Report &r)
{
    return out << "{" << r.status << ", line " << r.line << ", #" << r.number << "}";
}

// The value zlMsgCompile returned, with every report in the order the callback received it.
struct Compiled {
    int result;
    std::vector<Report> reports;
};

// Compiles the source; the callback answers stop (non-zero) or skip (0).
Compiled compile(const std::string &source, int answer = 0)
{
    FILE *in = std::tmpfile();
    std::fputs(source.c_str(), in);
    std::string path = zltest::scratchDir() + "/compiled.zmb";
    zlDufsB *out = zlDufsBFopen(path.c_str(), "w");
    // The callback gets only one void pointer, so this object carries both the reports being
    // collected and the fixed answer to return.
    struct Context {
        Compiled compiled;
        int answer;
    } context{{0, {}}, answer};
    // The lambda captures nothing, so it converts to a plain function pointer. It records each
    // report and returns the same answer every time, which lets a case either stop at the first
    // fault or go on.
    context.compiled.result = zlMsgCompile(
        in, out,
        [](int status, int line, int number, const char *, void *arg) {
            auto *c = static_cast<Context *>(arg);
            c->compiled.reports.push_back({status, line, number});
            return c->answer;
        },
        &context);
    zlDufsBFclose(out);
    std::fclose(in);
    return context.compiled;
}

std::string define(int number, const std::string &text)
{
    return "#define M" + std::to_string(number < 0 ? -number : number) + " " + std::to_string(number) +
           " /* \"" + text + "\" */\n";
}

// The table shows status 1 for a line holding no message, 0 for a compiled message and a negative
// code for a fault. When the callback answers non-zero, the compile returns that fault's code;
// when it answers 0, the compile returns 0 even after faults. Report lines count source lines, so
// a continued line or a comment spanning lines moves the next report on, as the "after" lines
// show.
TEST(ZlMsgCompile, ReportsEveryKindOfLine)
{
    struct Case {
        const char *what;
        std::string source;
        int answer;
        int result;
        std::vector<Report> reports;
    } cases[] = {
        {"comments only", "/* a */\n\nplain\n", 0, 0, {{1, 1, 0}, {1, 2, 0}, {1, 3, 0}}},
        {"a message", define(3, "[E]x %d"), 0, 0, {{0, 1, 3}}},
        {"no prefix compiles", define(3, "plain"), 0, 0, {{0, 1, 3}}},
        {"one position, two classes", define(4, "[E]%1$s %1$d"), 1, -4, {{-4, 1, 4}}},
        {"positional and sequential mixed", define(4, "[E]%1$s %d"), 0, 0, {{-4, 1, 4}}},
        {"a gap", define(5, "[E]%2$s"), 1, -7, {{-7, 1, 5}}},
        {"unknown severity", define(6, "[Q]odd"), 0, 0, {{-9, 1, 6}}},
        {"unclosed literal", "#define M 7 /* \"open */\n", 1, -1, {{-1, 1, 7}}},
        {"unclosed comment", "#define M 8 /* \"[E]text\"\nmore\n", 1, -5, {{-5, 1, 8}}},
        {"bad version", define(0, "5.0"), 1, -6, {{-6, 1, 0}}},
        {"continued line", "#define M \\\n9 /* \"[E]x\" */\nafter\n", 0, 0, {{0, 1, 9}, {1, 3, 0}}},
        {"comment closing on the third line", "#define M 10 /* \"[E]x\"\n  still\n  */\nafter\n", 0, 0,
         {{0, 1, 10}, {1, 4, 0}}},
        {"duplicates, going on", define(11, "[E]a") + define(11, "[E]b"), 0, 0,
         {{0, 1, 11}, {0, 2, 11}, {-8, 2, 11}}},
        {"duplicates, stopping", define(11, "[E]a") + define(11, "[E]b"), 1, -8,
         {{0, 1, 11}, {0, 2, 11}, {-8, 2, 11}}},
    };
    // A repeated number is reported twice on its second line, first as compiled (0) and then as
    // -8, whatever the callback answers.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Compiled compiled = compile(c.source, c.answer);
        EXPECT_EQ(compiled.result, c.result);
        EXPECT_EQ(compiled.reports, c.reports);
    }
    // With null streams the compile returns -2 and reports it once, with line and number 0, even
    // though the callback answers 0.
    std::vector<Report> reports;
    EXPECT_EQ(zlMsgCompile(nullptr, nullptr,
                           [](int status, int line, int number, const char *, void *arg) {
                               static_cast<std::vector<Report> *>(arg)->push_back({status, line, number});
                               return 0;
                           },
                           &reports),
              -2);
    EXPECT_EQ(reports, (std::vector<Report>{{-2, 0, 0}}));
}

// The first table entry is the count of positions, 0 when the message takes no arguments. One
// entry per position follows in position order, so "%2$s %1$hd" lists position 1's entry first.
TEST(ZlMsgCompile, ArgumentTablesNameEveryPosition)
{
    struct Case {
        const char *text;
        std::vector<uint16_t> table;
    } cases[] = {
        {"[E]none", {0}},
        {"[E]%*d", {2, 1, 1 | 0x4000}},
        {"[E]%s %ld %c %f %p %Ld", {6, 7, 3, 6, 4, 8, 9}},
        {"[E]%2$s %1$hd", {2, 2, 7}},
        {"[E]%3$.*1$s %2$d", {3, 1, 1, 7 | 0x8000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::string path = zltest::compileCatalogue("tables", define(1, c.text));
        FILE *in = std::fopen(path.c_str(), "rb");
        std::string bytes;
        for (int ch; (ch = std::fgetc(in)) != EOF;)
            bytes.push_back(static_cast<char>(ch));
        std::fclose(in);
        // The table starts after a fixed 2 + 60 bytes, the message text and its terminating byte.
        // For "[E]none", which is 7 characters, that is 2 + 60 + 7 + 1 = 70.
        size_t table = 2 + 60 + std::string(c.text).size() + 1;
        // Checked first so that the copy below never reads past what the file held.
        ASSERT_GE(bytes.size(), table + 2 * c.table.size());
        std::vector<uint16_t> written(c.table.size());
        // The raw bytes are copied into 16-bit values, so the entries are compared in the host's
        // byte order.
        std::memcpy(written.data(), bytes.data() + table, 2 * c.table.size());
        EXPECT_EQ(written, c.table);
    }
}

TEST(ZlMsgVersion, LinesAreParsedAndRewritten)
{
    // The prefix goes before "_M_VERSION", the macro value stays 0, and the three parts are
    // written quoted inside a comment.
    EXPECT_STREQ(zlMsgNewVersionLine("ZLLIB", 5, 0, 1), "#define ZLLIB_M_VERSION 0 /* \"5.0.1\" */\n");
    // The macro name is kept and the parts are replaced. A negative minor comes out as 0 and a
    // patch of 123456 as 99999.
    EXPECT_STREQ(zlMsgVersionLine("#define X_M_VERSION 0 /* \"1.2.3\" */\n", 4, -1, 123456),
                 "#define X_M_VERSION 0 /* \"4.0.99999\" */\n");
    struct Case {
        const char *text;
        int major, minor, patch;
    } cases[] = {
        {"#define X_M_VERSION 0 /* \"5.10.2\" */", 5, 10, 2},
        {"5.0.3", 5, 0, 3},
        {"\"7.8.9\"", 7, 8, 9},
        {"5.0", -1, -1, -1},
        {"", -1, -1, -1},
    };
    // The three parts are found in a full line, in bare text or in quoted text. With two parts or
    // none, all three come back as -1.
    for (const Case &c : cases) {
        int major, minor, patch;
        zlMsgParseVersion(c.text, &major, &minor, &patch);
        EXPECT_EQ(major, c.major) << c.text;
        EXPECT_EQ(minor, c.minor) << c.text;
        EXPECT_EQ(patch, c.patch) << c.text;
    }
    // A backslash-newline splits the line. Reading joins the two halves, returns them without the
    // newline and stops before "next".
    FILE *in = std::tmpfile();
    std::fputs("#define Y_M_VERSION 0 /* \\\n\"2.3.4\" */\nnext\n", in);
    std::rewind(in);
    int major, minor, patch;
    EXPECT_STREQ(zlMsgReadVersionLine(in, &major, &minor, &patch), "#define Y_M_VERSION 0 /* \"2.3.4\" */");
    // Checks all three parts in one value: 2, 3 and 4 give 200 + 30 + 4 = 234.
    EXPECT_EQ(major * 100 + minor * 10 + patch, 234);
    std::fclose(in);
}

// A closed double-quoted literal returns just past its closing quote, at offset 6 here, and an
// unclosed one returns NULL after writing what it read. \101 is decoded as 'A', and \400 comes out
// as \40 (a space) followed by a literal '0'.
TEST(ZlStrUnescape, ReadsLiterals)
{
    struct Case {
        const char *source;
        int delimiter, quote;
        const char *written;
        int rest; // offset of the result, -1 for NULL
    } cases[] = {
        {"\"a\\tb\" rest", 0, 0, "a\tb", 6},
        {"\"abc", 0, 0, "abc", -1},
        {"x\\101y", 0, 0, "xAy", 6},
        {"\\400", 0, 0, "\x20" "0", 4},
        {"a\\\nb", 0, 0, "ab", 4},
        {"\\\"q\\\\", 0, 0, "\"q\\", 5},
        {"key=val=ue", '=', 0, "val", 8},
        {"ab|cd", 0, '|', "ab", 3},
    };
    // With '=' as the delimiter, the text before the first '=' is passed over and reading ends
    // just after the next '=', giving "val" at offset 8. With '|' as the quote character, the bar
    // ends the text and is consumed.
    for (const Case &c : cases) {
        char out[32];
        const char *end = zlStrUnescape(c.source, out, sizeof out, c.delimiter, c.quote);
        EXPECT_STREQ(out, c.written) << c.source;
        EXPECT_EQ(end == nullptr ? -1 : static_cast<int>(end - c.source), c.rest) << c.source;
    }
    // A three-byte buffer holds two characters and the terminator, and the returned pointer marks
    // where reading stopped.
    const char *source = "abcdef";
    char small[3];
    EXPECT_EQ(zlStrUnescape(source, small, sizeof small, 0, 0), source + 2) << "stops where the buffer is full";
    EXPECT_STREQ(small, "ab");
}

} // namespace
