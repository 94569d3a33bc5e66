/*
 * Tests of CString formatting, ASCII-only case changes that leave multibyte text whole, clamped
 * slicing and searching, in-place edits, and loading resource strings by language; each test
 * checks the exact text that results.
 */
#include <gtest/gtest.h>
#include <mfc/afxwin.h>

#include "test_resource.h"

TEST(CString, FormatsLikePrintf) {
  CString text;
  text.Format("%s=%d (%.2f)", "width", 42, 1.5);
  EXPECT_STREQ(text, "width=42 (1.50)");
  text.AppendFormat("%c", '!');
  EXPECT_STREQ(text, "width=42 (1.50)!");
}

TEST(CString, CasesAsciiOnlySoMultibyteTextStaysWhole) {
  CString text("Grid グリッド");
  text.MakeUpper();
  EXPECT_STREQ(text, "GRID グリッド");
  text.MakeLower();
  EXPECT_STREQ(text, "grid グリッド");
  EXPECT_EQ(CString("NETS").CompareNoCase("nets"), 0);
  EXPECT_LT(CString("a").CompareNoCase("B"), 0);
}

TEST(CString, SlicesAndSearchesWithinBounds) {
  CString text("settings.xml");
  EXPECT_STREQ(text.Left(8), "settings");
  EXPECT_STREQ(text.Right(3), "xml");
  EXPECT_STREQ(text.Mid(9), "xml");
  // A start past the end gives an empty string rather than failing, and a negative count clamps to
  // empty.
  EXPECT_STREQ(text.Mid(20), "");
  EXPECT_STREQ(text.Left(-1), "");
  EXPECT_EQ(text.Find('.'), 8);
  EXPECT_EQ(text.Find("xml"), 9);
  EXPECT_EQ(text.Find("zip"), -1);
  // In "settings" the last 's' is at index 7, so the search runs from the end.
  EXPECT_EQ(text.ReverseFind('s'), 7);
}

TEST(CString, EditsInPlace) {
  CString path("a\\b\\c");
  EXPECT_EQ(path.Replace('\\', '/'), 2);
  EXPECT_STREQ(path, "a/b/c");
  EXPECT_EQ(path.Replace("/", "::"), 2);
  EXPECT_STREQ(path, "a::b::c");
  CString padded("  x y \t");
  EXPECT_STREQ(padded.Trim(), "x y");
  CString digits("0012300");
  EXPECT_STREQ(digits.Trim("0"), "123");
}

TEST(CString, LoadsStringsInTheThreadLanguageOrExactlyAsAsked) {
  CString text;
  HINSTANCE program = AfxGetResourceHandle();
  ASSERT_TRUE(text.LoadString(program, IDS_TITLE, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)));
  EXPECT_STREQ(text, "フォームの題");
  ASSERT_TRUE(text.LoadString(program, IDS_TITLE, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
  EXPECT_STREQ(text, "Form title");
  // When a language is asked for exactly and does not match, the load fails instead of falling
  // back to another language.
  EXPECT_FALSE(text.LoadString(program, IDS_TITLE, MAKELANGID(0x07, 0x01)));
  EXPECT_STREQ(text, "Form title") << "a failed load leaves the text alone";
  // An id with no string fails.
  EXPECT_FALSE(text.LoadString(9999));
}
