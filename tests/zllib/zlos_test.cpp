// System identification and the program runner on Linux.
#include <gtest/gtest.h>

#include <unistd.h>

#include "zllib/zlos.h"

// On Linux the system queries answer as the NT family, and the processor count matches sysconf's
// online count.
TEST(ZlOs, AnswersAsTheNtFamily)
{
    EXPECT_EQ(zlOsIsNT(), 1);
    EXPECT_EQ(zlOsIsWin9x(), 0);
    EXPECT_EQ(zlOsIsWin32s(), 0);
    EXPECT_EQ(zlNumProcessors(), sysconf(_SC_NPROCESSORS_ONLN));
}

// The exit status is passed back. A command killed by a signal, or a null command, gives -1.
TEST(ZlExecWait, RunsTheCommandAndGivesItsExitStatus)
{
    EXPECT_EQ(zlExecWait("exit 3"), 3);
    EXPECT_EQ(zlExecWait("true"), 0);
    EXPECT_EQ(zlTimedExecWait("exit 5", 10, 20), 5);
    EXPECT_EQ(zlExecWait("kill -9 $$"), -1);
    EXPECT_EQ(zlExecWait(nullptr), -1);
}
