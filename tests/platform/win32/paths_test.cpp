/*
 * Runs win32::MapPath over system path texts: a leading drive and colon drop away, even before a
 * relative path, backslashes become slashes and doubled ones merge, while case, non-ASCII text and
 * a digit before a colon stay.
 */
#include <gtest/gtest.h>
#include <win32/paths.h>

TEST(MapPath, TurnsSystemPathTextsIntoLinuxPaths) {
  struct Case {
    const char* system;
    const char* linux;
  };
  const Case cases[] = {
      {"\\standard\\settings.xml", "/standard/settings.xml"},
      {"C:\\Korvane\\standard\\colors.def", "/Korvane/standard/colors.def"},
      {"c:/work/lib.cfg", "/work/lib.cfg"},
      {"D:", "/"},
      {"C:relative\\file", "/relative/file"},
      {"C:\\\\doubled", "/doubled"},
      {"plain\\relative/mixed", "plain/relative/mixed"},
      {"/already/linux", "/already/linux"},
      {"Keeps\\Case.PRJ", "Keeps/Case.PRJ"},
      {"1:\\not-a-drive", "1:/not-a-drive"},
      {"", ""},
      {"設定\\ファイル.ini", "設定/ファイル.ini"},
  };
  for (const Case& c : cases) EXPECT_EQ(win32::MapPath(c.system), c.linux) << c.system;
}
