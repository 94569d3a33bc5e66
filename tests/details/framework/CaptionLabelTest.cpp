// What the caption band draws, in which font, and what it leaves behind.
#include <framework/CaptionLabel.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScopedLanguages.h"

namespace {

// The band's size in pixels. The fill in the paint test must cover exactly this rectangle.
constexpr int kBandWidth = 342;
constexpr int kBandHeight = 19;

class CaptionLabelTest : public ::testing::Test {
 protected:
  // The label takes over a plain static window whose resource text, "resource text", the paint
  // test expects to be cleared.
  void SetUp() override {
    HWND window = CreateWindowExA(0, "Static", "resource text", WS_VISIBLE | SS_SUNKEN, 0, 0, kBandWidth, kBandHeight,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(label_.SubclassWindow(window));
  }

  // Forces an immediate repaint and returns the GDI calls recorded for it.
  win32::PaintRecord Paint() {
    label_.Invalidate();
    label_.UpdateWindow();
    return win32::LastPaintOf(label_.m_hWnd);
  }

  // Expects exactly one call of the named kind. When none exists it throws, so the caller never
  // reads past the end of the list.
  static const win32::GdiCall& Only(const win32::PaintRecord& paint, const std::string& op) {
    auto count = std::count_if(paint.calls.begin(), paint.calls.end(), [&](const auto& c) { return c.op == op; });
    EXPECT_EQ(count, 1) << op;
    auto call = std::find_if(paint.calls.begin(), paint.calls.end(), [&](const auto& c) { return c.op == op; });
    if (call == paint.calls.end()) throw std::runtime_error("no " + op);
    return *call;
  }

  // Declared before label_, so the count is taken before the label creates any GDI object. The
  // font checks depend on this baseline.
  std::size_t objectsBefore_ = win32::LiveGdiObjectCount();
  CCaptionLabel label_;
};

TEST_F(CaptionLabelTest, PaintsTheCaptionInWhiteOnTheGreyBand) {
  ScopedLanguages english(kEnglish, kEnglish);
  label_.SetCaption("Grid");
  CString windowText;
  label_.GetWindowText(windowText);
  EXPECT_STREQ(windowText, "") << "the band paints the caption itself";

  win32::PaintRecord paint = Paint();
  const win32::GdiCall fill = Only(paint, "FillRect");
  EXPECT_EQ(fill.args, (std::vector<long>{0, 0, kBandWidth, kBandHeight}));
  EXPECT_EQ(fill.objectInfo.color, RGB(159, 156, 150));

  const win32::GdiCall text = Only(paint, "TextOut");
  EXPECT_EQ(text.text, "Grid");
  EXPECT_EQ(text.args, (std::vector<long>{10, 5}));
  EXPECT_EQ(text.textColor, RGB(255, 255, 255));
  EXPECT_EQ(text.backgroundMode, TRANSPARENT);
  EXPECT_EQ(text.fontInfo.font.lfHeight, 18);
  EXPECT_EQ(text.fontInfo.font.lfWidth, 0);
  EXPECT_EQ(text.fontInfo.font.lfWeight, 500);
  EXPECT_EQ(text.fontInfo.font.lfItalic, 0);
  EXPECT_EQ(text.fontInfo.font.lfCharSet, ANSI_CHARSET);
  EXPECT_STREQ(text.fontInfo.font.lfFaceName, "MS Shell Dlg");

  EXPECT_TRUE(paint.selectionsRestored) << "the previous font is back";
  // The single extra object is the caption font, which stays alive after the paint for reuse.
  EXPECT_EQ(win32::LiveGdiObjectCount(), objectsBefore_ + 1) << "only the caption font outlives the paint";
}

// A 200-character caption is passed to TextOut in full, and no DrawText call appears, so any
// clipping is left to the band's edges.
TEST_F(CaptionLabelTest, LongCaptionIsDrawnWholeForTheBandToCut) {
  std::string caption(200, 'W');
  label_.SetCaption(caption);
  win32::PaintRecord paint = Paint();
  EXPECT_EQ(Only(paint, "TextOut").text, caption);
  EXPECT_TRUE(std::none_of(paint.calls.begin(), paint.calls.end(), [](const auto& c) { return c.op == "DrawText"; }));
}

// Both paints use the same font handle, so the font is made once. Destroying the window deletes it
// and brings the live count back to the baseline.
TEST_F(CaptionLabelTest, MakesItsFontOnceAndDeletesItWithTheWindow) {
  label_.SetCaption("Units");
  HGDIOBJ first = Only(Paint(), "TextOut").font;
  label_.SetCaption("Grid");
  win32::PaintRecord second = Paint();
  EXPECT_EQ(Only(second, "TextOut").font, first);
  EXPECT_EQ(Only(second, "TextOut").text, "Grid");

  label_.DestroyWindow();
  EXPECT_EQ(win32::DescribeGdiObject(first), nullptr);
  EXPECT_EQ(win32::LiveGdiObjectCount(), objectsBefore_);
}

// The thread's interface language, the user's default language, and the charset the caption font
// should then use.
struct CharsetCase {
  LANGID threadLanguage;
  LANGID userDefault;
  BYTE expected;
};

class CaptionFontCharset : public CaptionLabelTest, public ::testing::WithParamInterface<CharsetCase> {};

TEST_P(CaptionFontCharset, FollowsTheInterfaceLanguage) {
  ScopedLanguages languages(GetParam().threadLanguage, GetParam().userDefault);
  label_.SetCaption("Grid");
  EXPECT_EQ(Only(Paint(), "TextOut").fontInfo.font.lfCharSet, GetParam().expected);
}

// A Japanese thread language, with or without a sublanguage, selects Shift-JIS. A neutral or
// user-default thread language uses the user default instead, while English or German use ANSI
// even when the user default is Japanese.
INSTANTIATE_TEST_SUITE_P(
    Languages, CaptionFontCharset,
    ::testing::Values(CharsetCase{kJapanese, kEnglish, SHIFTJIS_CHARSET},
                      CharsetCase{MAKELANGID(LANG_JAPANESE, SUBLANG_NEUTRAL), kEnglish, SHIFTJIS_CHARSET},
                      CharsetCase{kEnglish, kJapanese, ANSI_CHARSET}, CharsetCase{kGerman, kJapanese, ANSI_CHARSET},
                      CharsetCase{kNeutral, kJapanese, SHIFTJIS_CHARSET},
                      CharsetCase{kUserDefault, kJapanese, SHIFTJIS_CHARSET},
                      CharsetCase{kNeutral, kEnglish, ANSI_CHARSET}));

}  // namespace
