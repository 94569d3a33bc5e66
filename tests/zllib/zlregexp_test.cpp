// The regular-expression dialect, pinned by tables of patterns, subjects
// and the spans the matcher reports, and the compiler's node program.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "zllib/zlexc.h"
#include "zllib/zlmem.h"
#include "zllib/zlregexp.h"
#include "zltest.h"

namespace {

// Owns a compiled program.
struct Program {
    zlRegexpT *program = nullptr;
    explicit Program(const char *pattern) : program(zlRegexpCompile(pattern)) {}
    ~Program() { zlMemFree(program); }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;
};

// The entries that took part, as "entry:start-end" offsets into the subject.
std::string spans(const zlRegexpMatch &record, const char *subject)
{
    std::ostringstream out;
    for (int i = 0; i < ZL_REGEXP_GROUPS; ++i) {
        if (record.start[i] == nullptr || record.end[i] == nullptr)
            continue;
        out << (out.tellp() > 0 ? " " : "") << i << ":" << record.start[i] - subject << "-"
            << record.end[i] - subject;
    }
    return out.str();
}

// The spans of the match, or "no match".
std::string matchOf(const char *pattern, const char *subject)
{
    Program compiled(pattern);
    zlRegexpMatch record;
    if (!zlRegexpExec(compiled.program, &record, subject))
        return "no match";
    return spans(record, subject);
}

struct MatchCase {
    const char *pattern;
    const char *subject;
    const char *spans;
};

void expectMatches(std::initializer_list<MatchCase> cases)
{
    for (const MatchCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " subject " << c.subject);
        EXPECT_EQ(matchOf(c.pattern, c.subject), c.spans);
    }
}

TEST(ZlRegexpTest, DialectTable)
{
    expectMatches({
        // The empty pattern matches at the start.
        {"", "abc", "0:0-0"},
        {"", "", "0:0-0"},
        // The first alternative that leads to a match wins, not the longest.
        {"a|ab", "ab", "0:0-1"},
        {"(a|ab)(c|bcd)", "abcd", "0:0-4 1:0-1 2:1-4"},
        {"(ab|a)c", "ac", "0:0-2 1:0-1"},
        // Leftmost match; an alternative's group that took no part is unset.
        {"a|b(c)", "xa", "0:1-2"},
        {"x|a|b", "cba", "0:1-2"},
        // A quantifier where an atom is expected is any one character.
        {"*.c", "xyzc", "0:1-4"},
        {"*.c", "a.c", "0:0-3"},
        {"**", "abc", "0:0-3"},
        {"(*)", "xyz", "0:0-1 1:0-1"},
        {"a|+", "b", "0:0-1"},
        {"?b", "ab", "0:0-2"},
        // A backslash makes any character literal; no escape means more.
        {"\\d+", "12dd", "0:2-4"},
        {"a\\nb", "anb", "0:0-3"},
        {"\\.", "a.b", "0:1-2"},
        {"\\*\\(", "x*(", "0:1-3"},
        // No counted repeats: braces are literal.
        {"a{2}", "aa", "no match"},
        {"a{2}", "xa{2}", "0:1-5"},
        // A quantifier after a run of literals repeats only its last character.
        {"abc*", "abccc", "0:0-5"},
        {"abc*", "ab", "0:0-2"},
        {"abc+", "abab abc", "0:5-8"},
        {"abc?d", "abd", "0:0-3"},
        // ^ and $ stand for the subject's ends wherever they appear.
        {"^(x)", "ax", "no match"},
        {"a|^b", "cb", "no match"},
        {"a|^b", "bc", "0:0-1"},
        {"a^b", "ab", "no match"},
        {"a$", "aba", "0:2-3"},
        {"a$|b", "ab", "0:1-2"},
        {"^$", "", "0:0-0"},
        // Greedy repeats back off as far as the rest needs.
        {"a.*b", "axbyb", "0:0-5"},
        {"x*", "aaa", "0:0-0"},
        {"a+", "baaa", "0:1-4"},
        {"(a*)(a)", "aaa", "0:0-3 1:0-2 2:2-3"},
        {"(a*)?", "b", "0:0-0 1:0-0"},
        {"a(b)?c", "ac", "0:0-2"},
        {"a(bc)+d", "abcbcd", "0:0-6 1:3-5"},
        // A group inside a loop reports its last pass.
        {"(ab)*c", "ababc", "0:0-5 1:2-4"},
        {"(a|b)+", "abba", "0:0-4 1:3-4"},
        // Groups are numbered by their opening parentheses.
        {"((a)(b))", "ab", "0:0-2 1:0-2 2:0-1 3:1-2"},
        {"^([0-9]+)\\.([0-9]+)\\.([0-9]+)$", "5.0.12", "0:0-6 1:0-1 2:2-3 3:4-6"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)", "abcdefghi",
         "0:0-9 1:0-1 2:1-2 3:2-3 4:3-4 5:4-5 6:5-6 7:6-7 8:7-8 9:8-9"},
        // Classes: a leading ] or - is literal, so is a - before ], and a
        // backslash; a range may end one below its start (the start alone).
        {"[]a]+", "x]a]y", "0:1-4"},
        {"[a-]+", "b-a-", "0:1-4"},
        {"[^a-c]+", "abcdef", "0:3-6"},
        {"[\\]", "a\\b", "0:1-2"},
        {"[b-a]", "ab", "0:1-2"},
        {"[a-c-e]+", "xbde", "0:1-4"},
        {"[^]x]", "]xy", "0:2-3"},
        {"[\x80-\xff]", "a\xe9", "0:1-2"},
        // The end of the subject never matches a class or ".".
        {"a[^b]", "a", "no match"},
        {"a.", "a", "no match"},
        // Search hints: a leading literal, an anchor, a required literal.
        {"b+c", "abbc", "0:1-4"},
        {"^ab", "xab", "no match"},
        {"a*xyz", "aaxyz", "0:0-5"},
        {"a*xyz", "aaxy", "no match"},
        {"x?abc", "zabc", "0:1-4"},
    });
}

struct CompileCall {
    const char *pattern;
};

void compileAndFree(void *arg)
{
    zlMemFree(zlRegexpCompile(static_cast<CompileCall *>(arg)->pattern));
}

std::optional<zltest::Raised> compileError(const char *pattern)
{
    CompileCall call = {pattern};
    return zltest::raisedBy(ZL_EXC_POSTCONDITION, compileAndFree, &call);
}

TEST(ZlRegexpTest, CompileErrors)
{
    const std::string tooBig(32756, 'a');
    const std::string largest(32755, 'a');
    struct Case {
        const char *pattern;
        const char *error; // nullptr: compiles
    } cases[] = {
        {nullptr, "NULL argument"},
        {"a**", "nested *?+"},
        {"a*?", "nested *?+"},
        {"***", "nested *?+"},
        {"(a*)*", "*+ operand could be empty"},
        {"(a|)+", "*+ operand could be empty"},
        {"()*", "*+ operand could be empty"},
        {"^*", "*+ operand could be empty"},
        {"(a*)?", nullptr},
        {"^?", nullptr},
        {"[z-a]", "invalid [] range"},
        {"[c-a]", "invalid [] range"},
        {"[abc", "unmatched []"},
        {"[]", "unmatched []"},
        {"[a-", "unmatched []"},
        {"(ab", "unmatched ()"},
        {"ab)", "unmatched ()"},
        {"(a))", "unmatched ()"},
        {"ab\\", "trailing \\"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)", nullptr},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", "too many ()"},
        {"((((((((((a))))))))))", "too many ()"},
        // Magic byte, BRANCH, EXACTLY with its NUL, END: 11 bytes and the text.
        {largest.c_str(), nullptr},
        {tooBig.c_str(), "regexp too big"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern ? std::string(c.pattern).substr(0, 40) : "(null)");
        std::optional<zltest::Raised> raised = compileError(c.pattern);
        if (c.error == nullptr) {
            EXPECT_FALSE(raised.has_value()) << raised->text;
            continue;
        }
        ASSERT_TRUE(raised.has_value());
        EXPECT_EQ(raised->text, c.error);
        EXPECT_EQ(raised->catalogue, "zlRegexp");
        EXPECT_EQ(raised->severity, ZL_SEV_ERROR);
    }
}

std::vector<int> programBytes(const zlRegexpT *program, size_t from, size_t count)
{
    return std::vector<int>(program->program + from, program->program + from + count);
}

TEST(ZlRegexpTest, ProgramLayout)
{
    // Branches chained through their BRANCH nodes, each ending at END.
    Program alternatives("a|b");
    EXPECT_EQ(programBytes(alternatives.program, 0, 20),
              (std::vector<int>{0x9C, ZL_RE_BRANCH, 0, 8, ZL_RE_EXACTLY, 0, 13, 'a', 0,
                                ZL_RE_BRANCH, 0, 8, ZL_RE_EXACTLY, 0, 5, 'b', 0, ZL_RE_END, 0, 0}));

    // Offsets are stored high byte first.
    const std::string longBranch = std::string(300, 'x') + "|b";
    Program wide(longBranch.c_str());
    EXPECT_EQ(programBytes(wide.program, 1, 3), (std::vector<int>{ZL_RE_BRANCH, 0x01, 0x33}));

    // x* on a group: BRANCH(OPEN 1, the group's branch, CLOSE 1, BACK to
    // the BRANCH) or BRANCH(NOTHING); BACK counts backward.
    Program loop("(a)*");
    EXPECT_EQ(programBytes(loop.program, 4, 29),
              (std::vector<int>{ZL_RE_BRANCH, 0, 20, ZL_RE_OPEN + 1, 0, 3, ZL_RE_BRANCH, 0, 8,
                                ZL_RE_EXACTLY, 0, 5, 'a', 0, ZL_RE_CLOSE + 1, 0, 3, ZL_RE_BACK, 0, 17,
                                ZL_RE_BRANCH, 0, 3, ZL_RE_NOTHING, 0, 3, ZL_RE_END, 0, 0}));

    // A repeat of one character is a STAR node in front of it.
    Program star("a*");
    EXPECT_EQ(programBytes(star.program, 4, 10),
              (std::vector<int>{ZL_RE_STAR, 0, 8, ZL_RE_EXACTLY, 0, 0, 'a', 0, ZL_RE_END, 0}));
}

TEST(ZlRegexpTest, SearchHints)
{
    struct Case {
        const char *pattern;
        char firstChar;
        int anchored;
        const char *required; // nullptr: none
    } cases[] = {
        {"abc", 'a', 0, nullptr},
        {"^ab", 0, 1, nullptr},
        {"x*abc", 0, 0, "abc"},
        {"a*bc(d)ef", 0, 0, "ef"},  // equal lengths: the later literal
        {"a?bc(cdef)g", 0, 0, "bc"}, // literals inside groups are not on the chain
        {"a|b", 0, 0, nullptr},
        {"(a)b", 0, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        Program compiled(c.pattern);
        EXPECT_EQ(compiled.program->firstChar, c.firstChar);
        EXPECT_EQ(compiled.program->anchored, c.anchored);
        if (c.required == nullptr) {
            EXPECT_EQ(compiled.program->required, nullptr);
            EXPECT_EQ(compiled.program->requiredLength, 0);
        } else {
            ASSERT_NE(compiled.program->required, nullptr);
            EXPECT_EQ(std::string(compiled.program->required, compiled.program->requiredLength), c.required);
        }
    }
}

struct ExecCall {
    const zlRegexpT *program;
    zlRegexpMatch *record;
    const char *subject;
};

void exec(void *arg)
{
    ExecCall *call = static_cast<ExecCall *>(arg);
    zlRegexpExec(call->program, call->record, call->subject);
}

std::string execError(const zlRegexpT *program, zlRegexpMatch *record, const char *subject)
{
    ExecCall call = {program, record, subject};
    std::optional<zltest::Raised> raised = zltest::raisedBy(ZL_EXC_POSTCONDITION, exec, &call);
    return raised ? raised->catalogue + ": " + raised->text : "no error";
}

TEST(ZlRegexpTest, MatchErrors)
{
    zlRegexpMatch record;
    Program good("ab");
    EXPECT_EQ(execError(nullptr, &record, "ab"), "zlRegexp: NULL parameter");
    EXPECT_EQ(execError(good.program, &record, nullptr), "zlRegexp: NULL parameter");
    EXPECT_EQ(execError(good.program, nullptr, "ab"), "zlRegexp: NULL parameter");

    Program damaged("ab");
    damaged.program->program[0] = 0;
    EXPECT_EQ(execError(damaged.program, &record, "ab"), "zlRegexp: corrupted program");

    // Node at 4 is EXACTLY "ab": an unknown opcode, then a chain cut short.
    Program unknown("ab");
    unknown.program->program[4] = 99;
    EXPECT_EQ(execError(unknown.program, &record, "ab"), "zlRegexp: memory corruption");
    Program cut("ab");
    cut.program->program[5] = cut.program->program[6] = 0;
    EXPECT_EQ(execError(cut.program, &record, "ab"), "zlRegexp: corrupted pointers");
}

// Attempts are made only where a match can begin; what is found stays the
// leftmost match of the first alternative that leads to one.
TEST(ZlRegexpTest, MatchesBeginWhereTheyCan)
{
    expectMatches({
        {"(foo|bar)baz", "xxbarfoobaz", "0:5-11 1:5-8"},
        {"(foo|bar)baz", "foobar", "no match"},
        {"$", "abc", "0:3-3"},
        {"a?$", "xyz", "0:3-3"},
        {"b*$", "abb", "0:1-3"},
        {"[0-9]*x", "ab12x", "0:2-5"},
        {"(^a|b)c", "abc", "0:1-3 1:1-2"},
        {"(^a|b)c", "acx", "0:0-2 1:0-1"},
        {"(x|y)?z", "aaz", "0:2-3"},
        {"[^a]b", "aab", "no match"},
        {"[^a]b", "acb", "0:1-3"},
        {".+", "", "no match"},
        {"(a|)b", "cb", "0:1-2 1:1-1"},
        {"x*(y|$)", "ab", "0:2-2 1:2-2"},
    });
}

// Every pass through a loop is a step back for the backtracking matcher:
// a long subject must not use the stack up.
TEST(ZlRegexpTest, LongSubjectsMatchWithoutExhaustingTheStack)
{
    std::string pairs;
    for (int i = 0; i < 60000; ++i)
        pairs += "ab";
    EXPECT_EQ(matchOf("(ab)*$", pairs.c_str()), "0:0-120000 1:119998-120000");
    EXPECT_EQ(matchOf("^(a|b)+c", (pairs + "c").c_str()), "0:0-120001 1:119999-120000");
    EXPECT_EQ(matchOf("(ab)*x", (pairs + "x").c_str()), "0:0-120001 1:119998-120000");
    EXPECT_EQ(matchOf("^(ab|a)*$", (pairs + "a").c_str()), "0:0-120001 1:120000-120001");
}

// Nested repeats over a subject they nearly match: plain backtracking
// would try every way to split the run of a's (exponential in its length);
// the search ends, and finds the same match and groups, all the same.
TEST(ZlRegexpTest, NestedRepeatsEndWithTheMatchBacktrackingFinds)
{
    const std::string run(60, 'a');
    expectMatches({
        {"(a|a|a|aa)*z", run.c_str(), "no match"},
        {"^(a+|b)+z", (run + "b").c_str(), "no match"},
        // The first branch fails after every split; the second matches and
        // the first's groups stay unset.
        {"^(a|aa)*(c)|^(a*)b", (run + "b").c_str(), "0:0-61 3:0-60"},
        {"(a|a|aa)*(a)b", (run + "b").c_str(), "0:0-61 1:58-59 2:59-60"},
    });
}

TEST(ZlRegexpTest, ProgramIsReusable)
{
    Program compiled("([a-z]+)=([0-9]*)");
    zlRegexpMatch record;
    const char *first = "x key=12";
    const char *second = "name=";
    ASSERT_EQ(zlRegexpExec(compiled.program, &record, first), 1);
    EXPECT_EQ(spans(record, first), "0:2-8 1:2-5 2:6-8");
    ASSERT_EQ(zlRegexpExec(compiled.program, &record, second), 1);
    EXPECT_EQ(spans(record, second), "0:0-5 1:0-4 2:5-5");
    EXPECT_EQ(zlRegexpExec(compiled.program, &record, "=12"), 0);
}

} // namespace
