/*
 * Maps window handles to CWnd objects and routes window messages through them. Attach records a
 * permanent mapping, which AfxWndProc uses to find the object for each message. FromHandle makes
 * temporary wrappers for unmapped handles, and AfxDeleteTempMap discards them in the modal loop's
 * idle time. Each dispatched message is pushed on a per-thread stack so that Default and
 * owner-draw reflection can reach it. WindowProc offers a message to OnWndMsg's handlers before
 * the procedure saved in m_pfnSuper.
 */
#include <mfc/app.h>
#include <mfc/dialog.h>
#include <mfc/gdi.h>
#include <mfc/wnd.h>
#include <win32/styles.h>
#include <win32/uidriver.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// Attached objects by handle, shared by every module of the process.
struct HandleMaps {
  // Guards both maps; every lookup and change below takes it.
  std::mutex mutex;
  // Does not own its objects: it holds the object registered by Attach, and the entry is removed
  // by Detach.
  std::map<HWND, CWnd*> permanent;
  // Owns the wrappers FromHandle makes for handles with no permanent entry.
  std::map<HWND, std::unique_ptr<CWnd>> temporary;
};

HandleMaps& Maps() {
  static HandleMaps maps;
  return maps;
}

struct CurrentMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
// The messages being dispatched on this thread. A nested send pushes on top, so back() is the
// innermost message.
thread_local std::vector<CurrentMessage> tlsMessages;

// Pairs each push with a pop, also when the window procedure unwinds by an exception; copying is
// deleted so that one entry is never popped twice.
class CurrentMessageScope {
 public:
  explicit CurrentMessageScope(const CurrentMessage& message) { tlsMessages.push_back(message); }
  ~CurrentMessageScope() { tlsMessages.pop_back(); }
  CurrentMessageScope(const CurrentMessageScope&) = delete;
  CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;
};

// Offers a posted message to PreTranslateMessage of the window it is for and
// of each of its parents, up to the modal window.
bool PreTranslate(MSG& msg, HWND modal) {
  // A window with no parent ends the walk. Stopping at the modal window keeps windows above it
  // from seeing its messages.
  for (HWND hwnd = msg.hwnd; hwnd; hwnd = GetParent(hwnd)) {
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (wnd && wnd->PreTranslateMessage(&msg)) return true;
    if (hwnd == modal) break;
  }
  return false;
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // The old procedure is restored while the handle is still known. Detaching before the destroy
  // means the destroy messages no longer reach this half-destroyed object, so PostNcDestroy is not
  // called from here.
  if (m_hWnd) {
    HWND hwnd = m_hWnd;
    if (m_pfnSuper) UnsubclassWindow();
    Detach();
    ::DestroyWindow(hwnd);
  }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  HandleMaps& maps = Maps();
  std::lock_guard lock(maps.mutex);
  auto it = maps.permanent.find(hwnd);
  return it == maps.permanent.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  // A permanent object always wins over a temporary wrapper.
  if (CWnd* permanent = FromHandlePermanent(hwnd)) return permanent;
  HandleMaps& maps = Maps();
  std::lock_guard lock(maps.mutex);
  // The wrapper returned stays valid only until AfxDeleteTempMap next runs.
  auto& wrapper = maps.temporary[hwnd];
  if (!wrapper) {
    wrapper = std::make_unique<CWnd>();
    wrapper->m_hWnd = hwnd;
  }
  return wrapper.get();
}

void AfxDeleteTempMap() {
  std::map<HWND, std::unique_ptr<CWnd>> doomed;
  {
    HandleMaps& maps = Maps();
    std::lock_guard lock(maps.mutex);
    doomed.swap(maps.temporary);
  }
  // A temporary wrapper does not own its window.
  for (auto& [hwnd, wrapper] : doomed) wrapper->m_hWnd = nullptr;
  AfxDeleteTempDCs();
}

BOOL CWnd::Attach(HWND hwnd) {
  // Refuses a null handle and an object that is already attached. A handle that is already
  // attached to another object is taken over, and that object keeps its m_hWnd.
  if (!hwnd || m_hWnd) return FALSE;
  HandleMaps& maps = Maps();
  std::lock_guard lock(maps.mutex);
  maps.permanent[hwnd] = this;
  m_hWnd = hwnd;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (hwnd) {
    HandleMaps& maps = Maps();
    std::lock_guard lock(maps.mutex);
    auto it = maps.permanent.find(hwnd);
    // Erases the entry only if it is this object's, so a handle that another object took over
    // stays mapped to that object.
    if (it != maps.permanent.end() && it->second == this) maps.permanent.erase(it);
  }
  m_hWnd = nullptr;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  // Attaching before the swap means messages sent as soon as AfxWndProc is installed already find
  // this object. PreSubclassWindow runs before the swap.
  if (!IsWindow(hwnd) || !Attach(hwnd)) return FALSE;
  PreSubclassWindow();
  WNDPROC previous = win32::SubclassWindowProc(hwnd, AfxWndProc);
  // If the window already ran AfxWndProc, nothing is saved, so DefWindowProc cannot loop back into
  // it.
  if (previous != AfxWndProc) m_pfnSuper = previous;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id))) : FALSE;
}

void CWnd::PreSubclassWindow() {}

HWND CWnd::UnsubclassWindow() {
  // The saved procedure is put back only if one was saved; the handle is returned after the
  // mapping is dropped.
  if (m_pfnSuper) win32::SubclassWindowProc(m_hWnd, m_pfnSuper);
  m_pfnSuper = nullptr;
  return Detach();
}

namespace {
void AttachOnCreate(HWND hwnd, void* context) {
  auto* wnd = static_cast<CWnd*>(context);
  wnd->SubclassWindow(hwnd);
}
}  // namespace

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, void* param) {
  // For the length of this call, the hook passes windows to AttachOnCreate with this object as
  // context, which attaches and subclasses them.
  win32::ScopedCreateHook hook(AttachOnCreate, this);
  // The rectangle becomes a position and a size: {10,20,110,70} gives x 10, y 20, width 100,
  // height 50. The id travels in the menu parameter.
  HWND hwnd = CreateWindowExA(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), AfxGetInstanceHandle(), param);
  return hwnd ? TRUE : FALSE;
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) {
  // WS_CHILD is always added, and the trailing creation parameter is not passed on.
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
  // Messages for windows with no permanent object go straight to the system default procedure.
  if (!wnd) return DefWindowProcA(hwnd, message, wParam, lParam);
  CurrentMessageScope current({hwnd, message, wParam, lParam});
  LRESULT result = wnd->WindowProc(message, wParam, lParam);
  // After the last message, the object is unmapped and forgets its saved procedure. PostNcDestroy
  // runs last because it may delete the object. The handle check skips an object that was detached
  // or re-attached while handling the message.
  if (message == WM_NCDESTROY && wnd->m_hWnd == hwnd) {
    wnd->m_pfnSuper = nullptr;
    wnd->Detach();
    wnd->PostNcDestroy();
  }
  return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // A message that OnWndMsg does not take goes on to the previous window procedure.
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  // Outside any dispatch there is no current message, so the result is 0.
  if (tlsMessages.empty()) return 0;
  const CurrentMessage& current = tlsMessages.back();
  return DefWindowProc(current.message, current.wParam, current.lParam);
}

// WM_COMMAND and WM_NOTIFY go through reflection and then the map. Owner-draw messages try the map
// first, then the virtual handlers, and count as handled. Anything else goes to the map alone, and
// FALSE sends it on to DefWindowProc.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_COMMAND:
      if (OnCommand(wParam, lParam)) {
        *result = 0;
        return TRUE;
      }
      return FALSE;
    case WM_NOTIFY:
      return OnNotify(wParam, lParam, result);
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
      if (DispatchToMap(message, 0, 0, wParam, lParam, result)) return TRUE;
      switch (message) {
        case WM_DRAWITEM: OnDrawItem(static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); *result = TRUE; break;
        case WM_MEASUREITEM: OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); *result = TRUE; break;
        // A compare answers with the handler's order value; draw and measure answer TRUE.
        default: *result = OnCompareItem(static_cast<int>(wParam), reinterpret_cast<COMPAREITEMSTRUCT*>(lParam));
      }
      return TRUE;
    default:
      return DispatchToMap(message, 0, 0, wParam, lParam, result) ? TRUE : FALSE;
  }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  auto control = reinterpret_cast<HWND>(lParam);
  // A command from a control is first offered back to that control's own object as a reflected
  // message. Menu and accelerator commands carry no control handle.
  if (control) {
    CWnd* child = FromHandlePermanent(control);
    if (child && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
  }
  // The map is keyed by notification code and id: wParam 0x00010064 gives code 1 and id 100.
  return DispatchToMap(WM_COMMAND, HIWORD(wParam), LOWORD(wParam), wParam, lParam, nullptr) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  CWnd* child = FromHandlePermanent(header->hwndFrom);
  if (child && child->OnChildNotify(WM_NOTIFY, wParam, lParam, result)) return TRUE;
  return DispatchToMap(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), wParam, lParam, result) ? TRUE
                                                                                                         : FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // A reflected message is looked up at WM_REFLECT_BASE plus the message and keyed by the
  // notification code; for a WM_NOTIFY, lParam must point at a header.
  UINT code = message == WM_NOTIFY ? reinterpret_cast<NMHDR*>(lParam)->code : HIWORD(wParam);
  return DispatchToMap(WM_REFLECT_BASE + message, code, 0, wParam, lParam, result) ? TRUE : FALSE;
}

void CWnd::PostNcDestroy() {}

bool CWnd::ReflectOwnerDraw(HWND control, LRESULT* result) {
  // Reflects the message that is being dispatched on this thread rather than any arguments, so it
  // does nothing outside dispatch.
  if (tlsMessages.empty()) return false;
  const CurrentMessage& current = tlsMessages.back();
  CWnd* child = FromHandlePermanent(control);
  return child && child->OnChildNotify(current.message, current.wParam, current.lParam, result);
}

void CWnd::OnDrawItem(int, DRAWITEMSTRUCT* draw) {
  LRESULT result = 0;
  if (draw) ReflectOwnerDraw(draw->hwndItem, &result);
}

// The record names no window: the control is the child with the id.
void CWnd::OnMeasureItem(int, MEASUREITEMSTRUCT* measure) {
  LRESULT result = 0;
  // With control id 7, the control is this window's child with id 7.
  if (measure) ReflectOwnerDraw(::GetDlgItem(m_hWnd, static_cast<int>(measure->CtlID)), &result);
}

int CWnd::OnCompareItem(int, COMPAREITEMSTRUCT* compare) {
  LRESULT result = 0;
  if (compare) ReflectOwnerDraw(compare->hwndItem, &result);
  return static_cast<int>(result);
}

// Each of these passes the current message to the previous procedure with its original parameters,
// and ignores the arguments it is given.
void CWnd::OnPaint() { Default(); }
void CWnd::OnDestroy() { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnDeleteItem(int, DELETEITEMSTRUCT*) { Default(); }
void CWnd::OnLButtonDown(UINT, POINT) { Default(); }
void CWnd::OnLButtonUp(UINT, POINT) { Default(); }
void CWnd::OnRButtonDown(UINT, POINT) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnContextMenu(CWnd*, POINT) { Default(); }

void CWnd::DoDataExchange(CDataExchange*) {}

// A Failure thrown by DoDataExchange turns into FALSE; other exceptions propagate.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (const CDataExchange::Failure&) {
    return FALSE;
  }
  return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::SetWindowText(LPCSTR text) { SetWindowTextA(m_hWnd, text); }

void CWnd::GetWindowText(CString& text) const { text = win32::GetWindowTextString(m_hWnd).c_str(); }

int CWnd::GetWindowTextLength() const { return GetWindowTextLengthA(m_hWnd); }

BOOL CWnd::SetDlgItemText(int id, LPCSTR text) { return SetWindowTextA(::GetDlgItem(m_hWnd, id), text); }

int CWnd::GetDlgItemText(int id, CString& text) const {
  text = win32::GetWindowTextString(::GetDlgItem(m_hWnd, id)).c_str();
  return text.GetLength();
}

void CWnd::ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
void CWnd::ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  DWORD style = GetStyle();
  // Style 0x3 with remove 0x1 and add 0x4 gives 0x6. The add bits win over the remove bits, and
  // nothing is written when the style is unchanged.
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
  DWORD style = GetExStyle();
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(changed));
  return TRUE;
}

void CWnd::GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(const RECT* rect, BOOL repaint) {
  // A null rectangle is ignored.
  if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}
// The caller owns the returned object and hands it back through ReleaseDC.
CDC* CWnd::GetDC() {
  HDC hdc = ::GetDC(m_hWnd);
  if (!hdc) return nullptr;
  auto* dc = new CDC;
  dc->m_hDC = hdc;
  return dc;
}

int CWnd::ReleaseDC(CDC* dc) {
  if (!dc) return 0;
  int released = ::ReleaseDC(m_hWnd, dc->m_hDC);
  // The handle is cleared before the delete, once the system has released it.
  dc->m_hDC = nullptr;
  delete dc;
  return released;
}

void CWnd::Invalidate(BOOL erase) { InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

// The previously focused window may come back as a temporary wrapper.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }

void CWnd::SetFont(CFont* font, BOOL redraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), MAKELPARAM(redraw ? 1 : 0, 0));
}

CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessageA(m_hWnd, WM_GETFONT, 0, 0))); }

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type) {
  // With no caption given, the application name is used.
  return MessageBoxA(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}

// Dispatches queued messages without blocking. On an empty queue it paints, discards temporary
// wrappers and lets the UI driver act. If the driver has nothing to do, it closes the window once
// and then ends the loop with IDCANCEL.
int CWnd::RunModalLoop() {
  bool closedForDriver = false;
  while (ContinueModal()) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!PreTranslate(msg, m_hWnd)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      continue;
    }
    win32::PaintInvalidWindows();
    AfxDeleteTempMap();
    // The idle steps can end the loop or destroy the window.
    if (!ContinueModal()) break;
    if (win32::DriveModal(m_hWnd)) continue;
    // Nobody left to act: close the window as by its close box, once; a
    // window that refuses to close is ended as cancelled so nothing hangs.
    if (!closedForDriver) {
      closedForDriver = true;
      win32::ui::Close(m_hWnd);
    } else {
      EndModalLoop(IDCANCEL);
    }
  }
  return m_nModalResult;
}

void CWnd::EndModalLoop(int result) {
  // Only records the result; the loop stops at its next check.
  m_nModalResult = result;
  m_bModalContinue = false;
}

// A destroyed window also ends the loop, and the loop then returns whatever m_nModalResult holds.
BOOL CWnd::ContinueModal() { return m_bModalContinue && IsWindow(m_hWnd) ? TRUE : FALSE; }
