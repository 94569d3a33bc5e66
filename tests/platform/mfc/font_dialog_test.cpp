/*
 * Tests CFontDialog and ChooseFontA against font answers queued on a scripted driver, and checks
 * text metrics derived from the selected font and how a window keeps its font. The driver records
 * each request (flags, font, style, owner, printer DC) and returns the next queued answer. If no
 * answer is queued, or the answer is not accepted, the call fails and the caller's LOGFONT is left
 * untouched. Font and Chosen build a LOGFONTA and an accepted answer.
 */
#include <gtest/gtest.h>
#include <mfc/afxwin.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

// The struct starts zeroed, and at most LF_FACESIZE - 1 characters are copied, so the face name
// always ends in a NUL.
LOGFONTA Font(const char* face, LONG weight, BYTE italic = 0, BYTE charSet = ANSI_CHARSET) {
  LOGFONTA font{};
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  font.lfWeight = weight;
  font.lfItalic = italic;
  font.lfCharSet = charSet;
  return font;
}

// Every Chosen answer is accepted and carries the colour RGB(0, 0, 255).
win32::FontDialogAnswer Chosen(const LOGFONTA& font, std::string style, int pointSize) {
  win32::FontDialogAnswer answer;
  answer.accepted = true;
  answer.font = font;
  answer.style = std::move(style);
  answer.pointSize = pointSize;
  answer.color = RGB(0, 0, 255);
  return answer;
}

}  // namespace

TEST(FontDialog, TheDriverSeesWhatTheDialogWasGivenAndItsAnswerComesBack) {
  win32::ScriptedDriver driver;
  driver.AnswerFontDialog(Chosen(Font("Arial", FW_BOLD, 1, SHIFTJIS_CHARSET), "Bold Italic", 120));
  win32::ScopedUiDriver installed(driver);

  LOGFONTA initial = Font("Courier New", 600);
  initial.lfHeight = 30;
  initial.lfUnderline = 1;
  CFontDialog dialog(&initial, CF_SCREENFONTS | CF_EFFECTS);
  ASSERT_EQ(dialog.DoModal(), IDOK);

  ASSERT_EQ(driver.FontDialogs().size(), 1u);
  const win32::FontDialogRequest& asked = driver.FontDialogs().front();
  // Passing an initial LOGFONT adds CF_INITTOLOGFONTSTRUCT to the flags the caller gave.
  EXPECT_EQ(asked.flags, CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT);
  EXPECT_STREQ(asked.font.lfFaceName, "Courier New");
  EXPECT_EQ(asked.font.lfHeight, 30);
  EXPECT_EQ(asked.font.lfWeight, 600);
  EXPECT_EQ(asked.font.lfUnderline, 1);
  EXPECT_FALSE(asked.printerContext);
  // The dialog was built without a parent, so it has neither an owner nor a printer DC.
  EXPECT_EQ(asked.owner, nullptr);

  EXPECT_STREQ(dialog.GetFaceName(), "Arial");
  EXPECT_STREQ(dialog.GetStyleName(), "Bold Italic");
  EXPECT_EQ(dialog.GetWeight(), FW_BOLD);
  EXPECT_TRUE(dialog.IsBold());
  EXPECT_TRUE(dialog.IsItalic());
  EXPECT_FALSE(dialog.IsUnderline());
  EXPECT_EQ(dialog.GetSize(), 120);
  EXPECT_EQ(dialog.GetColor(), RGB(0, 0, 255));
  // nFontType is built from the answer: screen, plus bold from FW_BOLD and italic from lfItalic.
  EXPECT_EQ(dialog.m_cf.nFontType, SCREEN_FONTTYPE | BOLD_FONTTYPE | ITALIC_FONTTYPE);
  LOGFONTA current{};
  dialog.GetCurrentFont(&current);
  EXPECT_EQ(current.lfCharSet, SHIFTJIS_CHARSET);
}

TEST(FontDialog, WithoutAnInitialFontItStartsFromNothing) {
  win32::ScriptedDriver driver;
  win32::ScopedUiDriver installed(driver);
  CFontDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "a driver without an answer cancels";
  ASSERT_EQ(driver.FontDialogs().size(), 1u);
  // Without an initial font, CF_INITTOLOGFONTSTRUCT is not added and the face name arrives empty.
  EXPECT_EQ(driver.FontDialogs().front().flags, CF_EFFECTS | CF_SCREENFONTS);
  EXPECT_STREQ(driver.FontDialogs().front().font.lfFaceName, "");
}

TEST(FontDialog, CancelAndNoDriverLeaveTheFontAlone) {
  LOGFONTA font = Font("Arial", FW_NORMAL);
  CHOOSEFONTA request;
  request.lpLogFont = &font;
  request.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  // No driver is installed yet.
  EXPECT_FALSE(ChooseFontA(&request)) << "nobody to answer";

  win32::ScriptedDriver driver;
  // A default-constructed answer is not accepted, so the call fails and "Arial" stays in place.
  driver.AnswerFontDialog(win32::FontDialogAnswer{});
  win32::ScopedUiDriver installed(driver);
  EXPECT_FALSE(ChooseFontA(&request));
  EXPECT_STREQ(font.lfFaceName, "Arial");

  request.lpLogFont = nullptr;
  // With a null lpLogFont the call fails before any request is recorded, so the count stays at 1.
  EXPECT_FALSE(ChooseFontA(&request)) << "there is nowhere to put the choice";
  EXPECT_EQ(driver.FontDialogs().size(), 1u);
}

TEST(FontDialog, TheStyleTextIsBoundedAndTheColourKeptWithoutEffects) {
  win32::ScriptedDriver driver;
  driver.AnswerFontDialog(Chosen(Font("Arial", FW_NORMAL), std::string(60, 's'), 100));
  win32::ScopedUiDriver installed(driver);
  LOGFONTA font{};
  char style[LF_FACESIZE] = "Regular";
  CHOOSEFONTA request;
  request.lpLogFont = &font;
  request.lpszStyle = style;
  request.Flags = CF_SCREENFONTS | CF_USESTYLE;
  request.rgbColors = RGB(1, 2, 3);
  ASSERT_TRUE(ChooseFontA(&request));
  // Because of CF_USESTYLE, the driver sees the caller's style text on the way in.
  EXPECT_EQ(driver.FontDialogs().front().style, "Regular");
  // The 60-character answer is cut to LF_FACESIZE - 1 characters so it fits the caller's buffer
  // with its NUL.
  EXPECT_EQ(std::string(style), std::string(LF_FACESIZE - 1, 's'));
  EXPECT_EQ(request.rgbColors, RGB(1, 2, 3)) << "only a dialog with effects chooses a colour";
  // FW_NORMAL maps to REGULAR_FONTTYPE.
  EXPECT_EQ(request.nFontType, SCREEN_FONTTYPE | REGULAR_FONTTYPE);
}

// The inner block releases the CClientDC before the window is destroyed. Metrics are derived from
// the selected font: the stock font gives a height of 13 and an average width of 6, and an
// lfHeight of -26 gives 26 and 12.
TEST(FontMetrics, AreMadeUpFromTheSelectedFontTheSameEveryTime) {
  HWND window = CreateWindowExA(0, "Static", "", WS_VISIBLE, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
  {
  CClientDC dc(CWnd::FromHandle(window));
  TEXTMETRICA metrics;
  ASSERT_TRUE(dc.GetTextMetrics(&metrics));
  EXPECT_EQ(metrics.tmHeight, 13) << "the stock font measures as the dialog font";
  EXPECT_EQ(metrics.tmAveCharWidth, 6);
  EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, metrics.tmHeight);
  EXPECT_EQ(metrics.tmWeight, FW_NORMAL);

  LOGFONTA description = Font("Arial", FW_BOLD, 1, SHIFTJIS_CHARSET);
  description.lfHeight = -26;
  CFont font;
  font.CreateFontIndirect(&description);
  CFont* previous = dc.SelectObject(&font);
  ASSERT_TRUE(dc.GetTextMetrics(&metrics));
  EXPECT_EQ(metrics.tmHeight, 26);
  EXPECT_EQ(metrics.tmAveCharWidth, 12);
  EXPECT_EQ(metrics.tmWeight, FW_BOLD);
  EXPECT_EQ(metrics.tmItalic, 1);
  EXPECT_EQ(metrics.tmCharSet, SHIFTJIS_CHARSET);
  // The font is destroyed before the dc at the end of the block, and an object still selected
  // cannot be deleted, so the old font is put back first.
  dc.SelectObject(previous);

  }
  TEXTMETRICA metrics;
  // A null DC fails.
  EXPECT_FALSE(GetTextMetricsA(nullptr, &metrics));
  DestroyWindow(window);
}

// FromHandle returns temporary wrappers. After SetFont, GetFont gives a wrapper for the same
// HFONT. AfxDeleteTempMap deletes those wrappers without deleting the font, which stays owned by
// the local CFont.
TEST(WindowFont, AWindowKeepsTheFontItIsGivenWithoutOwningIt) {
  CWnd* window = CWnd::FromHandle(
      CreateWindowExA(0, "Edit", "", WS_VISIBLE, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr));
  HWND hwnd = window->m_hWnd;
  EXPECT_EQ(window->GetFont(), nullptr) << "no font at first";
  LOGFONTA description = Font("Arial", FW_NORMAL);
  CFont font;
  font.CreateFontIndirect(&description);
  window->SetFont(&font, FALSE);
  CFont* kept = CWnd::FromHandle(hwnd)->GetFont();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->m_hObject, font.m_hObject);
  std::size_t objects = win32::LiveGdiObjectCount();
  AfxDeleteTempMap();
  EXPECT_EQ(win32::LiveGdiObjectCount(), objects) << "the temporary wrapper leaves the font alone";
  DestroyWindow(hwnd);
}
