#pragma once
// CWnd: a class-library object attached to a window handle. Attached windows
// route their messages through the object's message map; unknown handles get
// temporary wrapper objects that live until the next idle time.
#include <mfc/afxstring.h>
#include <mfc/cmdtarget.h>
#include <win32/window.h>

class CDataExchange;
class CDC;
class CFont;

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  operator HWND() const { return m_hWnd; }  // NOLINT: implicit, as in the class library
  HWND GetSafeHwnd() const { return m_hWnd; }

  static CWnd* FromHandle(HWND hwnd);           // a temporary wrapper for windows without an object
  static CWnd* FromHandlePermanent(HWND hwnd);  // only an attached object, else null

  BOOL Attach(HWND hwnd);
  HWND Detach();
  // Attaches and routes the window's messages through this object first.
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();
  // Called once the object is attached and before it sees the window's
  // messages: for a window made by Create as well as for a dialog control.
  virtual void PreSubclassWindow();

  virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      void* context = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, void* param = nullptr);
  virtual BOOL DestroyWindow();

  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual void DoDataExchange(CDataExchange* dx);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  void SetWindowText(LPCSTR text);
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  BOOL SetDlgItemText(int id, LPCSTR text);
  int GetDlgItemText(int id, CString& text) const;

  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  BOOL IsIconic() const;

  CWnd* GetParent() const;
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

  void GetClientRect(RECT* rect) const;
  void GetWindowRect(RECT* rect) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const RECT* rect, BOOL repaint = TRUE);
  void ClientToScreen(POINT* point) const;
  void ScreenToClient(POINT* point) const;
  // A device context of the window, owned by the window until ReleaseDC.
  CDC* GetDC();
  int ReleaseDC(CDC* dc);
  void Invalidate(BOOL erase = TRUE);
  void UpdateWindow();

  CWnd* SetFocus();
  static CWnd* GetFocus();
  static CWnd* GetActiveWindow();
  HICON SetIcon(HICON icon, BOOL bigIcon);
  // The window keeps the font, which its owner keeps alive; null for none.
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;

  int MessageBox(LPCSTR text, LPCSTR caption = nullptr, UINT type = 0);

  // The modal loop: pumps posted messages, and when none is waiting lets the
  // UI driver act. Runs while the modal flag is set (the caller sets it before
  // creating the window) and returns the result passed to EndModalLoop.
  virtual int RunModalLoop();
  virtual void EndModalLoop(int result);
  virtual BOOL ContinueModal();

 protected:
  // The message being handled, so that a handler can ask for default processing.
  LRESULT Default();
  // Offers the current owner-draw message to the control it is about.
  bool ReflectOwnerDraw(HWND control, LRESULT* result);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A notification the control sends to its parent is first offered to the
  // control's own map (reflection).
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual void PostNcDestroy();

  void OnPaint();
  void OnDestroy();
  BOOL OnNcActivate(BOOL active);
  void OnSize(UINT type, int width, int height);
  void OnDeleteItem(int id, DELETEITEMSTRUCT* deleted);
  // Input handlers a class maps with ON_WM_...; each does the default processing.
  void OnLButtonDown(UINT flags, POINT point);
  void OnLButtonUp(UINT flags, POINT point);
  void OnRButtonDown(UINT flags, POINT point);
  void OnKeyDown(UINT key, UINT repeats, UINT flags);
  void OnKeyUp(UINT key, UINT repeats, UINT flags);
  void OnContextMenu(CWnd* wnd, POINT point);
  // Owner-drawn controls: unless the parent's map handles the message, the
  // parent hands it back to the control's own object (reflection).
  void OnDrawItem(int id, DRAWITEMSTRUCT* draw);
  void OnMeasureItem(int id, MEASUREITEMSTRUCT* measure);
  int OnCompareItem(int id, COMPAREITEMSTRUCT* compare);

  WNDPROC m_pfnSuper = nullptr;
  int m_nModalResult = 0;
  bool m_bModalContinue = false;

  friend LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Frees the temporary wrapper objects; the modal loop calls it when idle.
void AfxDeleteTempMap();
