/*
 * Wraps GDI handles in objects that either own or borrow them. A CGdiObject owns its handle and
 * deletes it when destroyed, unless Detach hands the handle back first. CDC wraps the objects that
 * SelectObject displaces as borrowed wrappers and frees only those wrappers. FromHandle returns
 * per-thread temporary wrappers, reused for the same handle until AfxDeleteTempDCs clears them.
 * CPaintDC and CClientDC take their device context in the constructor and give it back in the
 * destructor, and CImageList owns its image list in the same way.
 */
#include <mfc/app.h>
#include <mfc/gdi.h>
#include <mfc/wnd.h>
#include <win32/icons.h>

#include <map>
#include <memory>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CImageList, CObject)

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ object) {
  // Refuses a null handle, as from a failed creation, and refuses to replace a handle already
  // held, so a second Create on the same object returns FALSE and keeps the first handle.
  if (m_hObject || !object) return FALSE;
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  m_hObject = nullptr;
  return object;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detach clears m_hObject before the delete, so the wrapper never holds a freed handle.
  return ::DeleteObject(Detach());
}

// If creation fails the brush stays empty, with m_hObject null.
CBrush::CBrush(COLORREF color) { CreateSolidBrush(color); }
BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }

CPen::CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
BOOL CPen::CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }

BOOL CFont::CreateFontIndirect(const LOGFONTA* font) { return Attach(::CreateFontIndirectA(font)); }

namespace {
// Wrappers of objects that nobody owns, per thread, freed when the thread
// idles (AfxDeleteTempDCs).
thread_local std::map<HDC, std::unique_ptr<CDC>> tlsTemporaryDCs;
thread_local std::map<HFONT, std::unique_ptr<CFont>> tlsTemporaryFonts;

template <class Wrapper, class Handle>
Wrapper* TemporaryWrapper(std::map<Handle, std::unique_ptr<Wrapper>>& wrappers, Handle handle) {
  if (!handle) return nullptr;
  // operator[] inserts an empty slot on first use, so each handle gets one wrapper: two calls with
  // the same HDC return the same CDC.
  auto& wrapper = wrappers[handle];
  if (!wrapper) {
    wrapper = std::make_unique<Wrapper>();
    wrapper->Attach(handle);
  }
  return wrapper.get();
}
}  // namespace

CFont* CFont::FromHandle(HFONT font) { return TemporaryWrapper(tlsTemporaryFonts, font); }

// Returns the number of bytes written, or 0 on failure.
int CFont::GetLogFont(LOGFONTA* font) const { return ::GetObjectA(m_hObject, sizeof(LOGFONTA), font); }

BOOL CBitmap::LoadBitmap(UINT id) { return Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id))); }
int CBitmap::GetBitmap(BITMAP* bitmap) const { return ::GetObjectA(m_hObject, sizeof(BITMAP), bitmap); }

CDC::~CDC() {
  // Displaced objects belong to the device context's earlier state, not to this wrapper, so each
  // one is detached before its wrapper is deleted and the GDI object itself survives.
  for (CGdiObject* object : borrowed_) {
    object->Detach();
    delete object;
  }
}

CDC* CDC::FromHandle(HDC dc) { return TemporaryWrapper(tlsTemporaryDCs, dc); }

void AfxDeleteTempDCs() {
  // Destroying a temporary CDC frees only its borrowed wrappers; the HDC itself is left alone.
  tlsTemporaryDCs.clear();
  // A temporary font wrapper does not own its font.
  for (auto& [font, wrapper] : tlsTemporaryFonts) wrapper->Detach();
  tlsTemporaryFonts.clear();
}

BOOL CDC::Attach(HDC dc) {
  if (m_hDC || !dc) return FALSE;
  m_hDC = dc;
  return TRUE;
}

HDC CDC::Detach() {
  HDC dc = m_hDC;
  m_hDC = nullptr;
  return dc;
}

template <class Wrapper>
Wrapper* CDC::Borrow(HGDIOBJ object) {
  if (!object) return nullptr;
  // Each call makes a new wrapper, even for a handle seen before, and the list grows until the CDC
  // is destroyed.
  auto* wrapper = new Wrapper;
  wrapper->Attach(object);
  borrowed_.push_back(wrapper);
  return wrapper;
}

template <class Wrapper>
Wrapper* CDC::Select(Wrapper* object) {
  // SelectObject answers the object it displaces, and that object is what gets wrapped: selecting
  // a font into a fresh DC returns a wrapper of the DC's default font.
  return object ? Borrow<Wrapper>(::SelectObject(m_hDC, object->m_hObject)) : nullptr;
}

CFont* CDC::SelectObject(CFont* font) { return Select(font); }
CBrush* CDC::SelectObject(CBrush* brush) { return Select(brush); }
CPen* CDC::SelectObject(CPen* pen) { return Select(pen); }
CGdiObject* CDC::SelectObject(CGdiObject* object) { return Select(object); }
// The wrapper returned is of the displaced object, not of the stock object.
CGdiObject* CDC::SelectStockObject(int object) { return Borrow<CGdiObject>(::SelectObject(m_hDC, ::GetStockObject(object))); }
CFont* CDC::GetCurrentFont() { return Borrow<CFont>(::GetCurrentObject(m_hDC, OBJ_FONT)); }

COLORREF CDC::SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
COLORREF CDC::SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }

void CDC::FillRect(const RECT* rect, CBrush* brush) {
  // A null brush draws nothing.
  if (brush) ::FillRect(m_hDC, rect, *brush);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color) {
  // The temporary brush is deleted when it leaves scope, after FillRect has used it.
  CBrush brush(color);
  FillRect(rect, &brush);
}

BOOL CDC::TextOut(int x, int y, LPCSTR text, int length) { return ::TextOutA(m_hDC, x, y, text, length); }
// Passes the length from GetLength rather than relying on a terminating NUL.
BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }

SIZE CDC::GetTextExtent(const CString& text) const {
  SIZE size;
  ::GetTextExtentPoint32A(m_hDC, text, text.GetLength(), &size);
  return size;
}
int CDC::DrawText(const CString& text, RECT* rect, UINT format) {
  // DrawTextA may change rect: with DT_CALCRECT it receives the text's bounds and nothing is
  // drawn.
  return ::DrawTextA(m_hDC, text, text.GetLength(), rect, format);
}
BOOL CDC::Rectangle(const RECT* rect) { return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE; }
BOOL CDC::Rectangle(int left, int top, int right, int bottom) { return ::Rectangle(m_hDC, left, top, right, bottom); }
BOOL CDC::Ellipse(int left, int top, int right, int bottom) { return ::Ellipse(m_hDC, left, top, right, bottom); }
BOOL CDC::Ellipse(const RECT* rect) { return rect ? Ellipse(rect->left, rect->top, rect->right, rect->bottom) : FALSE; }
void CDC::FrameRect(const RECT* rect, CBrush* brush) {
  if (brush) ::FrameRect(m_hDC, rect, *brush);
}
void CDC::DrawFocusRect(const RECT* rect) { ::DrawFocusRect(m_hDC, rect); }
COLORREF CDC::SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
// The null last argument means the previous position is not reported.
BOOL CDC::MoveTo(int x, int y) { return ::MoveToEx(m_hDC, x, y, nullptr); }
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

// BeginPaint fills m_ps and validates the update region, and the destructor's EndPaint must pair
// with it, so a CPaintDC belongs only in WM_PAINT handling.
CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { m_hDC = ::BeginPaint(m_hWnd, &m_ps); }
CPaintDC::~CPaintDC() { ::EndPaint(m_hWnd, &m_ps); }

// A null window gives a device context for the whole screen.
CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { m_hDC = ::GetDC(m_hWnd); }
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, m_hDC); }

BOOL CDC::GetTextMetrics(TEXTMETRICA* metrics) const { return ::GetTextMetricsA(m_hDC, metrics); }

CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(UINT bitmapId, int imageWidth, int grow, COLORREF mask) {
  // An existing list is kept: Create returns FALSE rather than replace it.
  if (m_hImageList) return FALSE;
  // grow is how many images the list makes room for each time it fills up, and mask is the colour
  // drawn as transparent.
  m_hImageList = ImageList_LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(bitmapId), imageWidth, grow, mask,
                                      IMAGE_BITMAP, LR_DEFAULTCOLOR);
  return m_hImageList ? TRUE : FALSE;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT style) {
  return dc ? ImageList_Draw(m_hImageList, image, dc->m_hDC, point.x, point.y, style) : FALSE;
}

BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  BOOL destroyed = ImageList_Destroy(m_hImageList);
  // Cleared even if destruction fails, so the destructor never tries the same list twice.
  m_hImageList = nullptr;
  return destroyed;
}
