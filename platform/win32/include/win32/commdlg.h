#pragma once
// The common Open and Save file dialogs, the font dialog and the colour
// dialog; the installed UI driver answers them.
#include <win32/gdi.h>
#include <win32/types.h>

struct OPENFILENAMEA {
  DWORD lStructSize = sizeof(OPENFILENAMEA);
  HWND hwndOwner = nullptr;
  LPCSTR lpstrFilter = nullptr;  // pairs of texts, each ended by '\0', the list by another '\0'
  DWORD nFilterIndex = 0;
  LPSTR lpstrFile = nullptr;     // in: initial name; out: the chosen path
  DWORD nMaxFile = 0;
  LPCSTR lpstrInitialDir = nullptr;
  LPCSTR lpstrTitle = nullptr;
  DWORD Flags = 0;
  LPCSTR lpstrDefExt = nullptr;
};

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

BOOL GetOpenFileNameA(OPENFILENAMEA* request);
BOOL GetSaveFileNameA(OPENFILENAMEA* request);

// The common font dialog.
struct CHOOSEFONTA {
  DWORD lStructSize = sizeof(CHOOSEFONTA);
  HWND hwndOwner = nullptr;
  HDC hDC = nullptr;              // a printer's context, for CF_PRINTERFONTS
  LOGFONTA* lpLogFont = nullptr;  // in with CF_INITTOLOGFONTSTRUCT; out: the chosen font
  int iPointSize = 0;             // out: the chosen size in tenths of a point
  DWORD Flags = 0;
  COLORREF rgbColors = 0;         // in and out with CF_EFFECTS
  LPARAM lCustData = 0;
  LPSTR lpszStyle = nullptr;      // in with CF_USESTYLE; out: the chosen style, LF_FACESIZE characters at most
  WORD nFontType = 0;             // out: the *_FONTTYPE bits of the chosen font
  int nSizeMin = 0;
  int nSizeMax = 0;
};

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_USESTYLE = 0x00000080;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_LIMITSIZE = 0x00002000;

constexpr WORD BOLD_FONTTYPE = 0x0100;
constexpr WORD ITALIC_FONTTYPE = 0x0200;
constexpr WORD REGULAR_FONTTYPE = 0x0400;
constexpr WORD SCREEN_FONTTYPE = 0x2000;

BOOL ChooseFontA(CHOOSEFONTA* request);

struct CHOOSECOLORA {
  DWORD lStructSize = sizeof(CHOOSECOLORA);
  HWND hwndOwner = nullptr;
  HWND hInstance = nullptr;
  COLORREF rgbResult = 0;          // in: the initial colour (with CC_RGBINIT); out: the chosen one
  COLORREF* lpCustColors = nullptr;  // 16 custom colours
  DWORD Flags = 0;
  LPARAM lCustData = 0;
};

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_PREVENTFULLOPEN = 0x00000004;
constexpr DWORD CC_SHOWHELP = 0x00000008;
constexpr DWORD CC_SOLIDCOLOR = 0x00000080;
constexpr DWORD CC_ANYCOLOR = 0x00000100;

// TRUE when the user chose a colour, which is then in rgbResult.
BOOL ChooseColorA(CHOOSECOLORA* request);
