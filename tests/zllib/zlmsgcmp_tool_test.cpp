// The build-time message compiler program: its options, the "-help"
// listing, and what a faulty source leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "zltest.h"

namespace {

namespace fs = std::filesystem;

using Arguments = std::vector<std::string>;

// The compiler's exit status and its standard output and standard error.
kvtest::ProgramRun runCompiler(const Arguments &arguments)
{
    return kvtest::RunProgram(ZL_MSGCMP_PROGRAM, arguments);
}

// The first list is taken by value, so the caller's list stays as it was while the copy is
// extended.
Arguments operator+(Arguments first, const Arguments &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The arguments one after another, as a trace shows them.
std::string joined(const Arguments &arguments)
{
    // Puts one space between arguments and none before the first.
    std::string text;
    for (const std::string &argument : arguments)
        text += (text.empty() ? "" : " ") + argument;
    return text;
}

// Each test starts from a three-message source whose second message has the unknown letter "[Q]".
// No catalogue is on disk, so an existence check sees only what that run wrote.
class ZlMsgCmpTool : public ::testing::Test {
protected:
    ZlMsgCmpTool()
    {
        std::ofstream(source_) << "#define GOOD 1 /* \"[E]fine %s\" */\n"
                                  "#define BAD 2 /* \"[Q]unknown letter\" */\n"
                                  "#define ALSO 3 /* \"[W]also fine\" */\n";
        fs::remove(catalogue_);
    }
    Arguments files() const { return {source_.string(), catalogue_.string()}; }

    const fs::path source_ = fs::path(zltest::scratchDir()) / "tooltest.msg";
    const fs::path catalogue_ = fs::path(zltest::scratchDir()) / "tooltest.zmb";
};

// Without options, one faulty message fails the run with status 1 and a single "source:line:
// message N: reason: line text" report. No catalogue is written, not even for the two good
// messages.
TEST_F(ZlMsgCmpTool, AFaultFailsAndLeavesNoCatalogue)
{
    kvtest::ProgramRun run = runCompiler(files());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, source_.string() + ":2: message 2: unknown severity letter: "
                                             "#define BAD 2 /* \"[Q]unknown letter\" */\n");
    EXPECT_FALSE(fs::exists(catalogue_));
}

// Options here start with '+' and may carry the program name as a prefix ("+zlmsgcmp.skip"). With
// skip, the fault is still reported but the run succeeds and writes the catalogue; verbose adds a
// "compiled" report for each good message.
TEST_F(ZlMsgCmpTool, OptionsSkipFaultsAndReportCompiledMessages)
{
    struct Case {
        Arguments options;
        std::vector<std::string> reported;
    } const cases[] = {
        {{"+skip"}, {":2: message 2: unknown severity letter"}},
        {{"+zlmsgcmp.skip", "+verbose"},
         {":1: message 1: compiled", ":2: message 2: unknown severity letter", ":3: message 3: compiled"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(joined(c.options));
        // Removed for each case, so the existence check proves that this run wrote the catalogue.
        fs::remove(catalogue_);
        kvtest::ProgramRun run = runCompiler(c.options + files());
        EXPECT_EQ(run.status, 0) << run.output;
        for (const std::string &line : c.reported)
            EXPECT_NE(run.output.find(source_.string() + line), std::string::npos) << run.output;
        EXPECT_TRUE(fs::exists(catalogue_));
    }
}

TEST_F(ZlMsgCmpTool, HelpListsTheOptions)
{
    // Expects exact text: a heading, then for each option a line with its name and two "(Off)
    // [Off]" columns, followed by its description.
    kvtest::ProgramRun run = runCompiler({"-help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, std::string("Options for ") + ZL_MSGCMP_PROGRAM + "\n" +
                              "-skip                      (Off)                [Off]\n"
                              "                    Leave faulty messages out of the catalogue instead of\n"
                              "                    failing.\n"
                              "-verbose                   (Off)                [Off]\n"
                              "                    Report every compiled message too.\n");
}

TEST_F(ZlMsgCmpTool, UnknownOptionsAndMissingFilesAreUsageErrors)
{
    // An unknown option, a single file name and an empty argument list each end with status 2 and
    // a usage message.
    for (const Arguments &arguments : {Arguments{"-bogus"} + files(), Arguments{source_.string()}, Arguments{}}) {
        SCOPED_TRACE(joined(arguments));
        kvtest::ProgramRun run = runCompiler(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("usage: "), std::string::npos) << run.output;
    }
}

} // namespace
