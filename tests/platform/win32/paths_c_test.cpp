// The C door to the path mapping: same mapping, buffer sizing for C callers.
#include <gtest/gtest.h>
#include <win32/paths.h>
#include <win32/paths_c.h>

#include <cstddef>
#include <string>

TEST(KvMapPath, MapsLikeMapPath) {
  for (const char* system : {"C:\\Korvane\\lib.cfg", "D:", "dir\\file", "/linux/path", ""}) {
    char out[64];
    const size_t length = kvMapPath(system, out, sizeof out);
    EXPECT_EQ(std::string(out), win32::MapPath(system)) << system;
    EXPECT_EQ(length, win32::MapPath(system).size()) << system;
  }
}

TEST(KvMapPath, ReportsTheLengthNeededAndWritesOnlyWhatFits) {
  char out[8] = "keep";
  EXPECT_EQ(kvMapPath("C:\\abcdefgh", out, sizeof out), 9u);  // "/abcdefgh"
  EXPECT_STREQ(out, "keep");
  EXPECT_EQ(kvMapPath("C:\\abcdefgh", nullptr, 0), 9u);
  EXPECT_EQ(kvMapPath("C:\\abcdef", out, sizeof out), 7u);  // exactly fits with its NUL
  EXPECT_STREQ(out, "/abcdef");
}

TEST(KvMapPath, TakesNullAsTheEmptyPath) {
  char out[4] = "x";
  EXPECT_EQ(kvMapPath(nullptr, out, sizeof out), 0u);
  EXPECT_STREQ(out, "");
}
