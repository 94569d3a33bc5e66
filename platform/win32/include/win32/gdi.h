#pragma once
// Recorded GDI: nothing is rendered; every drawing call is kept in order with
// its arguments and the objects selected at that moment, so a test can check
// what a window drew and that it restored and released what it used.
#include <win32/types.h>
#include <win32/window.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

constexpr int LF_FACESIZE = 32;

struct LOGFONTA {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};
};

constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SHIFTJIS_CHARSET = 128;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr int PS_SOLID = 0;
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

// Kinds of GetCurrentObject.
constexpr UINT OBJ_PEN = 1;
constexpr UINT OBJ_BRUSH = 2;
constexpr UINT OBJ_FONT = 6;

struct TEXTMETRICA {
  LONG tmHeight = 0;
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;
  LONG tmMaxCharWidth = 0;
  LONG tmWeight = 0;
  LONG tmOverhang = 0;
  LONG tmDigitizedAspectX = 0;
  LONG tmDigitizedAspectY = 0;
  BYTE tmFirstChar = 0;
  BYTE tmLastChar = 0;
  BYTE tmDefaultChar = 0;
  BYTE tmBreakChar = 0;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  BYTE tmPitchAndFamily = 0;
  BYTE tmCharSet = 0;
};

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 0;
  WORD bmBitsPixel = 0;
  void* bmBits = nullptr;
};

constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_SINGLELINE = 0x0020;

HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
HFONT CreateFontIndirectA(const LOGFONTA* font);
// A BITMAP resource of the module, in the thread's language; null when the
// module has none with that id.
HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name);
// Fills a BITMAP for a bitmap and a LOGFONTA for a font; returns the bytes
// written, 0 for another object or a buffer too small.
int GetObjectA(HGDIOBJ object, int size, void* buffer);
HGDIOBJ GetStockObject(int object);
BOOL DeleteObject(HGDIOBJ object);  // fails for an object still selected into a DC

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);

int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);  // a one-pixel frame in the brush
// The dotted frame of the item with the focus, drawn by inverting.
BOOL DrawFocusRect(HDC dc, const RECT* rect);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
int DrawTextA(HDC dc, LPCSTR text, int length, RECT* rect, UINT format);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// Text is measured, not rendered: every character (a UTF-8 sequence) is as
// wide as the dialog font's average character, whatever font is selected.
// The measuring is recorded as a call "GetTextExtent".
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, SIZE* size);
// Fonts are not rendered, so their metrics are made up from the selected
// font's record, the same in every run: a font of height 0 (and the stock
// font) measures as the dialog font, 13 pixels high with characters 6 wide;
// another height scales the widths in that proportion. Not recorded.
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);

namespace win32 {

// The dialog font's cell, the same in every run: what text is measured
// with, and what a font without a height of its own gets.
constexpr int kDialogFontCharWidth = 6;
constexpr int kDialogFontHeight = 13;

enum class GdiKind { Brush, Pen, Font, Bitmap };

struct GdiObjectInfo {
  GdiKind kind = GdiKind::Brush;
  COLORREF color = 0;
  int width = 0;   // a pen's, or a bitmap's in pixels
  int height = 0;  // a bitmap's
  LOGFONTA font;
  UINT resourceId = 0;  // a bitmap's
  std::shared_ptr<const std::vector<COLORREF>> pixels;  // a bitmap's, row by row from the top
  bool stock = false;
  bool hollow = false;  // the null brush and pen: nothing is painted with them
};

// One drawing call, with the state of the DC when it was made.
struct GdiCall {
  std::string op;              // "FillRect", "TextOut", ...
  std::vector<long> args;      // coordinates, colours, modes
  std::string text;            // TextOut and DrawText
  HGDIOBJ object = nullptr;    // the brush, font or icon passed, if any
  HGDIOBJ font = nullptr;      // selected at the time
  HGDIOBJ brush = nullptr;
  HGDIOBJ pen = nullptr;
  COLORREF textColor = 0;
  COLORREF backgroundColor = 0;
  int backgroundMode = OPAQUE;
  // What the passed and the selected objects were at the time, since they
  // may be deleted before anyone looks.
  GdiObjectInfo objectInfo;
  GdiObjectInfo fontInfo;
  GdiObjectInfo brushInfo;
  GdiObjectInfo penInfo;
};

struct PaintRecord {
  std::vector<GdiCall> calls;
  bool selectionsRestored = true;  // the DC held its original objects when released
};

// The calls of the window's last finished paint (EndPaint or ReleaseDC).
PaintRecord LastPaintOf(HWND hwnd);
// Drops the window's paint record; a window's destruction calls it, so a
// process that opens dialogs again and again keeps no record of closed ones.
void ForgetPaintOf(HWND hwnd);
// How many windows have a paint record kept.
std::size_t RecordedPaintCount();
// Null for a deleted or unknown object.
const GdiObjectInfo* DescribeGdiObject(HGDIOBJ object);
// Objects created and not yet deleted (stock objects not counted).
std::size_t LiveGdiObjectCount();

}  // namespace win32
