/*
 * Checks that soft names such as $LIBS and their folders map both ways. GetHardName expands a
 * known prefix regardless of case, and GetSoftName replaces a folder prefix only at a separator. A
 * nonzero result means failure.
 */
#include <gtest/gtest.h>
#include <pathmap/LocationMap.h>

namespace {

TEST(LocationMap, SoftNamesTranslateBothWays) {
  // Resetting at both ends keeps the global table from leaking into other tests.
  pathmap::Reset();
  pathmap::SetLocation("LIBS", "C:\\Site\\Libs");
  char buffer[64];
  EXPECT_EQ(GetHardName("$libs\\core", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "C:\\Site\\Libs\\core");
  EXPECT_NE(GetHardName("$OTHER\\core", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "") << "no soft name leaves the buffer empty";
  EXPECT_NE(GetHardName("$LIBS\\core", buffer, 8), 0) << "a hard name that does not fit is not written";
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(GetSoftName("C:\\Site\\Libs\\core", buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "$LIBS\\core");
  // Libsother shares the text prefix but not a whole folder, so no soft name fits.
  EXPECT_NE(GetSoftName("C:\\Site\\Libsother", buffer, sizeof buffer), 0);
  pathmap::Reset();
}

}  // namespace
