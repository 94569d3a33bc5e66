/*
 * Keeps a recording model of GDI in place of real drawing. Brushes, pens, fonts and bitmaps are
 * entries in one mutex-guarded table keyed by minted handles, and device contexts track their
 * selected objects, colours, background mode and pen position. Every drawing or state call appends
 * a GdiCall that snapshots the context's state together with copies of the objects it uses.
 * Closing a context through EndPaint or ReleaseDC moves its calls into the window's PaintRecord,
 * which LastPaintOf reads and ForgetPaintOf clears. Stock objects are created on first request and
 * cached by key.
 */
#include <win32/gdi.h>
#include <win32/icons.h>
#include <win32/resources.h>
#include <win32/sysmetrics.h>

#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "gdi_record.h"

namespace win32 {

namespace {

// State of one open device context; the original slots keep the objects chosen at open so closing
// can tell whether the painter put them back.
struct DeviceContext {
  HWND window = nullptr;
  HGDIOBJ font = nullptr;
  HGDIOBJ brush = nullptr;
  HGDIOBJ pen = nullptr;
  HGDIOBJ originalFont = nullptr;
  HGDIOBJ originalBrush = nullptr;
  HGDIOBJ originalPen = nullptr;
  COLORREF textColor = 0;
  COLORREF backgroundColor = RGB(255, 255, 255);
  int backgroundMode = OPAQUE;
  POINT position;
  // Log of recorded calls, moved into the window's PaintRecord when the context closes.
  std::vector<GdiCall> calls;
};

// One non-recursive mutex guards all four maps and the handle counter; each helper locks it
// itself, so none may be called while it is already held.
struct GdiTables {
  std::mutex mutex;
  std::map<HGDIOBJ, GdiObjectInfo> objects;
  std::map<HDC, DeviceContext> contexts;
  // Only the most recently closed context is kept per window; each close replaces the last one.
  std::map<HWND, PaintRecord> lastPaint;
  std::map<int, HGDIOBJ> stock;
  // One counter feeds both object and context handles, so no context handle ever equals an object
  // handle.
  UINT_PTR nextHandle = 0x1000;
};

GdiTables& Tables() {
  static GdiTables tables;
  return tables;
}

template <class Handle>
Handle NewHandle(GdiTables& tables) {
  // Pre-increments by 4, so the first handle is the start value plus 4.
  return reinterpret_cast<Handle>(tables.nextHandle += 4);
}

HGDIOBJ AddObject(const GdiObjectInfo& info) {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  auto handle = NewHandle<HGDIOBJ>(tables);
  tables.objects.emplace(handle, info);
  return handle;
}

// System-colour brushes are stock objects too, under keys of their own.
constexpr int kSysColorBrushKeys = 0x100;

// Fills info for a stock key and reports whether the key is known; system-colour keys succeed only
// for four colour indices, so every other index makes Stock return null.
bool DescribeStock(int object, GdiObjectInfo& info) {
  info.stock = true;
  if (object >= kSysColorBrushKeys) {
    int index = object - kSysColorBrushKeys;
    info.kind = GdiKind::Brush;
    info.color = GetSysColor(index);
    return index == COLOR_WINDOW || index == COLOR_WINDOWTEXT || index == COLOR_BTNFACE || index == COLOR_BTNTEXT;
  }
  switch (object) {
    case WHITE_BRUSH: info.kind = GdiKind::Brush; info.color = RGB(255, 255, 255); return true;
    case BLACK_BRUSH: info.kind = GdiKind::Brush; info.color = RGB(0, 0, 0); return true;
    case NULL_BRUSH: info.kind = GdiKind::Brush; info.hollow = true; return true;
    case WHITE_PEN: info.kind = GdiKind::Pen; info.width = 1; info.color = RGB(255, 255, 255); return true;
    case BLACK_PEN: info.kind = GdiKind::Pen; info.width = 1; return true;
    case NULL_PEN: info.kind = GdiKind::Pen; info.hollow = true; return true;
    case SYSTEM_FONT: info.kind = GdiKind::Font; return true;
    case DEFAULT_GUI_FONT:
      info.kind = GdiKind::Font;
      info.font.lfHeight = -11;
      info.font.lfWeight = FW_NORMAL;
      std::strcpy(info.font.lfFaceName, "MS Shell Dlg");
      return true;
    default: return false;
  }
}

// A cache miss builds the object with the lock released, since AddObject takes it itself; emplace
// then keeps whichever entry reached the key first.
HGDIOBJ Stock(int object) {
  GdiTables& tables = Tables();
  {
    std::lock_guard lock(tables.mutex);
    auto it = tables.stock.find(object);
    if (it != tables.stock.end()) return it->second;
  }
  GdiObjectInfo info;
  if (!DescribeStock(object, info)) return nullptr;
  HGDIOBJ handle = AddObject(info);
  std::lock_guard lock(tables.mutex);
  return tables.stock.emplace(object, handle).first->second;
}

// The stock objects are fetched before locking because Stock locks the same mutex; a new context
// starts with the system font, a white brush and a black pen.
HDC OpenContext(HWND hwnd) {
  HGDIOBJ font = Stock(SYSTEM_FONT);
  HGDIOBJ brush = Stock(WHITE_BRUSH);
  HGDIOBJ pen = Stock(BLACK_PEN);
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  auto dc = NewHandle<HDC>(tables);
  DeviceContext& context = tables.contexts[dc];
  context.window = hwnd;
  context.font = context.originalFont = font;
  context.brush = context.originalBrush = brush;
  context.pen = context.originalPen = pen;
  return dc;
}

BOOL CloseContext(HDC dc) {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  auto it = tables.contexts.find(dc);
  if (it == tables.contexts.end()) return FALSE;
  DeviceContext& context = it->second;
  PaintRecord& record = tables.lastPaint[context.window];
  record.calls = std::move(context.calls);
  // True only when the font, brush and pen slots all hold the objects selected at open.
  record.selectionsRestored = context.font == context.originalFont && context.brush == context.originalBrush &&
                              context.pen == context.originalPen;
  tables.contexts.erase(it);
  return TRUE;
}

// Runs `change` on the DC and records `call` with the DC's state.
template <class Change>
bool Record(HDC dc, GdiCall call, Change change) {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  auto it = tables.contexts.find(dc);
  if (it == tables.contexts.end()) return false;
  DeviceContext& context = it->second;
  // The change runs before the snapshot, so a call records the state after it; a SetTextColor
  // entry shows the new colour.
  change(context);
  call.font = context.font;
  call.brush = context.brush;
  call.pen = context.pen;
  call.textColor = context.textColor;
  call.backgroundColor = context.backgroundColor;
  call.backgroundMode = context.backgroundMode;
  auto describe = [&](HGDIOBJ object) {
    auto found = tables.objects.find(object);
    return found == tables.objects.end() ? GdiObjectInfo{} : found->second;
  };
  // Object descriptions are copied by value, so a later DeleteObject leaves past records intact;
  // unknown handles give a default GdiObjectInfo.
  call.objectInfo = describe(call.object);
  call.fontInfo = describe(call.font);
  call.brushInfo = describe(call.brush);
  call.penInfo = describe(call.pen);
  context.calls.push_back(std::move(call));
  return true;
}

GdiCall Call(std::string op, std::vector<long> args, std::string text = {}, HGDIOBJ object = nullptr) {
  GdiCall call;
  call.op = std::move(op);
  call.args = std::move(args);
  call.text = std::move(text);
  call.object = object;
  return call;
}

bool Draw(HDC dc, GdiCall call) {
  return Record(dc, std::move(call), [](DeviceContext&) {});
}

// Height is the absolute lfHeight, or the dialog font height when zero. For height 12: descent
// (12+3)/6=2, ascent 10, internal leading 2.
TEXTMETRICA MetricsOf(const LOGFONTA& font) {
  TEXTMETRICA metrics;
  LONG height = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
  if (height == 0) height = kDialogFontHeight;
  metrics.tmHeight = height;
  metrics.tmDescent = (height + 3) / 6;
  metrics.tmAscent = height - metrics.tmDescent;
  metrics.tmInternalLeading = (height + 3) / 6;
  // Without lfWidth, the average width scales the dialog font's width by height, rounded to
  // nearest; the maximum width is twice that.
  metrics.tmAveCharWidth = font.lfWidth ? font.lfWidth : (height * kDialogFontCharWidth + kDialogFontHeight / 2) / kDialogFontHeight;
  metrics.tmMaxCharWidth = 2 * metrics.tmAveCharWidth;
  metrics.tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
  metrics.tmDigitizedAspectX = metrics.tmDigitizedAspectY = 96;
  metrics.tmFirstChar = 0x20;
  metrics.tmLastChar = 0xFF;
  metrics.tmDefaultChar = '?';
  metrics.tmBreakChar = ' ';
  metrics.tmItalic = font.lfItalic;
  metrics.tmUnderlined = font.lfUnderline;
  metrics.tmStruckOut = font.lfStrikeOut;
  metrics.tmPitchAndFamily = font.lfPitchAndFamily;
  metrics.tmCharSet = font.lfCharSet;
  return metrics;
}

}  // namespace

bool RecordDrawing(HDC dc, GdiCall call) { return Draw(dc, std::move(call)); }

PaintRecord LastPaintOf(HWND hwnd) {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  auto it = tables.lastPaint.find(hwnd);
  return it == tables.lastPaint.end() ? PaintRecord{} : it->second;
}

void ForgetPaintOf(HWND hwnd) {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  tables.lastPaint.erase(hwnd);
}

std::size_t RecordedPaintCount() {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  return tables.lastPaint.size();
}

const GdiObjectInfo* DescribeGdiObject(HGDIOBJ object) {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  auto it = tables.objects.find(object);
  // The pointer stays valid until DeleteObject erases that entry.
  return it == tables.objects.end() ? nullptr : &it->second;
}

std::size_t LiveGdiObjectCount() {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  // Cached stock objects are left out of the count; DeleteObject never removes them.
  return tables.objects.size() - tables.stock.size();
}

}  // namespace win32

using win32::GdiCall;
using win32::GdiKind;
using win32::GdiObjectInfo;

HBRUSH CreateSolidBrush(COLORREF color) {
  GdiObjectInfo info;
  info.kind = GdiKind::Brush;
  info.color = color;
  return reinterpret_cast<HBRUSH>(win32::AddObject(info));
}

HPEN CreatePen(int, int width, COLORREF color) {
  GdiObjectInfo info;
  info.kind = GdiKind::Pen;
  info.color = color;
  info.width = width;
  return reinterpret_cast<HPEN>(win32::AddObject(info));
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (!font) return nullptr;
  GdiObjectInfo info;
  info.kind = GdiKind::Font;
  info.font = *font;
  return reinterpret_cast<HFONT>(win32::AddObject(info));
}

// Keys from the system-colour range are refused here, so those brushes come only through
// GetSysColorBrush.
HGDIOBJ GetStockObject(int object) { return object >= 0 && object < win32::kSysColorBrushKeys ? win32::Stock(object) : nullptr; }

HBRUSH GetSysColorBrush(int index) {
  return index >= 0 ? reinterpret_cast<HBRUSH>(win32::Stock(win32::kSysColorBrushKeys + index)) : nullptr;
}

HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  auto id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(name));
  const win32::BitmapResource* resource = win32::FindBitmapResource(module, id);
  if (!resource) return nullptr;
  GdiObjectInfo info;
  info.kind = GdiKind::Bitmap;
  info.width = resource->width;
  info.height = resource->height;
  info.resourceId = id;
  // The image stays with the handle after its module is unloaded.
  info.pixels = std::make_shared<const std::vector<COLORREF>>(resource->pixels);
  return reinterpret_cast<HBITMAP>(win32::AddObject(info));
}

int GetObjectA(HGDIOBJ object, int size, void* buffer) {
  const GdiObjectInfo* info = win32::DescribeGdiObject(object);
  if (!info || !buffer) return 0;
  // Only bitmaps and fonts answer, and only into a large enough buffer; anything else gives 0.
  if (info->kind == GdiKind::Bitmap && size >= static_cast<int>(sizeof(BITMAP))) {
    BITMAP bitmap;
    bitmap.bmWidth = info->width;
    bitmap.bmHeight = info->height;
    // Each row has 3 bytes per pixel rounded up to an even count: width 10 gives 30, width 11
    // gives 33 rounded to 34.
    bitmap.bmWidthBytes = (info->width * 24 + 15) / 16 * 2;  // 24-bit rows, padded to words
    bitmap.bmPlanes = 1;
    bitmap.bmBitsPixel = 24;
    *static_cast<BITMAP*>(buffer) = bitmap;
    return sizeof(BITMAP);
  }
  if (info->kind == GdiKind::Font && size >= static_cast<int>(sizeof(LOGFONTA))) {
    *static_cast<LOGFONTA*>(buffer) = info->font;
    return sizeof(LOGFONTA);
  }
  return 0;
}

BOOL DeleteObject(HGDIOBJ object) {
  auto& tables = win32::Tables();
  std::lock_guard lock(tables.mutex);
  auto it = tables.objects.find(object);
  // Stock objects and objects still selected in any open context are refused.
  if (it == tables.objects.end() || it->second.stock) return FALSE;
  for (const auto& [dc, context] : tables.contexts) {
    if (context.font == object || context.brush == object || context.pen == object) return FALSE;
  }
  tables.objects.erase(it);
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  if (!IsWindow(hwnd)) return nullptr;
  HDC dc = win32::OpenContext(hwnd);
  if (paint) {
    paint->hdc = dc;
    // The paint rectangle is always the whole client area.
    GetClientRect(hwnd, &paint->rcPaint);
  }
  return dc;
}

// The window argument is ignored; only the context in the paint structure is closed.
BOOL EndPaint(HWND, const PAINTSTRUCT* paint) { return paint ? win32::CloseContext(paint->hdc) : FALSE; }

HDC GetDC(HWND hwnd) { return IsWindow(hwnd) ? win32::OpenContext(hwnd) : nullptr; }

int ReleaseDC(HWND, HDC dc) { return win32::CloseContext(dc); }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  const GdiObjectInfo* info = win32::DescribeGdiObject(object);
  // There are no memory contexts to draw a bitmap into.
  if (!info || info->kind == GdiKind::Bitmap) return nullptr;
  HGDIOBJ previous = nullptr;
  GdiCall call = win32::Call("SelectObject", {}, {}, object);
  bool done = win32::Record(dc, call, [&](win32::DeviceContext& context) {
    // Fonts and pens have their own slots; any other kind lands in the brush slot.
    HGDIOBJ& slot = info->kind == GdiKind::Font ? context.font : info->kind == GdiKind::Pen ? context.pen : context.brush;
    previous = slot;
    slot = object;
  });
  // An unknown context records nothing and yields null.
  return done ? previous : nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT kind) {
  auto& tables = win32::Tables();
  std::lock_guard lock(tables.mutex);
  auto it = tables.contexts.find(dc);
  if (it == tables.contexts.end()) return nullptr;
  switch (kind) {
    case OBJ_PEN: return it->second.pen;
    case OBJ_BRUSH: return it->second.brush;
    case OBJ_FONT: return it->second.font;
    default: return nullptr;
  }
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  COLORREF previous = 0;
  win32::Record(dc, win32::Call("SetTextColor", {static_cast<long>(color)}), [&](win32::DeviceContext& context) {
    previous = context.textColor;
    context.textColor = color;
  });
  // An unknown context changes nothing and yields 0.
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  COLORREF previous = 0;
  win32::Record(dc, win32::Call("SetBkColor", {static_cast<long>(color)}), [&](win32::DeviceContext& context) {
    previous = context.backgroundColor;
    context.backgroundColor = color;
  });
  return previous;
}

int SetBkMode(HDC dc, int mode) {
  int previous = 0;
  win32::Record(dc, win32::Call("SetBkMode", {mode}), [&](win32::DeviceContext& context) {
    previous = context.backgroundMode;
    context.backgroundMode = mode;
  });
  return previous;
}

namespace win32 {
namespace {
int PaintRectWith(const char* op, HDC dc, const RECT* rect, HBRUSH brush) {
  // A brush that is not a known object fails with 0 before anything is recorded.
  if (!rect || !DescribeGdiObject(reinterpret_cast<HGDIOBJ>(brush))) return 0;
  return Draw(dc, Call(op, {rect->left, rect->top, rect->right, rect->bottom}, {}, reinterpret_cast<HGDIOBJ>(brush)));
}
}  // namespace
}  // namespace win32

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) { return win32::PaintRectWith("FillRect", dc, rect, brush); }
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) { return win32::PaintRectWith("FrameRect", dc, rect, brush); }

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  if (!rect) return FALSE;
  return win32::Draw(dc, win32::Call("DrawFocusRect", {rect->left, rect->top, rect->right, rect->bottom}));
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  // On an unknown context the result has all bits set instead of the colour.
  return win32::Draw(dc, win32::Call("SetPixel", {x, y, static_cast<long>(color)})) ? color : static_cast<COLORREF>(-1);
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  if (!text || length < 0) return FALSE;
  return win32::Draw(dc, win32::Call("TextOut", {x, y}, std::string(text, static_cast<std::size_t>(length))));
}

int DrawTextA(HDC dc, LPCSTR text, int length, RECT* rect, UINT format) {
  if (!text || !rect) return 0;
  std::string drawn = length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
  // The answer is 1 on success, not the height of the text.
  return win32::Draw(dc, win32::Call("DrawText", {rect->left, rect->top, rect->right, rect->bottom, static_cast<long>(format)}, drawn))
             ? 1
             : 0;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, SIZE* size) {
  if (!text || !size) return FALSE;
  std::string measured = length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
  if (!win32::Draw(dc, win32::Call("GetTextExtent", {}, measured))) return FALSE;
  long characters = 0;
  // Counts UTF-8 lead bytes, skipping bytes of the form 10xxxxxx, so "héllo" is 6 bytes but 5
  // characters.
  for (unsigned char byte : measured) characters += (byte & 0xC0) != 0x80;
  size->cx = characters * win32::kDialogFontCharWidth;
  // The size uses the dialog font whatever font is selected; the call is still logged.
  size->cy = win32::kDialogFontHeight;
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return win32::Draw(dc, win32::Call("Rectangle", {left, top, right, bottom}));
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  return win32::Draw(dc, win32::Call("Ellipse", {left, top, right, bottom}));
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  return win32::Record(dc, win32::Call("MoveTo", {x, y}), [&](win32::DeviceContext& context) {
    // The old position is handed out before the new one is stored.
    if (previous) *previous = context.position;
    context.position = POINT{x, y};
  });
}

BOOL LineTo(HDC dc, int x, int y) {
  return win32::Record(dc, win32::Call("LineTo", {x, y}),
                       [&](win32::DeviceContext& context) { context.position = POINT{x, y}; });
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  return win32::Draw(dc, win32::Call("DrawIcon", {x, y}, {}, reinterpret_cast<HGDIOBJ>(icon)));
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
  if (!metrics) return FALSE;
  auto& tables = win32::Tables();
  std::lock_guard lock(tables.mutex);
  auto context = tables.contexts.find(dc);
  if (context == tables.contexts.end()) return FALSE;
  auto font = tables.objects.find(context->second.font);
  *metrics = win32::MetricsOf(font == tables.objects.end() ? LOGFONTA{} : font->second.font);
  return TRUE;
}
