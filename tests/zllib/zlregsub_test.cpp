// Substitution of a match into a template, and copies of single entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "zllib/zlexc.h"
#include "zllib/zlmem.h"
#include "zllib/zlregexp.h"
#include "zllib/zlstring.h"
#include "zltest.h"

namespace {

// The match of (a)(b) in xaby, and a program to pass along with it.
class ZlRegsubTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Matching (a)(b) against "xaby" sets entry 0 to offsets 1-3, entry 1 to 1-2 and entry 2
        // to 2-3; no group of the pattern is left unset, so entries 3 and up take no part.
        program_ = zlRegexpCompile("(a)(b)");
        ASSERT_EQ(zlRegexpExec(program_, &record_, subject_), 1);
    }
    void TearDown() override { zlMemFree(program_); }

    // The buffer is one byte longer than the size handed over and starts as '#', so the returned
    // text is whatever the call wrote up to its first NUL. The int written through result is 1
    // when the text fitted and -1 when it was cut short.
    std::string replace(const char *templ, size_t size, int *result = nullptr)
    {
        std::string destination(size + 1, '#');
        int fitted = zlRegexpReplace(program_, &record_, templ, destination.data(), size);
        if (result != nullptr)
            *result = fitted;
        return destination.substr(0, destination.find('\0'));
    }

    // record_ holds pointers into this literal, so it must outlive every use of the record.
    const char *subject_ = "xaby";
    zlRegexpT *program_ = nullptr;
    zlRegexpMatch record_;
};

TEST_F(ZlRegsubTest, TemplateTable)
{
    struct Case {
        const char *templ;
        const char *result;
    } cases[] = {
        {"", ""},
        {"[\\2\\1&]", "[baab]"},
        {"\\0-&", "ab-ab"},
        {"a\\&b\\\\c", "a&b\\c"},
        {"ab\\", "ab\\"},      // a trailing backslash is written unchanged
        {"\\x\\", "\\x\\"},     // so is one before any other character
        {"\\\\1", "\\1"},       // an escaped backslash does not start an entry
        {"<\\3\\9>", "<>"},     // entries not set write nothing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.templ);
        int fitted = 0;
        EXPECT_EQ(replace(c.templ, 64, &fitted), c.result);
        EXPECT_EQ(fitted, 1);
    }
}

TEST_F(ZlRegsubTest, DestinationSizeBoundsTheResult)
{
    struct Case {
        size_t size;
        const char *result;
        int fitted;
    } cases[] = {
        {7, "[baab]", 1},
        {6, "[baab", -1},
        {4, "[ba", -1},
        {1, "", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        int fitted = 0;
        EXPECT_EQ(replace("[\\2\\1&]", c.size, &fitted), c.result);
        EXPECT_EQ(fitted, c.fitted);
    }
    // With size 0 not even the terminator is written, yet the result is still -1.
    char untouched = '#';
    EXPECT_EQ(zlRegexpReplace(program_, &record_, "x", &untouched, 0), -1);
    EXPECT_EQ(untouched, '#');
}

struct ReplaceCall {
    const zlRegexpT *program;
    const zlRegexpMatch *record;
    const char *templ;
    char *destination;
};

void replaceBody(void *arg)
{
    ReplaceCall *call = static_cast<ReplaceCall *>(arg);
    zlRegexpReplace(call->program, call->record, call->templ, call->destination, 16);
}

// call is a copy whose address is passed to raisedBy, which runs replaceBody with a fixed size of
// 16 and reports any raised error as "catalogue: text".
std::string replaceError(ReplaceCall call)
{
    std::optional<zltest::Raised> raised = zltest::raisedBy(ZL_EXC_POSTCONDITION, replaceBody, &call);
    return raised ? raised->catalogue + ": " + raised->text : "no error";
}

TEST_F(ZlRegsubTest, Errors)
{
    char destination[16];
    EXPECT_EQ(replaceError({nullptr, &record_, "&", destination}), "zlRegexp: NULL parm to zlRegexpReplace");
    EXPECT_EQ(replaceError({program_, &record_, nullptr, destination}), "zlRegexp: NULL parm to zlRegexpReplace");
    EXPECT_EQ(replaceError({program_, &record_, "&", nullptr}), "zlRegexp: NULL parm to zlRegexpReplace");

    zlRegexpT *damaged = zlRegexpCompile("a");
    // Zeroing the program's first byte is enough for zlRegexpReplace to reject it before it reads
    // the template.
    damaged->program[0] = 0;
    EXPECT_EQ(replaceError({damaged, &record_, "&", destination}),
              "zlRegexp: damaged regexp fed to zlRegexpReplace");
    zlMemFree(damaged);

    // Entry 1 spans five bytes of text, with a NUL at offset 2, so copying it through \1 is
    // refused. The template & uses entry 0, which the zeroed record leaves unset, so nothing is
    // read and no error is raised.
    const char text[] = "ab\0cd";
    zlRegexpMatch broken = {};
    broken.start[1] = text;
    broken.end[1] = text + 5;
    EXPECT_EQ(replaceError({program_, &broken, "\\1", destination}), "zlRegexp: damaged match string");
    EXPECT_EQ(replaceError({program_, &broken, "&", destination}), "no error");
}

TEST(ZlRegexpGroupTest, CopyAndDuplicate)
{
    const char *subject = "key=hello;";
    zlRegexpT *program = zlRegexpCompile("([a-z]*)=([a-z]*)(x)?");
    zlRegexpMatch record;
    int matched = zlRegexpExec(program, &record, subject);
    // Freeing the program right after matching is allowed because the record only points into
    // subject.
    zlMemFree(program);
    ASSERT_EQ(matched, 1);

    struct Case {
        int entry;
        int size;
        const char *text;
        int result;
    } cases[] = {
        {2, 4, "hel", -1},
        {2, 5, "hell", -1},
        {2, 6, "hello", 1},
        {0, 64, "key=hello", 1},
        {3, 8, "", 0},  // not set
        {10, 8, "", 0}, // no such entry
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << "/" << c.size);
        char buffer[64];
        std::fill(buffer, buffer + sizeof buffer, '#');
        EXPECT_EQ(zlRegexpGroupCopy(&record, c.entry, buffer, c.size), c.result);
        EXPECT_STREQ(buffer, c.text);
    }

    // zlRegexpGroupDup returns a new string that zlStrFree releases, or nullptr when the entry is
    // unset.
    zlString hello = zlRegexpGroupDup(&record, 2);
    EXPECT_STREQ(hello, "hello");
    zlStrFree(hello);
    EXPECT_EQ(zlRegexpGroupDup(&record, 3), nullptr);

    // An entry that matched the empty string counts as empty.
    program = zlRegexpCompile("([a-z]*)=([a-z]*)");
    matched = zlRegexpExec(program, &record, "=x");
    zlMemFree(program);
    ASSERT_EQ(matched, 1);
    // Against "=x", group 1 matches the empty string at offset 0, so zlRegexpGroupDup gives
    // nullptr and zlRegexpGroupCopy returns 0, the same as for an unset entry.
    EXPECT_EQ(zlRegexpGroupDup(&record, 1), nullptr);
    char buffer[4] = "###";
    EXPECT_EQ(zlRegexpGroupCopy(&record, 1, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

} // namespace
