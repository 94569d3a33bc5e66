/*
 * Checks a GDI layer that records paints. LastPaintOf returns the calls made during a window's
 * last paint, each with the DC state at that moment, and whether every selection was put back.
 * CBand paints a filled band with text, and the careless band leaves its font selected. Live GDI
 * object counts show whether the brush and font were freed.
 */
#include <gtest/gtest.h>
#include <mfc/afxwin.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Paints a band the way a caption label does; the careless one forgets to
// put the old font back.
class CBand : public CStatic {
 public:
  explicit CBand(bool careful) : careful_(careful) {}

 protected:
  void OnPaint() {
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    CBrush background(RGB(159, 156, 150));
    dc.FillRect(&client, &background);
    // The font is created on the first paint and kept in font_ for later paints, and it is freed
    // with the band.
    if (!font_.GetSafeHandle()) {
      LOGFONTA description{};
      description.lfHeight = 18;
      std::strcpy(description.lfFaceName, "MS Shell Dlg");
      font_.CreateFontIndirect(&description);
    }
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    CFont* previous = dc.SelectObject(&font_);
    dc.TextOut(10, 5, CString("Grid"));
    // The careless band skips this step, so its paint reports selectionsRestored as false.
    if (careful_) dc.SelectObject(previous);
  }

 private:
  bool careful_;
  CFont font_;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBand, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

HWND MakeVisibleStatic() { return CreateWindowExA(0, "Static", "", WS_VISIBLE, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr); }

}  // namespace

TEST(RecordedGdi, KeepsEveryCallWithTheStateOfTheDc) {
  std::size_t objectsBefore = win32::LiveGdiObjectCount();
  {
    CBand band(true);
    ASSERT_TRUE(band.SubclassWindow(MakeVisibleStatic()));
    band.Invalidate();
    band.UpdateWindow();

    win32::PaintRecord paint = win32::LastPaintOf(band.m_hWnd);
    EXPECT_TRUE(paint.selectionsRestored);
    ASSERT_GE(paint.calls.size(), 2u);
    const win32::GdiCall& fill = paint.calls.front();
    EXPECT_EQ(fill.op, "FillRect");
    // The fill covers the client rect of the 200 by 20 window made by MakeVisibleStatic.
    EXPECT_EQ(fill.args, (std::vector<long>{0, 0, 200, 20}));
    EXPECT_EQ(fill.objectInfo.color, RGB(159, 156, 150));

    auto text = std::find_if(paint.calls.begin(), paint.calls.end(), [](const auto& c) { return c.op == "TextOut"; });
    ASSERT_NE(text, paint.calls.end());
    EXPECT_EQ(text->text, "Grid");
    EXPECT_EQ(text->args, (std::vector<long>{10, 5}));
    EXPECT_EQ(text->textColor, RGB(255, 255, 255));
    EXPECT_EQ(text->backgroundMode, TRANSPARENT);
    EXPECT_EQ(text->fontInfo.font.lfHeight, 18);
    EXPECT_STREQ(text->fontInfo.font.lfFaceName, "MS Shell Dlg");
  }
  EXPECT_EQ(win32::LiveGdiObjectCount(), objectsBefore) << "brush and font were released";
}

TEST(RecordedGdi, NoticesAnObjectLeftSelected) {
  CBand band(false);
  ASSERT_TRUE(band.SubclassWindow(MakeVisibleStatic()));
  band.UpdateWindow();
  EXPECT_FALSE(win32::LastPaintOf(band.m_hWnd).selectionsRestored);
}

TEST(RecordedGdi, AnObjectSelectedIntoADcCannotBeDeleted) {
  HWND window = MakeVisibleStatic();
  HDC dc = GetDC(window);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HGDIOBJ original = SelectObject(dc, brush);
  // A brush still selected cannot be deleted. Once the original is selected back, the delete
  // succeeds, and a second delete fails.
  EXPECT_FALSE(DeleteObject(brush));
  SelectObject(dc, original);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush)) << "deleted twice";
  ReleaseDC(window, dc);
  DestroyWindow(window);
}
