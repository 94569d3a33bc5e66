/*
 * Checks the location map. DefineLocation names a path, GetHardName turns "$NAME" plus any rest
 * into that path, and GetSoftName does the reverse for the longest matching location. A relative
 * location such as PROJ is resolved against the folder given to InitLocationMap. The fixture
 * defines three locations for each test and clears them in TearDown, so no test sees another's
 * locations.
 */
#include <gtest/gtest.h>
#include <kvpathmap/PathMap.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

class PathMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvpathmap::DefineLocation("SITE", "C:\\site");
    kvpathmap::DefineLocation("SITELIBS", "C:\\site\\libs");
    kvpathmap::DefineLocation("PROJ", "local");
  }
  void TearDown() override { kvpathmap::ClearLocations(); }

  // A result of 0 must go with non-empty output and failure with empty output. The preset
  // "untouched" shows any call that writes nothing.
  static std::string Hard(const char* name) {
    char buffer[260] = "untouched";
    int result = GetHardName(name, buffer, sizeof buffer);
    EXPECT_EQ(result == 0, buffer[0] != '\0') << name;
    return buffer;
  }
  static std::string Soft(const char* path) {
    char buffer[255] = "untouched";
    GetSoftName(path, buffer, sizeof buffer);
    return buffer;
  }
};

// Names match in any case, the rest is appended exactly as written (even with '/'), and an unknown
// name or text without '$' gives the empty text.
TEST_F(PathMapTest, HardNamesOfKnownLocationsOnlyWithTheRestAppended) {
  InitLocationMap("C:\\Designs\\demo.prj", 0);
  const std::pair<const char*, const char*> cases[] = {
      {"$SITE", "C:\\site"},
      {"$site\\std\\a.lib", "C:\\site\\std\\a.lib"},
      {"$SITELIBS/x", "C:\\site\\libs/x"},
      {"$PROJ\\p.lib", "C:\\Designs\\local\\p.lib"},
      {"$NOWHERE\\x", ""},
      {"C:\\site\\x", ""},
      {"", ""},
  };
  for (const auto& [name, hard] : cases) EXPECT_EQ(Hard(name), hard) << name;
  // A project directory given as such is used as it is.
  InitLocationMap("C:\\Other", 0);
  EXPECT_EQ(Hard("$PROJ"), "C:\\Other\\local");
}

// "C:\\site\\libs\\std" lies under both SITE and SITELIBS, and the longer SITELIBS wins. Matching
// ignores case but must end at a separator, so "C:\\site2" is not under SITE.
TEST_F(PathMapTest, SoftNameOfTheLocationWithTheLongestPathThatHoldsIt) {
  InitLocationMap("C:\\Designs", 0);
  EXPECT_EQ(Soft("C:\\site\\libs\\std"), "$SITELIBS\\std");
  EXPECT_EQ(Soft("c:\\SITE\\other"), "$SITE\\other");
  EXPECT_EQ(Soft("C:\\Designs\\local"), "$PROJ");
  EXPECT_EQ(Soft("C:\\site2\\x"), "");
  EXPECT_EQ(Soft("D:\\elsewhere"), "");
}

// The buffer's size is honoured: a result that does not fit is not cut but
// refused, leaving the empty text.
TEST_F(PathMapTest, AResultThatDoesNotFitLeavesTheEmptyText) {
  const std::string hard = "C:\\site\\a.lib";  // 13 characters
  // Sizes 14, 13 and 1 are tried, and the 13-character result plus its terminator fits only in 14.
  // The soft name "$SITE\\a.lib" has 11 characters, so it fits in 14 and 13 but not in 1;
  // buffer[size] must never be written.
  for (size_t size : {hard.size() + 1, hard.size(), size_t{1}}) {
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    int result = GetHardName("$SITE\\a.lib", buffer, size);
    bool fits = size > hard.size();
    EXPECT_EQ(result == 0, fits) << size;
    EXPECT_EQ(std::string(buffer), fits ? hard : "") << size;
    EXPECT_EQ(buffer[size], 'x') << "wrote past the buffer of " << size;

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GetSoftName(hard.c_str(), buffer, size) == 0, size > std::strlen("$SITE\\a.lib")) << size;
    EXPECT_EQ(buffer[size], 'x') << size;
  }
  // With size 0 the call fails without writing even a terminator.
  char untouched[4] = "abc";
  EXPECT_NE(GetHardName("$SITE", untouched, 0), 0);
  EXPECT_STREQ(untouched, "abc");
}

}  // namespace
