/*
 * Checks that the grid's logical-to-device conversion maps 1000 units to one line height or one
 * character width of the dialog font. It also checks that text extents use the dialog font's fixed
 * metrics, counted per character. A last test checks that the kernel's string comparison orders by
 * byte value and puts null first.
 */
#include <gtest/gtest.h>
#include <kvkernel/BaseKernel.h>
#include <mfc/afxwin.h>
#include <mfc/gdi.h>
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/grid.h>

#include <vector>

namespace {

class Metrics : public CGXGridWnd {};

TEST(GridMetricsTest, OneLineAndOneCharacterOfTheDialogFont) {
  Metrics grid;
  EXPECT_EQ(grid.Height_LPtoDP(1000), win32::kDialogFontHeight);
  EXPECT_EQ(grid.Width_LPtoDP(1000), win32::kDialogFontCharWidth);
  // One and a half lines, truncated to int, come to 19 device units.
  EXPECT_EQ(static_cast<int>(1.5 * grid.Height_LPtoDP(1000)), 19);
}

TEST(GridMetricsTest, TextIsMeasuredWithTheDialogFontsFixedMetrics) {
  GridLibraryInit(0x710, nullptr, nullptr);
  Metrics grid;
  ASSERT_TRUE(grid.CreateEx(0, "GXWND", "", WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0));
  CDC* dc = grid.GetDC();
  ASSERT_NE(dc, nullptr);
  SIZE latin = dc->GetTextExtent("Auto Pan");
  SIZE japanese = dc->GetTextExtent("言語");
  grid.ReleaseDC(dc);
  EXPECT_EQ(latin.cx, 8 * win32::kDialogFontCharWidth);
  EXPECT_EQ(latin.cy, win32::kDialogFontHeight);
  // The string has two characters but more bytes in UTF-8. Its width counts the characters.
  EXPECT_EQ(japanese.cx, 2 * win32::kDialogFontCharWidth) << "a character, not a byte, is one width";
  std::vector<win32::GdiCall> calls = win32::LastPaintOf(grid.m_hWnd).calls;
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, "GetTextExtent");
  EXPECT_EQ(calls[0].text, "Auto Pan");
  grid.DestroyWindow();
}

TEST(KernelTest, StringComparisonOrdersBytes) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // "QR" sorts before "qr" by byte value. Null sorts before the empty string, and two nulls
  // compare equal.
  const Case cases[] = {{"qrbindings.vbs", "qrbindings.vbs", 0}, {"QRbindings.vbs", "qrbindings.vbs", -1},
                        {"b", "a", 1},  {"", "a", -1}, {nullptr, "", -1}, {nullptr, nullptr, 0}};
  for (const Case& c : cases) {
    int order = BaseKernelStrCompare(c.a, c.b);
    // Reduces any magnitude to -1, 0 or 1 before comparing with the expected sign.
    EXPECT_EQ((order > 0) - (order < 0), c.sign) << (c.a ? c.a : "null") << " / " << (c.b ? c.b : "null");
  }
}

}  // namespace
