// URL access from a program with no handler libraries beside it: every URL
// counts as not found, and nothing ends the program.
#include <gtest/gtest.h>

#include "zllib/zldlc.h"
#include "zllib/zlexc.h"
#include "zllib/zlurl.h"
#include "zltest.h"

TEST(ZlUrlWithoutHandlers, CountsEveryUrlAsNotFound)
{
    EXPECT_EQ(zlUrlFopen("http://host/lib.cfg", "r"), nullptr);
    EXPECT_EQ(zlUrlInfo("http://host/lib.cfg", nullptr, nullptr, nullptr), 4);
    EXPECT_EQ(zlUrlInfoURL("ftp://host/lib.cfg", 0, 0, 0), 4);
    EXPECT_EQ(zlUrlLoop2("ftp://host/*.cfg", 3, nullptr, nullptr), 4);
    EXPECT_EQ(zlUrlLoadHandler(0), 0);
    EXPECT_EQ(zlExcCurrentError(), nullptr);
}

TEST(ZlUrlWithoutHandlers, LeavesTheLoaderRaising)
{
    zltest::ChainRef caught;
    EXPECT_FALSE(zlExcProtect(ZL_EXC_POSTCONDITION, [](void *) { zsDlcLoad("zrhttp.dll"); }, nullptr, &caught.chain));
    EXPECT_EQ(zlErrNumber(caught.chain), 1005);
}
