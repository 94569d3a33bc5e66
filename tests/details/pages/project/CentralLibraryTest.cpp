#include <gtest/gtest.h>

#include "pages/project/CentralLibrary.h"

namespace {

TEST(StripBasePathTest, KeepsWhatFollowsTheLastSharedSeparator) {
  struct Case {
    const char* base;
    const char* path;
    const char* expected;
  };
  // A base without a trailing separator keeps its last folder, as the first two cases show with
  // central and central\.
  const Case cases[] = {
      {"C:\\lib\\central", "C:\\lib\\central\\parts\\std", "central\\parts\\std"},
      {"C:\\lib\\central\\", "C:\\lib\\central\\parts\\std", "parts\\std"},
      {"C:/lib/central/", "C:\\lib\\central\\parts\\std", "parts\\std"},
      {"C:\\lib\\central", "D:\\lib\\central\\parts", "D:\\lib\\central\\parts"},
      {"\\lib", "\\other\\x", "\\other\\x"},  // only the separator at the start is shared
      {"C:\\lib", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(kvsettings::StripBasePath(c.base, c.path), c.expected) << c.path;
}

}  // namespace
