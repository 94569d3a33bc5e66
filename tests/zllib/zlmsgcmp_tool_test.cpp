// The build-time message compiler program: its options, the "-help"
// listing, and what a faulty source leaves behind.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "zltest.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status;
    std::string output; // standard output and standard error
};

ToolRun runCompiler(const std::string &arguments)
{
    std::string command = std::string(ZL_MSGCMP_PROGRAM) + " " + arguments + " 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, read);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class ZlMsgCmpTool : public ::testing::Test {
protected:
    ZlMsgCmpTool()
    {
        std::ofstream(source_) << "#define GOOD 1 /* \"[E]fine %s\" */\n"
                                  "#define BAD 2 /* \"[Q]unknown letter\" */\n"
                                  "#define ALSO 3 /* \"[W]also fine\" */\n";
        fs::remove(catalogue_);
    }
    std::string files() const { return source_.string() + " " + catalogue_.string(); }

    const fs::path source_ = fs::path(zltest::scratchDir()) / "tooltest.msg";
    const fs::path catalogue_ = fs::path(zltest::scratchDir()) / "tooltest.zmb";
};

TEST_F(ZlMsgCmpTool, AFaultFailsAndLeavesNoCatalogue)
{
    ToolRun run = runCompiler(files());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, source_.string() + ":2: message 2: unknown severity letter: "
                                             "#define BAD 2 /* \"[Q]unknown letter\" */\n");
    EXPECT_FALSE(fs::exists(catalogue_));
}

TEST_F(ZlMsgCmpTool, OptionsSkipFaultsAndReportCompiledMessages)
{
    struct Case {
        std::string options;
        std::vector<std::string> reported;
    } const cases[] = {
        {"+skip", {":2: message 2: unknown severity letter"}},
        {"+zlmsgcmp.skip +verbose",
         {":1: message 1: compiled", ":2: message 2: unknown severity letter", ":3: message 3: compiled"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options);
        fs::remove(catalogue_);
        ToolRun run = runCompiler(c.options + " " + files());
        EXPECT_EQ(run.status, 0) << run.output;
        for (const std::string &line : c.reported)
            EXPECT_NE(run.output.find(source_.string() + line), std::string::npos) << run.output;
        EXPECT_TRUE(fs::exists(catalogue_));
    }
}

TEST_F(ZlMsgCmpTool, HelpListsTheOptions)
{
    ToolRun run = runCompiler("-help");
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
    for (const std::string &arguments : {"-bogus " + files(), source_.string(), std::string()}) {
        SCOPED_TRACE(arguments);
        ToolRun run = runCompiler(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("usage: "), std::string::npos) << run.output;
    }
}

} // namespace
