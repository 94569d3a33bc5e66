#include "framework/CaptionLabel.h"

#include <cstring>

namespace {

constexpr COLORREF kBandColor = RGB(159, 156, 150);
constexpr COLORREF kCaptionColor = RGB(255, 255, 255);
constexpr int kCaptionX = 10;
constexpr int kCaptionY = 5;

// A Japanese interface needs the Japanese character set. A neutral thread
// locale leaves the choice to the user's default language.
bool IsJapaneseInterface() {
  WORD threadLanguage = PRIMARYLANGID(LANGIDFROMLCID(GetThreadLocale()));
  if (threadLanguage == LANG_NEUTRAL) return PRIMARYLANGID(GetUserDefaultLangID()) == LANG_JAPANESE;
  return threadLanguage == LANG_JAPANESE;
}

}  // namespace

BEGIN_MESSAGE_MAP(CCaptionLabel, CStatic)
  ON_WM_PAINT()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

void CCaptionLabel::SetCaption(const std::string& text) {
  caption_ = text.c_str();
  SetWindowText("");
}

void CCaptionLabel::OnPaint() {
  CPaintDC dc(this);
  RECT client;
  GetClientRect(&client);
  if (!font_.GetSafeHandle()) CreateCaptionFont();

  CBrush background(kBandColor);
  dc.FillRect(&client, &background);
  dc.SetTextColor(kCaptionColor);
  dc.SetBkMode(TRANSPARENT);
  CFont* previous = dc.SelectObject(&font_);
  // Drawn whole: the band's edge clips a caption that is too long.
  dc.TextOut(kCaptionX, kCaptionY, caption_);
  dc.SelectObject(previous);
}

void CCaptionLabel::OnDestroy() {
  font_.DeleteObject();
  CStatic::OnDestroy();
}

void CCaptionLabel::CreateCaptionFont() {
  LOGFONTA description{};
  description.lfHeight = 18;
  description.lfWeight = 500;
  description.lfCharSet = IsJapaneseInterface() ? SHIFTJIS_CHARSET : ANSI_CHARSET;
  std::strcpy(description.lfFaceName, "MS Shell Dlg");
  font_.CreateFontIndirect(&description);
}
