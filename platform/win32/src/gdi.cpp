#include <win32/gdi.h>

#include <map>
#include <mutex>

namespace win32 {

namespace {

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
  std::vector<GdiCall> calls;
};

struct GdiTables {
  std::mutex mutex;
  std::map<HGDIOBJ, GdiObjectInfo> objects;
  std::map<HDC, DeviceContext> contexts;
  std::map<HWND, PaintRecord> lastPaint;
  std::map<int, HGDIOBJ> stock;
  UINT_PTR nextHandle = 0x1000;
};

GdiTables& Tables() {
  static GdiTables tables;
  return tables;
}

template <class Handle>
Handle NewHandle(GdiTables& tables) {
  return reinterpret_cast<Handle>(tables.nextHandle += 4);
}

HGDIOBJ AddObject(const GdiObjectInfo& info) {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  auto handle = NewHandle<HGDIOBJ>(tables);
  tables.objects.emplace(handle, info);
  return handle;
}

HGDIOBJ Stock(int object) {
  GdiTables& tables = Tables();
  {
    std::lock_guard lock(tables.mutex);
    auto it = tables.stock.find(object);
    if (it != tables.stock.end()) return it->second;
  }
  GdiObjectInfo info;
  info.stock = true;
  switch (object) {
    case WHITE_BRUSH: info.kind = GdiKind::Brush; info.color = RGB(255, 255, 255); break;
    case BLACK_BRUSH: info.kind = GdiKind::Brush; info.color = RGB(0, 0, 0); break;
    case NULL_BRUSH: info.kind = GdiKind::Brush; break;
    case BLACK_PEN: info.kind = GdiKind::Pen; info.width = 1; break;
    case SYSTEM_FONT: info.kind = GdiKind::Font; break;
    default: return nullptr;
  }
  HGDIOBJ handle = AddObject(info);
  std::lock_guard lock(tables.mutex);
  return tables.stock.emplace(object, handle).first->second;
}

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
  change(context);
  call.font = context.font;
  call.brush = context.brush;
  call.pen = context.pen;
  call.textColor = context.textColor;
  call.backgroundMode = context.backgroundMode;
  auto describe = [&](HGDIOBJ object) {
    auto found = tables.objects.find(object);
    return found == tables.objects.end() ? GdiObjectInfo{} : found->second;
  };
  call.objectInfo = describe(call.object);
  call.fontInfo = describe(call.font);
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

}  // namespace

PaintRecord LastPaintOf(HWND hwnd) {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  auto it = tables.lastPaint.find(hwnd);
  return it == tables.lastPaint.end() ? PaintRecord{} : it->second;
}

const GdiObjectInfo* DescribeGdiObject(HGDIOBJ object) {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
  auto it = tables.objects.find(object);
  return it == tables.objects.end() ? nullptr : &it->second;
}

std::size_t LiveGdiObjectCount() {
  GdiTables& tables = Tables();
  std::lock_guard lock(tables.mutex);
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

HGDIOBJ GetStockObject(int object) { return win32::Stock(object); }

BOOL DeleteObject(HGDIOBJ object) {
  auto& tables = win32::Tables();
  std::lock_guard lock(tables.mutex);
  auto it = tables.objects.find(object);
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
    GetClientRect(hwnd, &paint->rcPaint);
  }
  return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) { return paint ? win32::CloseContext(paint->hdc) : FALSE; }

HDC GetDC(HWND hwnd) { return IsWindow(hwnd) ? win32::OpenContext(hwnd) : nullptr; }

int ReleaseDC(HWND, HDC dc) { return win32::CloseContext(dc); }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  const GdiObjectInfo* info = win32::DescribeGdiObject(object);
  if (!info) return nullptr;
  HGDIOBJ previous = nullptr;
  GdiCall call = win32::Call("SelectObject", {}, {}, object);
  bool done = win32::Record(dc, call, [&](win32::DeviceContext& context) {
    HGDIOBJ& slot = info->kind == GdiKind::Font ? context.font : info->kind == GdiKind::Pen ? context.pen : context.brush;
    previous = slot;
    slot = object;
  });
  return done ? previous : nullptr;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  COLORREF previous = 0;
  win32::Record(dc, win32::Call("SetTextColor", {static_cast<long>(color)}), [&](win32::DeviceContext& context) {
    previous = context.textColor;
    context.textColor = color;
  });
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

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!rect || !win32::DescribeGdiObject(reinterpret_cast<HGDIOBJ>(brush))) return 0;
  return win32::Draw(dc, win32::Call("FillRect", {rect->left, rect->top, rect->right, rect->bottom}, {},
                                 reinterpret_cast<HGDIOBJ>(brush)));
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  if (!text || length < 0) return FALSE;
  return win32::Draw(dc, win32::Call("TextOut", {x, y}, std::string(text, static_cast<std::size_t>(length))));
}

int DrawTextA(HDC dc, LPCSTR text, int length, RECT* rect, UINT format) {
  if (!text || !rect) return 0;
  std::string drawn = length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
  return win32::Draw(dc, win32::Call("DrawText", {rect->left, rect->top, rect->right, rect->bottom, static_cast<long>(format)}, drawn))
             ? 1
             : 0;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, SIZE* size) {
  if (!text || !size) return FALSE;
  std::string measured = length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
  if (!win32::Draw(dc, win32::Call("GetTextExtent", {}, measured))) return FALSE;
  long characters = 0;
  for (unsigned char byte : measured) characters += (byte & 0xC0) != 0x80;
  size->cx = characters * win32::kDialogFontCharWidth;
  size->cy = win32::kDialogFontHeight;
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return win32::Draw(dc, win32::Call("Rectangle", {left, top, right, bottom}));
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  return win32::Record(dc, win32::Call("MoveTo", {x, y}), [&](win32::DeviceContext& context) {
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
