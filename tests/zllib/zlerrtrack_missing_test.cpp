// The error-tracking library missing beside the program: a message box
// says so, the error is not shown, and the next flagged error tries again.
#include <gtest/gtest.h>
#include <win32/uidriver.h>
#include <win32/windows.h>

#include "zllib/zlerrdlv.h"
#include "zltest.h"

TEST(ZlErrTrackMissing, SaysSoInAMessageBoxEachTime)
{
    win32::ScriptedDriver driver;
    win32::ScopedUiDriver installed(driver);
    zltest::ChainRef chain{zlErrNewText("demo", ZL_SEV_ERROR, "lost")};
    testing::internal::CaptureStderr();
    zlErrTrackHook(1, chain.chain);
    zlErrTrackHook(1, chain.chain);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, "ERROR:  Could not load ondrel70.dll!");
    EXPECT_EQ(driver.MessageBoxes()[0].caption, "Trouble");
    EXPECT_EQ(driver.MessageBoxes()[0].type, 0x2000u);
}
