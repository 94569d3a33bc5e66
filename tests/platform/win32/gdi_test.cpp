/*
 * Checks the recorded GDI emulation. Each drawing call on a window's DC goes into that window's
 * paint record together with a snapshot of the pen, brush or font selected at that moment, so the
 * record stays readable after those objects are deleted. The tests also check that the live object
 * count returns to its start and that a font built from the current one keeps its escapement.
 * Destroying a window drops its record.
 */
#include <gtest/gtest.h>
#include <win32/windows.h>

#include <cstring>
#include <vector>

namespace {

// A visible 150 by 90 Static top-level window with no parent, menu or instance.
HWND MakeWindow() { return CreateWindowExA(0, "Static", "", WS_VISIBLE, 0, 0, 150, 90, nullptr, nullptr, nullptr, nullptr); }

}  // namespace

TEST(RecordedGdiDrawing, KeepsShapesPixelsAndFramesWithThePenAndBrushOfTheMoment) {
  HWND window = MakeWindow();
  // Counted before the pen and brush exist, so deleting both must bring the count back.
  std::size_t before = win32::LiveGdiObjectCount();
  HDC dc = GetDC(window);
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  HGDIOBJ oldPen = SelectObject(dc, red);
  HGDIOBJ oldBrush = SelectObject(dc, green);
  Ellipse(dc, 50, 45, 60, 55);
  SetPixel(dc, 4, 4, RGB(1, 2, 3));
  RECT frame{1, 2, 30, 40};
  // FrameRect takes its brush as an argument, so the brush is recorded in objectInfo rather than
  // brushInfo.
  FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
  Rectangle(dc, 0, 0, 10, 10);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  ReleaseDC(window, dc);
  // Deleted before anyone looks: the record keeps what they were.
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_TRUE(DeleteObject(green));
  EXPECT_EQ(win32::LiveGdiObjectCount(), before);

  win32::PaintRecord paint = win32::LastPaintOf(window);
  // Both original objects were selected back before the DC was released.
  EXPECT_TRUE(paint.selectionsRestored);
  std::vector<const win32::GdiCall*> drawn;
  // SelectObject calls are recorded too; skipping them leaves the four drawing calls.
  for (const win32::GdiCall& call : paint.calls)
    if (call.op != "SelectObject") drawn.push_back(&call);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0]->op, "Ellipse");
  EXPECT_EQ(drawn[0]->args, (std::vector<long>{50, 45, 60, 55}));
  EXPECT_EQ(drawn[0]->penInfo.color, RGB(255, 0, 0));
  EXPECT_EQ(drawn[0]->brushInfo.color, RGB(0, 255, 0));
  EXPECT_EQ(drawn[1]->op, "SetPixel");
  // The colour is kept as a long among the coordinates.
  EXPECT_EQ(drawn[1]->args, (std::vector<long>{4, 4, static_cast<long>(RGB(1, 2, 3))}));
  EXPECT_EQ(drawn[2]->op, "FrameRect");
  EXPECT_EQ(drawn[2]->objectInfo.color, RGB(0, 0, 0));
  EXPECT_EQ(drawn[3]->op, "Rectangle");
  EXPECT_TRUE(drawn[3]->brushInfo.hollow);
  EXPECT_TRUE(drawn[3]->brushInfo.stock);
  DestroyWindow(window);
}

TEST(RecordedGdiDrawing, AFontMadeFromTheCurrentOneKeepsItsEscapement) {
  HWND window = MakeWindow();
  HDC dc = GetDC(window);
  HGDIOBJ current = GetCurrentObject(dc, OBJ_FONT);
  ASSERT_NE(current, nullptr);
  LOGFONTA font;
  ASSERT_EQ(GetObjectA(current, sizeof font, &font), static_cast<int>(sizeof font));
  std::strcpy(font.lfFaceName, "Tahoma");
  font.lfHeight = 11;
  font.lfWeight = FW_BOLD;
  font.lfEscapement = -900;
  HFONT downward = CreateFontIndirectA(&font);
  HGDIOBJ previous = SelectObject(dc, downward);
  TextOutA(dc, 90, 26, "$1X", 3);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), downward);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  DeleteObject(downward);
  // Asking a brush for a LOGFONTA answers 0.
  EXPECT_EQ(GetObjectA(GetStockObject(BLACK_BRUSH), sizeof font, &font), 0) << "only fonts describe themselves";

  // Index 1 is TextOutA, right after the SelectObject of the new font at index 0.
  const win32::GdiCall text = win32::LastPaintOf(window).calls[1];
  EXPECT_EQ(text.text, "$1X");
  EXPECT_EQ(text.fontInfo.font.lfEscapement, -900);
  EXPECT_STREQ(text.fontInfo.font.lfFaceName, "Tahoma");
  EXPECT_EQ(text.fontInfo.font.lfWeight, FW_BOLD);
  DestroyWindow(window);
}

TEST(RecordedGdiDrawing, ADestroyedWindowsPaintIsForgotten) {
  // Counted first, so records left by other windows do not matter.
  const std::size_t kept = win32::RecordedPaintCount();
  HWND window = MakeWindow();
  HDC dc = GetDC(window);
  Rectangle(dc, 0, 0, 4, 4);
  ReleaseDC(window, dc);
  EXPECT_EQ(win32::LastPaintOf(window).calls.size(), 1u);
  EXPECT_EQ(win32::RecordedPaintCount(), kept + 1);
  DestroyWindow(window);
  EXPECT_TRUE(win32::LastPaintOf(window).calls.empty());
  EXPECT_EQ(win32::RecordedPaintCount(), kept);
}
