// Error delivery: the console, the callback, the stand-ins for programs
// without a console (message box, console on demand, "I/O Window"), the
// tracking library and the fatal path.
#include <gtest/gtest.h>
#include <win32/uidriver.h>
#include <win32/window_c.h>
#include <win32/windows.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "zllib/zlerrdlv.h"
#include "zllib/zlerrfmt.h"
#include "zllib/zlexc.h"
#include "zltest.h"

namespace {

// A located warning 12 from the demo catalogue, shared by most delivery tests.
errorObject *warning(const char *text)
{
    return zlErrNew("here", "demo", 12, ZL_SEV_WARNING, 0, text);
}

// Runs the test's body as a program without a console.
class WithoutConsole : public ::testing::Test {
protected:
    // Turns off console mode for the test's lifetime and turns it back on afterwards. installed_
    // is declared after driver_, so the driver exists before it is installed and records message
    // boxes.
    WithoutConsole() { kvSetHasConsole(0); }
    ~WithoutConsole() override { kvSetHasConsole(1); }
    win32::ScriptedDriver driver_;
    win32::ScopedUiDriver installed_{driver_};
};

TEST(ZlErrDeliver, AWarningIsPrintedOnTheConsole)
{
    testing::internal::CaptureStderr();
    zlErrDeliver(0, warning("careful"));
    // The verbose console form: catalogue, severity name and number, location, then text.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "demo: Warning 12: here: careful\n");
}

TEST(ZlErrDeliver, ADisabledErrorIsNotShown)
{
    testing::internal::CaptureStderr();
    zlErrDeliver(0, zlErrNewText("demo", ZL_SEV_DISABLED, "quiet"));
    // A disabled severity produces no console output.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

struct Delivered {
    int flag;
    std::string text;
};
std::vector<Delivered> gDelivered;

TEST(ZlErrDeliver, TheCallbackReplacesThePrinting)
{
    gDelivered.clear();
    // A captureless lambda converts to the callback pointer. While it is set, delivery passes the
    // flag and chain to it and prints nothing.
    zlErrCallback = [](int flag, errorObject *chain) { gDelivered.push_back({flag, zlErrFormatChain(chain, 1)}); };
    testing::internal::CaptureStderr();
    zlErrDeliver(7, warning("to the callback"));
    // Cleared before the checks, so a failing assertion cannot leave the callback installed for
    // later tests.
    zlErrCallback = nullptr;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(gDelivered.size(), 1u);
    EXPECT_EQ(gDelivered[0].flag, 7);
    EXPECT_EQ(gDelivered[0].text, "demo: Warning 12: here: to the callback");
}

// Delivers a new error from inside the handler of a caught raise.
void deliverWhileCaught(void *)
{
    zlExcBlock block;
    ZL_TRY(block, ZL_EXC_ALL) {
        zlRaiseText(ZL_EXC_POSTCONDITION, "demo", ZL_SEV_ERROR, "the cause");
    } ZL_CATCH(block) {
        // Delivered while the raise is caught, so the caught error follows the new one as a +
        // line.
        zlErrDeliver(0, zlErrNewText("demo", ZL_SEV_ERROR, "the report"));
    } ZL_END_TRY(block);
}

TEST(ZlErrDeliver, TheCurrentErrorIsShownBehindTheDeliveredOne)
{
    testing::internal::CaptureStderr();
    deliverWhileCaught(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "demo: Error: the report\n+demo: Error: the cause\n");
    // Once the try block ends, no error remains current.
    EXPECT_EQ(zlExcCurrentError(), nullptr);
}

TEST_F(WithoutConsole, TextsGoToATaskModalMessageBox)
{
    // Every message box in the test is answered with OK.
    driver_.AnswerMessageBox(IDOK);
    zlErrDeliver(0, warning("boxed"));
    zlErrShowText("shown");
    ASSERT_EQ(driver_.MessageBoxes().size(), 2u);
    EXPECT_EQ(driver_.MessageBoxes()[0].text, "demo: Warning 12: here: boxed\n");
    // Delivered errors and shown texts use different box types, compared here as raw values.
    EXPECT_EQ(driver_.MessageBoxes()[0].type, 0x2010u);
    EXPECT_EQ(driver_.MessageBoxes()[1].text, "shown");
    EXPECT_EQ(driver_.MessageBoxes()[1].type, 0x12010u);
}

TEST_F(WithoutConsole, ZlErrorConsoleWritesToAConsoleMadeOnDemand)
{
    // With ZL_ERROR_CONSOLE set, printing reaches standard output through the console made on
    // demand, and no message box appears.
    zltest::ScopedEnv console("ZL_ERROR_CONSOLE", "1");
    testing::internal::CaptureStdout();
    zlErrPrintf("%s %d\n", "count", 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "count 3\n");
    EXPECT_TRUE(driver_.MessageBoxes().empty());
}

// Payloads received by IoWindowProc, as pairs of the data tag and the bytes.
std::vector<std::pair<ULONG_PTR, std::string>> gCopied;

// Keeps each WM_COPYDATA payload with its exact byte count, so a trailing zero byte survives;
// every other message gets the default handling.
LRESULT IoWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COPYDATA)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    const auto *copy = reinterpret_cast<const COPYDATASTRUCT *>(lParam);
    gCopied.emplace_back(copy->dwData, std::string(static_cast<const char *>(copy->lpData), copy->cbData));
    return 1;
}

TEST_F(WithoutConsole, ZlErrorIoSendsTheTextToTheIoWindow)
{
    zltest::ScopedEnv io("ZL_ERROR_IO", "1");
    // gCopied is cleared only after the window is made, so only the later print is checked.
    zlErrPrintf("dropped\n"); // no such window yet
    WNDCLASSA windowClass;
    windowClass.lpfnWndProc = IoWindowProc;
    windowClass.lpszClassName = "ZlIoWindow";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "ZlIoWindow", "I/O Window", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                  nullptr);
    gCopied.clear();
    zlErrPrintf("to the %s\n", "window");
    DestroyWindow(window);
    ASSERT_EQ(gCopied.size(), 1u);
    // The tag is checked as a raw value. The 14 characters plus the zero byte give 15 bytes.
    EXPECT_EQ(gCopied[0].first, 5700u);
    EXPECT_EQ(gCopied[0].second, std::string("to the window\n", 15)) << "with the terminating zero byte";
    EXPECT_TRUE(driver_.MessageBoxes().empty());
}

TEST(ZlErrTrack, TheTrackingLibraryReceivesFlaggedErrorsInTheAlertBoxStyle)
{
    testing::internal::CaptureStderr();
    zltest::ChainRef unflagged{warning("unflagged")};
    // Flag 0 sends the chain to standard error in the terse letter form.
    zlErrTrackHook(0, unflagged.chain);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "demo-W-12: here: unflagged\n");

    zltest::ChainRef chain{warning("flagged")};
    zlErrTrackHook(1, chain.chain);
    // With RTLD_NOLOAD, dlopen finds the library only if it is already loaded; it tries by name
    // first, then the bin folder beside the catalogue folder.
    void *library = dlopen("ondrel70.so", RTLD_NOLOAD | RTLD_NOW);
    if (library == nullptr)
        library = dlopen((std::string(zltest::catalogueDir()) + "/../bin/ondrel70.so").c_str(), RTLD_NOLOAD | RTLD_NOW);
    ASSERT_NE(library, nullptr) << "loaded from beside the program";
    // zwTestLastText gives the last text the tracking library received, in terse form without a
    // newline.
    auto lastText = reinterpret_cast<const char *(*)()>(dlsym(library, "zwTestLastText"));
    ASSERT_NE(lastText, nullptr);
    EXPECT_STREQ(lastText(), "demo-W-12: here: flagged");
    dlclose(library);
}

void fatalHandlerA()
{
    std::fputs("handler A\n", stderr);
}

void fatalHandlerB()
{
    std::fputs("handler B\n", stderr);
}

TEST(ZlErrDeliverDeathTest, AFatalErrorRunsTheHandlersNewestFirstAndExitsWith3)
{
    zltest::useFreshProcesses();
    // The banner and the error come first, then the handlers newest first, then the termination
    // line, and the process exits with 3.
    EXPECT_EXIT(
        {
            zlOnFatal(fatalHandlerA);
            zlOnFatal(fatalHandlerB);
            zlErrDeliver(0, zlErrNewText("demo", ZL_SEV_FATAL, "broken"));
        },
        testing::ExitedWithCode(3),
        "\n\\*\\*\\* Fatal error encountered \\*\\*\\*\ndemo: Fatal: broken\nhandler B\nhandler A\n"
        "Abnormal program termination\n");
}

} // namespace
