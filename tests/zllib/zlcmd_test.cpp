// Command-line scanning: preference options, the help listing, generic
// option words, removing arguments, and the escape reader and writer.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "zllib/zlcmd.h"
#include "zllib/zlexc.h"
#include "zllib/zlpref.h"
#include "zllib/zlstr.h"
#include "zllib/zlstring.h"
#include "zltest.h"

namespace {

// An argument list the routines may reorder.
class Args {
public:
    // The words are copied into owned strings, so the routines may reorder and rewrite argv
    // without touching the literals.
    Args(std::initializer_list<const char *> words)
    {
        for (const char *word : words)
            storage_.emplace_back(word);
        for (std::string &word : storage_)
            argv_.push_back(word.data());
        argv_.push_back(nullptr);
        // argc counts only the words; the trailing nullptr sits one past them, as in a real argv.
        argc_ = static_cast<int>(storage_.size());
    }
    int *argc() { return &argc_; }
    char **argv() { return argv_.data(); }
    std::string remaining() const
    {
        // Joins the first argc_ entries, which are what the routines left in front after consuming
        // arguments.
        std::string text;
        for (int i = 0; i < argc_; ++i)
            text += std::string(i ? " " : "") + argv_[i];
        return text;
    }

private:
    std::vector<std::string> storage_;
    std::vector<char *> argv_;
    int argc_;
};

class ZlCmd : public ::testing::Test {
protected:
    // Each test starts from a reset default database, with "sim" holding steps (10) and trace
    // (off).
    void SetUp() override
    {
        zlPrefDefaultDBReset();
        sim = zlPrefDBOpen("sim");
        zlPrefAddEntry(sim, "steps", &zlIntVT, "Number of steps", ZL_INT_VALUE(10));
        zlPrefAddEntry(sim, "trace", &zlOnOffVT, nullptr, ZL_INT_VALUE(0));
    }
    void TearDown() override
    {
        zlPrefDBClose(sim);
        zlPrefDefaultDBReset();
    }
    int steps() { return ZL_VALUE_INT(zlPrefValue(sim, "steps")); }
    int trace() { return ZL_VALUE_INT(zlPrefValue(sim, "trace")); }
    zlPrefDB *sim = nullptr;
};

TEST_F(ZlCmd, OptionsNamingTheirDatabaseAreConsumed)
{
    Args args{"prog", "-sim.steps", "10", "+sim.trace", "file"};
    // With no default database, only options that name "sim." are taken, each together with its
    // value when it has one.
    zlPrefSetDefaultDB(nullptr);
    zlCmdScan(args.argc(), args.argv(), zlPrefCmdOption, nullptr);
    EXPECT_EQ(args.remaining(), "prog file");
    EXPECT_EQ(steps(), 10);
    EXPECT_EQ(trace(), 1);
    // After the scan argc is 2, yet the consumed words stay in the array behind it.
    EXPECT_STREQ(args.argv()[2], "+sim.trace"); // consumed arguments stand behind
}

TEST_F(ZlCmd, TheDefaultDatabaseMayBeLeftOut)
{
    zlPrefSetDefaultDB("sim");
    Args args{"prog", "-steps", "25", "-.trace", "x"};
    zlCmdScan(args.argc(), args.argv(), zlPrefCmdOption, nullptr);
    EXPECT_EQ(args.remaining(), "prog x");
    EXPECT_EQ(steps(), 25);
    EXPECT_EQ(trace(), 0);

    // Once the default is cleared, the same short form matches nothing and all the words remain.
    zlPrefSetDefaultDB(nullptr);
    Args off{"prog", "-steps", "30"};
    zlCmdScan(off.argc(), off.argv(), zlPrefCmdOption, nullptr);
    EXPECT_EQ(off.remaining(), "prog -steps 30");
}

TEST_F(ZlCmd, AValueOptionWithoutAValueStays)
{
    // An unknown option is left in place, and so is -sim.steps as the last word, since it has no
    // value to take.
    Args args{"prog", "-sim.unknown", "-sim.steps"};
    zlCmdScan(args.argc(), args.argv(), zlPrefCmdOption, nullptr);
    EXPECT_EQ(args.remaining(), "prog -sim.unknown -sim.steps");
}

TEST_F(ZlCmd, ABadValueRaisesToTheCaller)
{
    Args args{"prog", "-sim.steps", "many"};
    // The lambda captures nothing so that it can pass as a function pointer; the Args travel
    // through the void* argument instead.
    struct Job {
        Args *args;
    } job{&args};
    zltest::ChainRef caught;
    EXPECT_FALSE(zlExcProtect(ZL_EXC_ALL,
                              [](void *arg) {
                                  Args *a = static_cast<Job *>(arg)->args;
                                  zlCmdScan(a->argc(), a->argv(), zlPrefCmdOption, nullptr);
                              },
                              &job, &caught.chain));
    // The value "many" is not an integer, so the scan raises, and zlExcProtect returns false with
    // error 1400 in the chain.
    EXPECT_EQ(zlErrNumber(caught.chain), 1400);
}

TEST_F(ZlCmd, HelpListsEveryShownOption)
{
    zlPrefDB *ui = zlPrefDBOpen("ui");
    zlPrefAddEntry(ui, "on", &zlYesNoVT,
                   "A long description that has to be wrapped because it runs on past the fifty-eight "
                   "characters of one piece.\nSecond line.",
                   ZL_INT_VALUE(1));
    // The description starting with "~~" keeps the option out of the listing.
    zlPrefAddEntry(ui, "secret", &zlIntVT, "~~not shown", ZL_INT_VALUE(0));
    Args args{"prog", "x", "-help"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(zlPrefHelp(args.argc(), args.argv()), 1);
    std::string out = testing::internal::GetCapturedStdout();
    zlPrefDBClose(ui);

    // Descriptions are indented 20 blanks and wrapped, here after "runs", to stay within one
    // piece; an embedded newline starts a new indented line.
    const std::string indent(20, ' ');
    EXPECT_EQ(out.rfind("Options for prog\n", 0), 0u);
    const std::string listing = "-sim.steps                 <zlIntVT>            [10]\n" + indent +
                                "Number of steps\n"
                                "-sim.trace                 (Off)                [Off]\n"
                                "-ui.on                     (No)                 [Yes]\n" +
                                indent + "A long description that has to be wrapped because it runs\n" +
                                indent + "on past the fifty-eight characters of one piece.\n" + indent +
                                "Second line.\n";
    EXPECT_NE(out.find(listing), std::string::npos) << out;
    EXPECT_EQ(out.find("secret"), std::string::npos);
    Args quiet{"prog", "-helpme"};
    // Only the exact words "-help" or "-?" ask for help; "-helpme" returns 0.
    EXPECT_EQ(zlPrefHelp(quiet.argc(), quiet.argv()), 0);
}

TEST_F(ZlCmd, HelpLeavesOutTheDefaultDatabaseName)
{
    // The program word is "sim", the fixture's database name, and the expected line lists -steps
    // without the "sim." prefix.
    Args args{"sim", "-?"};
    testing::internal::CaptureStdout();
    zlPrefHelp(args.argc(), args.argv());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\n-steps                     <zlIntVT>            [10]\n"), std::string::npos) << out;
}

TEST(ZlCmdParseOptions, TakesValueAndFlagWordsFromTheFront)
{
    const char *const valueWords[] = {"output", "level"};
    const char *const flagWords[] = {"verbose", "quiet"};
    const char *values[2] = {nullptr, nullptr};
    int flags[2] = {0, 0};
    Args args{"prog", "-out", "a.txt", "-v", "-lev", "3", "-other", "file"};
    // Abbreviations match by prefix: "out" matches output, "v" matches verbose, "lev" matches
    // level. The scan stops at "-other", and the 5 is the number of words taken.
    EXPECT_EQ(zlCmdParseOptions(args.argc(), args.argv(), valueWords, 2, values, flagWords, 2, flags), 5);
    EXPECT_STREQ(values[0], "a.txt");
    EXPECT_STREQ(values[1], "3");
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(args.remaining(), "prog -other file");
}

TEST(ZlCmdRemove, TakesOutAWordAndItsValue)
{
    Args args{"prog", "-o", "out", "in"};
    EXPECT_STREQ(zlCmdRemove(args.argc(), args.argv(), "-o", 1), "out");
    EXPECT_EQ(args.remaining(), "prog in");
    // Removing two of four words moves the terminating nullptr down to argv[2].
    EXPECT_EQ(args.argv()[2], nullptr);
    // "in" is the last word, so with a value requested it is not found and stays.
    EXPECT_EQ(zlCmdRemove(args.argc(), args.argv(), "in", 1), nullptr); // the last has no value
    EXPECT_STREQ(zlCmdRemove(args.argc(), args.argv(), "in", 0), "in");
    EXPECT_EQ(args.remaining(), "prog");
}

TEST(ZlStrUnescapeBuf, ResolvesEscapesOverTheWholeText)
{
    // The \101 octal escape becomes 'A', a backslash before a newline joins the lines, and the
    // quotes pass through.
    zlStrBuf *buffer = zlStrUnescapeBuf("\"a\\tb\\101\\\nc\"");
    EXPECT_STREQ(zlStrBufText(buffer), "\"a\tbAc\"");
    zlStrBufFree(buffer);
    EXPECT_EQ(zlStrUnescapeBuf(nullptr), nullptr);
}

struct EscapeCase {
    const char *text;
    size_t size;
    const char *escaped;
};

TEST(ZlStrEscape, WritesEscapesThatFit)
{
    // The size includes the terminator, and an escape that doesn't fit whole is left out. "a\tb"
    // in 4 gives "a\t" plus NUL; in 3, the two-character \t can't fit; and \001 needs 5 bytes.
    const EscapeCase cases[] = {
        {"a\tb\"c\\", 64, "a\\tb\\\"c\\\\"}, {"\x01z", 64, "\\001z"}, {"\n\x7f", 64, "\\n\\177"},
        {"abc", 3, "ab"},                    {"a\tb", 4, "a\\t"},     {"a\tb", 3, "a"},
        {"\x01", 4, ""},                     {"", 1, ""},
    };
    for (const EscapeCase &c : cases) {
        // Pre-filled with junk so that an empty result proves the buffer was written.
        char out[64] = "junk";
        EXPECT_EQ(zlStrEscape(c.text, out, c.size), out);
        EXPECT_STREQ(out, c.escaped) << c.text;
    }
    char out[4];
    EXPECT_EQ(zlStrEscape(nullptr, out, 4), nullptr);
    // A null text or a zero size returns nullptr instead of the buffer.
    EXPECT_EQ(zlStrEscape("a", out, 0), nullptr);
}

TEST(ZlStrEscape, ReadsBackThroughTheUnescaper)
{
    // Quotes, a backslash, a tab and non-printing bytes must all survive escaping and unescaping
    // unchanged.
    const char original[] = "tab\there \"quoted\" back\\slash \x02\xff";
    char escaped[128];
    zlStrEscape(original, escaped, sizeof escaped);
    zlStrBuf *back = zlStrUnescapeBuf(escaped);
    EXPECT_STREQ(zlStrBufText(back), original);
    zlStrBufFree(back);
}

} // namespace
