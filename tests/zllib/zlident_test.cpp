// The program banner with its product settings, and the workspace origin.
#include <gtest/gtest.h>

#include <string>

#include "zllib/zlident.h"

namespace {

TEST(ZlProgBanner, NamesProgramVersionProductAndCopyright)
{
    const zlProductIdent product = {"Board Tools", "2010", "2", "1", "1998", "Example Ltd."};
    zlProgSetProduct(&product);
    char banner[ZL_BANNER_SIZE];
    zlProgBanner(banner, "tool", "1.4");
    char stamp[8];
    zlProgDateStamp(zlProgBuildDate(), stamp);
    // The build date has the "Mmm dd yyyy" form, as the date-stamp test uses, so offset 7 is the
    // year.
    const std::string year = zlProgBuildDate() + 7;
    EXPECT_EQ(std::string(banner), "tool - V1.4; Board Tools 2010.2.1 (" + std::string(stamp) +
                                       ")\nCopyright (c) 1998-" + year + " Example Ltd.\n");
    EXPECT_STREQ(zlProgIdentBanner(), banner);
    EXPECT_STREQ(zlProgIdentName(), "tool");
    // Restores the defaults so that later tests see the neutral banner.
    zlProgSetProduct(nullptr);
}

TEST(ZlProgBanner, NeutralDefaultsAndNoPatchSuffixForLevelZero)
{
    zlProgSetProduct(nullptr);
    char banner[ZL_BANNER_SIZE];
    zlProgBanner(banner, "p", "2");
    // With no product set, the banner names the default product at version 1.0 and still ends in a
    // newline.
    EXPECT_EQ(std::string(banner).rfind("p - V2; Utility Library 1.0 (", 0), 0u) << banner;
    EXPECT_EQ(std::string(banner).back(), '\n');
}

TEST(ZlProgDateStamp, TurnsTheCompilerDateIntoDayMonthYear)
{
    char stamp[8];
    // The day is zero-padded and the year is cut to its last two digits.
    zlProgDateStamp("Jan  5 2010", stamp);
    EXPECT_STREQ(stamp, "05Jan10");
    zlProgDateStamp("Dec 31 1999", stamp);
    EXPECT_STREQ(stamp, "31Dec99");
}

TEST(ZlProgBannerPrint, PrintsNothingWhenOutputIsNoTerminalButKeepsTheCopies)
{
    testing::internal::CaptureStdout();
    zlProgBannerPrint("quiet", "3.0");
    // Captured output is not a terminal, so nothing is printed, yet the name and banner are still
    // stored.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_STREQ(zlProgIdentName(), "quiet");
    EXPECT_EQ(std::string(zlProgIdentBanner()).rfind("quiet - V3.0; ", 0), 0u);
}

TEST(ZlWsOriginSpec, StoresUpTo254CharactersAndClears)
{
    const std::string fits(254, 'd');
    const std::string tooLong(255, 'e');
    EXPECT_EQ(zlWsOriginSpecSet(fits.c_str()), 0);
    // 255 characters are refused with 7, and the 254-character value stays in place.
    EXPECT_EQ(zlWsOriginSpecSet(tooLong.c_str()), 7);
    EXPECT_EQ(std::string(zlWsOriginSpecGet()), fits);
    // Null clears the origin and Get then answers null. Clearing an empty origin also returns 0.
    EXPECT_EQ(zlWsOriginSpecSet(nullptr), 0);
    EXPECT_EQ(zlWsOriginSpecGet(), nullptr);
    EXPECT_EQ(zlWsOriginSpecSet(nullptr), 0);
}

} // namespace
