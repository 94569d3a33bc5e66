// The "err" preference database: its defaults, the command line and
// preference files choosing the delivery styles, the actions, the output
// stream and the error log. Each test runs in a fresh process, since the
// database is made once per process.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "zllib/zlerrdlv.h"
#include "zllib/zlerrfmt.h"
#include "zllib/zlpref.h"
#include "zltest.h"

namespace {

namespace fs = std::filesystem;

// The delivery settings and where a delivered warning went, in one line.
std::string deliverySummary()
{
    // Delivers one warning with both streams captured. It reports the four styles, the actions for
    // status, note, warning and error, the logging switch, and what each stream received.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    zlErrDeliver(0, zlErrNew("here", "demo", 12, ZL_SEV_WARNING, 0, "careful"));
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    std::string summary = "styles " + std::to_string(ErrorStyles[0]) + std::to_string(ErrorStyles[1]) +
                          std::to_string(ErrorStyles[2]) + std::to_string(ErrorStyles[3]);
    summary += " actions";
    for (int severity : {ZL_SEV_STATUS, ZL_SEV_NOTE, ZL_SEV_WARNING, ZL_SEV_ERROR})
    {
        summary += ' ';
        summary += std::to_string(ErrorActions[severity]);
    }
    summary += " logging " + std::to_string(zlErrLogEnabled());
    summary += " stdout [" + out + "] stderr [" + err + "]";
    return summary;
}

// Runs zlErrInit over the arguments and reports the arguments left.
std::string initWith(std::vector<std::string> arguments)
{
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    zlErrInit(&argc, argv.data());
    std::string left = "args";
    for (int i = 0; i < argc; ++i)
        left += std::string(" ") + argv[i];
    return left;
}

// Ends the fresh process with the arguments left and the delivery summary
// on the standard error stream.
[[noreturn]] void finish(const std::string &argumentsLeft)
{
    std::string summary = argumentsLeft + " " + deliverySummary();
    std::fprintf(stderr, "{%s}", summary.c_str());
    std::exit(0);
}

// Escapes regex metacharacters so the summary matches literally inside the braces that finish
// writes to standard error.
std::string expected(const std::string &summary)
{
    std::string pattern;
    for (char c : summary) {
        if (std::string("[](){}.*+?|^$\\").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return "\\{" + pattern + "\\}";
}

// Logs go to a scratch folder of their own.
class ZlErrInitDeathTest : public ::testing::Test {
protected:
    // Each test starts with no demo.err, so it can check whether the log was created.
    ZlErrInitDeathTest()
    {
        zltest::useFreshProcesses();
        fs::create_directories(logDir_);
        fs::remove(logDir_ / "demo.err");
    }
    const fs::path logDir_ = fs::path(zltest::scratchDir()) / "initlogs";
    // Declared after logDir_, so the path is already set when the variable is made from it.
    zltest::ScopedEnv logDirEnv_{"ZL_LOGDIR", zltest::systemPath(logDir_.string()).c_str()};
};

TEST_F(ZlErrInitDeathTest, DefaultsSendErrorsToTheStandardOutputAndLogUnderTheProgramsName)
{
    // With no options, the defaults apply: verbose warnings on standard output, logging on, and
    // demo.err created.
    EXPECT_EXIT(finish(initWith({"C:\\apps\\demo.exe"})),
                testing::ExitedWithCode(0),
                expected("args C:\\apps\\demo.exe styles 1001 actions 0 1 1 1 logging 1 "
                         "stdout [demo: Warning 12: here: careful\n] stderr []"));
    EXPECT_TRUE(fs::exists(logDir_ / "demo.err"));
}

TEST_F(ZlErrInitDeathTest, TheCommandLineChoosesAndLeavesTheArgumentsConsumed)
{
    // The options are consumed with their values, leaving demo and in.txt. Terse stderr moves the
    // warning to standard error in letter form, and logging ends up off.
    EXPECT_EXIT(finish(initWith({"demo", "-err.style_stderr", "terse", "in.txt", "-err.stdout",
                                 "-err.action_note", "statusLine", "-err.logging",
                                 "-err.style_alertbox", "verbose"})),
                testing::ExitedWithCode(0),
                expected("args demo in.txt styles 0011 actions 0 0 1 1 logging 0 "
                         "stdout [] stderr [demo-W-12: here: careful\n]"));
}

TEST_F(ZlErrInitDeathTest, LaterCallsOnlyResetTheStreamToTheStandardError)
{
    // The second call leaves its options in place and unapplied; it only moves output to standard
    // error.
    EXPECT_EXIT(
        {
            initWith({"demo"});
            finish(initWith({"demo", "-err.style_stderr", "terse"}));
        },
        testing::ExitedWithCode(0),
        expected("args demo -err.style_stderr terse styles 1001 actions 0 1 1 1 logging 1 "
                 "stdout [] stderr [demo: Warning 12: here: careful\n]"));
}

TEST_F(ZlErrInitDeathTest, PreferenceFilesChooseUnlessTheCommandLineDid)
{
    fs::path file = fs::path(zltest::scratchDir()) / "errprefs.ini";
    // The command line's terse overrides the file's style_stderr line. The file's other err lines
    // set the alert-box style, the warning and error actions, and logging.
    std::ofstream(file) << "err.style_stderr verbose\n"
                           "err.style_alertBox verbose\n"
                           "err.action_warning statusLine\n"
                           "err.action_error disabled\n"
                           "err.logging off\n"
                           "stdout off | a global line\n";
    EXPECT_EXIT(
        {
            std::string left = initWith({"demo", "-err.style_stderr", "terse"});
            int argc = 0;
            zlPrefInit(zltest::systemPath(file.string()).c_str(), &argc, nullptr);
            zlErrLoadPrefs();
            finish(left);
        },
        testing::ExitedWithCode(0),
        expected("args demo styles 0011 actions 0 1 0 2 logging 0 "
                 "stdout [] stderr [demo-W-12: here: careful\n]"));
}

} // namespace
