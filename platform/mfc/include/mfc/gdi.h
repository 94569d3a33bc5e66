#pragma once
// Wrappers of the recorded GDI: objects that own their handle, and device
// contexts for painting a window.
#include <mfc/afxstring.h>
#include <mfc/object.h>
#include <win32/commctrl.h>
#include <win32/gdi.h>

#include <vector>

class CWnd;

class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)
 public:
  CGdiObject() = default;
  ~CGdiObject() override;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ m_hObject = nullptr;
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL Attach(HGDIOBJ object);
  HGDIOBJ Detach();
  BOOL DeleteObject();
};

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color);
  BOOL CreateSolidBrush(COLORREF color);
  operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }  // NOLINT
};

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color);
  BOOL CreatePen(int style, int width, COLORREF color);
  operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }  // NOLINT
};

class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)
 public:
  // A wrapper that does not own the font and lives until the next idle time.
  static CFont* FromHandle(HFONT font);
  BOOL CreateFontIndirect(const LOGFONTA* font);
  int GetLogFont(LOGFONTA* font) const;  // 0 without a font
  operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }  // NOLINT
};

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)
 public:
  // From the resources of the current module state.
  BOOL LoadBitmap(UINT id);
  int GetBitmap(BITMAP* bitmap) const;
  operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }  // NOLINT
};

class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)
 public:
  CDC() = default;
  ~CDC() override;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }  // NOLINT: implicit, as in the class library

  // A wrapper for a DC the caller does not own (an owner-drawn control's),
  // which lives until the next idle time and never releases the DC.
  static CDC* FromHandle(HDC dc);
  BOOL Attach(HDC dc);
  HDC Detach();

  // The previously selected object comes back as a wrapper that lives as
  // long as this DC and does not own its handle.
  CFont* SelectObject(CFont* font);
  CBrush* SelectObject(CBrush* brush);
  CPen* SelectObject(CPen* pen);
  CGdiObject* SelectObject(CGdiObject* object);  // any kind, as a stock object comes back
  CGdiObject* SelectStockObject(int object);
  CFont* GetCurrentFont();

  COLORREF SetTextColor(COLORREF color);
  COLORREF SetBkColor(COLORREF color);
  int SetBkMode(int mode);

  void FillRect(const RECT* rect, CBrush* brush);
  void FillSolidRect(const RECT* rect, COLORREF color);
  BOOL TextOut(int x, int y, LPCSTR text, int length);
  BOOL TextOut(int x, int y, const CString& text);
  SIZE GetTextExtent(const CString& text) const;
  int DrawText(const CString& text, RECT* rect, UINT format);
  BOOL Rectangle(const RECT* rect);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(const RECT* rect);
  void FrameRect(const RECT* rect, CBrush* brush);
  void DrawFocusRect(const RECT* rect);
  COLORREF SetPixel(int x, int y, COLORREF color);
  BOOL MoveTo(int x, int y);
  BOOL LineTo(int x, int y);
  BOOL DrawIcon(int x, int y, HICON icon);
  BOOL GetTextMetrics(TEXTMETRICA* metrics) const;

 protected:
  template <class Wrapper>
  Wrapper* Select(Wrapper* object);
  template <class Wrapper>
  Wrapper* Borrow(HGDIOBJ object);

 private:
  std::vector<CGdiObject*> borrowed_;
};

// Frees the wrappers CDC::FromHandle and CFont::FromHandle made;
// AfxDeleteTempMap calls it.
void AfxDeleteTempDCs();

class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  PAINTSTRUCT m_ps;

 private:
  HWND m_hWnd;
};

class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 private:
  HWND m_hWnd;
};

// An image list loaded from a bitmap resource of the current module (see
// win32/commctrl.h); it destroys its list.
class CImageList : public CObject {
  DECLARE_DYNAMIC(CImageList)
 public:
  CImageList() = default;
  ~CImageList() override;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  HIMAGELIST m_hImageList = nullptr;
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }

  BOOL Create(UINT bitmapId, int imageWidth, int grow, COLORREF mask);
  BOOL Draw(CDC* dc, int image, POINT point, UINT style);
  BOOL DeleteImageList();
};
