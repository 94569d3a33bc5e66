/*
 * Emulates the window manager: each window is a WindowRecord in a table keyed by handle under the
 * system mutex, and class names map, ignoring ASCII case, to window procedures. A window belongs
 * to the thread that created it. SendMessageA calls the procedure directly on that thread and
 * otherwise hands the call to it through CallOnWindowThread, while most queries and state changes
 * use OnWindowThread for the same reason. Posted messages go to per-thread queues that
 * PeekMessageA and GetMessageA read after serving waiting sent calls. Focus, the active window and
 * the creation hook are thread-local. Painting is tracked by needsPaint and the pending-paint
 * helpers.
 */
#include <win32/window.h>

#include <win32/gdi.h>
#include <win32/styles.h>
#include <win32/text.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "pending_paints.h"
#include "thread_queue.h"
#include "window_table.h"

namespace {
// Per user-interface thread, as on the real system.
thread_local win32::CreateHook tlsCreateHook = nullptr;
// Passed to the creation hook together with the new window's handle.
thread_local void* tlsCreateContext = nullptr;
// Each thread sees only the focus it set itself.
thread_local HWND tlsFocus = nullptr;
thread_local HWND tlsActive = nullptr;
}  // namespace

namespace win32 {

namespace {

struct ClassRegistry {
  std::mutex mutex;
  // Keys are upper-cased, so "button" and "BUTTON" name the same class. This registry uses its own
  // mutex, not the system mutex.
  std::map<std::string, WNDPROC> procs;
};

ClassRegistry& Classes() {
  static ClassRegistry registry;
  return registry;
}

WNDPROC FindClassProc(const std::string& className) {
  RegisterBuiltInClasses();
  ClassRegistry& registry = Classes();
  std::lock_guard lock(registry.mutex);
  auto it = registry.procs.find(UpperAscii(className));
  return it == registry.procs.end() ? nullptr : it->second;
}

}  // namespace

WindowTable& WindowTable::Instance() {
  static WindowTable table;
  return table;
}

HWND WindowTable::Add(std::unique_ptr<WindowRecord> record) {
  std::lock_guard lock(SystemMutex());
  // Handles are never reused, so a stale handle is always recognised.
  HWND handle = reinterpret_cast<HWND>(static_cast<UINT_PTR>(nextHandle_ += 4));
  // Each handle is nextHandle_ plus 4, stamped on the record before it is stored.
  record->handle = handle;
  windows_.emplace(handle, std::move(record));
  return handle;
}

WindowRecord* WindowTable::Find(HWND hwnd) {
  std::lock_guard lock(SystemMutex());
  // The returned pointer is used after the lock is released and stays valid only until Remove.
  return FindLocked(hwnd);
}

WindowRecord* WindowTable::FindLocked(HWND hwnd) {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second.get();
}

void WindowTable::Remove(HWND hwnd) {
  std::unique_ptr<WindowRecord> doomed;
  {
    std::lock_guard lock(SystemMutex());
    auto it = windows_.find(hwnd);
    if (it == windows_.end()) return;
    // The record is destroyed when doomed goes out of scope after the unlock, so its destructor
    // runs without the system mutex.
    doomed = std::move(it->second);
    windows_.erase(it);
  }
}

std::size_t WindowTable::Count() {
  std::lock_guard lock(SystemMutex());
  return windows_.size();
}

HWND WindowTable::LastHandle() {
  std::lock_guard lock(SystemMutex());
  // The most recently issued handle, even if that window is already gone.
  return reinterpret_cast<HWND>(nextHandle_);
}

std::vector<HWND> WindowTable::Handles() {
  std::lock_guard lock(SystemMutex());
  std::vector<HWND> handles;
  handles.reserve(windows_.size());
  for (const auto& [handle, record] : windows_) handles.push_back(handle);
  // Handles only grow, so ascending order is creation order.
  std::sort(handles.begin(), handles.end());
  return handles;
}

WindowRecord* Record(HWND hwnd) { return WindowTable::Instance().Find(hwnd); }

ControlState* GetControlState(HWND hwnd) {
  WindowRecord* record = Record(hwnd);
  return record ? record->controlState.get() : nullptr;
}

void SetControlState(HWND hwnd, std::unique_ptr<ControlState> state) {
  if (WindowRecord* record = Record(hwnd)) record->controlState = std::move(state);
}

std::string GetWindowTextString(HWND hwnd) {
  int length = GetWindowTextLengthA(hwnd);
  // The buffer has room for the NUL; the string is then cut to the count actually copied, which
  // covers text that shrank in between.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  int copied = GetWindowTextA(hwnd, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

std::string GetClassNameString(HWND hwnd) {
  WindowRecord* record = Record(hwnd);
  return record ? record->className : std::string();
}

std::vector<HWND> GetChildren(HWND hwnd) {
  // The child list is copied on the owner thread, so later changes to it do not affect the
  // caller's loop.
  return OnWindowThread(hwnd, [hwnd] {
    WindowRecord* record = Record(hwnd);
    return record ? record->children : std::vector<HWND>();
  });
}

HWND ContainerOf(HWND hwnd) {
  WindowRecord* record = Record(hwnd);
  // Only WS_CHILD windows have a container; an owned popup returns null even though it has a
  // parent.
  return record && (record->style & WS_CHILD) ? record->parent : nullptr;
}

bool IsDescendant(HWND ancestor, HWND hwnd) {
  // Only true ancestors count; a window is not its own descendant.
  for (HWND parent = ContainerOf(hwnd); parent; parent = ContainerOf(parent)) {
    if (parent == ancestor) return true;
  }
  return false;
}

namespace {
HWND FindDescendantWhere(HWND root, int id, bool visibleOnly) {
  // Depth-first, in child-list order.
  for (HWND child : GetChildren(root)) {
    if (visibleOnly && !IsWindowVisible(child)) continue;
    if (GetDlgCtrlID(child) == id) return child;
    if (HWND found = FindDescendantWhere(child, id, visibleOnly)) return found;
  }
  return nullptr;
}
}  // namespace

HWND FindDescendant(HWND root, int id) {
  // A hidden control is returned only when no visible one has the id.
  if (HWND visible = FindDescendantWhere(root, id, true)) return visible;
  return FindDescendantWhere(root, id, false);
}

ScopedCreateHook::ScopedCreateHook(CreateHook hook, void* context)
    : previousHook_(tlsCreateHook), previousContext_(tlsCreateContext) {
  tlsCreateHook = hook;
  tlsCreateContext = context;
}

ScopedCreateHook::~ScopedCreateHook() {
  tlsCreateHook = previousHook_;
  tlsCreateContext = previousContext_;
}

std::size_t LiveWindowCount() { return WindowTable::Instance().Count(); }

void RegisterPlainClass(const char* className) {
  // An existing procedure for the name is kept.
  if (!FindClassProc(className)) RegisterClassProc(className, DefWindowProcA);
}

void RegisterClassProc(const std::string& className, WNDPROC proc) {
  ClassRegistry& registry = Classes();
  std::lock_guard lock(registry.mutex);
  registry.procs[UpperAscii(className)] = proc;
}

}  // namespace win32

using win32::Record;
using win32::WindowRecord;

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
  // The procedure replaces any earlier one for the name; the other class fields are ignored, and
  // success is reported as 1.
  if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return 0;
  win32::RegisterClassProc(windowClass->lpszClassName, windowClass->lpfnWndProc);
  return 1;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
  if (!className) return nullptr;
  WNDPROC proc = win32::FindClassProc(className);
  if (!proc) return nullptr;
  // A parent handle that is not a live window fails the creation.
  if (parent && !IsWindow(parent)) return nullptr;

  auto record = std::make_unique<WindowRecord>();
  record->thread = std::this_thread::get_id();
  record->className = className;
  record->proc = proc;
  record->style = style;
  record->exStyle = exStyle;
  // Only children take an id from menuOrId; for other windows it is ignored.
  record->id = (style & WS_CHILD) ? static_cast<int>(reinterpret_cast<INT_PTR>(menuOrId)) : 0;
  record->rect = RECT{x, y, x + width, y + height};
  record->parent = parent;
  record->instance = instance;
  // The reference stays valid after the move, because the table owns the same record.
  WindowRecord& added = *record;
  HWND hwnd = win32::WindowTable::Instance().Add(std::move(record));
  win32::MarkNeedsPaint(added);
  // A WS_CHILD window joins its parent's children; any other window joins its parent's owned list.
  if (parent) (style & WS_CHILD ? Record(parent)->children : Record(parent)->owned).push_back(hwnd);

  if (tlsCreateHook) {
    // The hook is for the first window created under it only, as with a
    // class library that attaches its object to the window it asked for.
    win32::CreateHook hook = tlsCreateHook;
    // Cleared before the call, so a window the hook creates itself does not take the hook.
    tlsCreateHook = nullptr;
    hook(hwnd, tlsCreateContext);
  }

  CREATESTRUCTA create;
  create.lpCreateParams = param;
  create.hInstance = instance;
  create.hMenu = menuOrId;
  create.hwndParent = parent;
  create.x = x;
  create.y = y;
  create.cx = width;
  create.cy = height;
  create.style = static_cast<LONG>(style);
  create.lpszName = windowName;
  create.lpszClass = className;
  create.dwExStyle = exStyle;
  // Sent before WM_CREATE, so the text is already set while WM_CREATE runs. A procedure that does
  // not pass WM_SETTEXT on to DefWindowProcA keeps no text.
  if (windowName) SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(windowName));
  // A result of -1 destroys the window, after the hook has already seen it, and returns null.
  if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  // Only the window's own thread may destroy it.
  if (win32::WindowThread(hwnd) != std::this_thread::get_id()) return FALSE;
  // Any other thread gets FALSE.
  WindowRecord* record = Record(hwnd);
  if (!record || record->destroying) return FALSE;
  // The flag stops re-entry, for example WM_CLOSE calling DestroyWindow from inside a WM_DESTROY
  // handler. The owned list is copied because each destroyed popup removes itself from it.
  record->destroying = true;
  // Owned popups go first; children after their parent has been told, and
  // are finished before it.
  for (HWND popup : std::vector<HWND>(record->owned)) DestroyWindow(popup);
  SendMessageA(hwnd, WM_DESTROY, 0, 0);
  for (HWND child : win32::GetChildren(hwnd)) DestroyWindow(child);
  SendMessageA(hwnd, WM_NCDESTROY, 0, 0);

  if (tlsFocus == hwnd) tlsFocus = nullptr;
  if (tlsActive == hwnd) tlsActive = nullptr;
  // The record is still in the table here; it is removed only further down.
  win32::ForgetPendingPaint(*Record(hwnd));
  // A null parent finds no record, so top-level windows skip this step.
  if (WindowRecord* parent = Record(Record(hwnd)->parent)) {
    for (auto* siblings : {&parent->children, &parent->owned}) {
      siblings->erase(std::remove(siblings->begin(), siblings->end(), hwnd), siblings->end());
    }
  }
  win32::WindowTable::Instance().Remove(hwnd);
  win32::ForgetPaintOf(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Record(hwnd) != nullptr; }

// Returns the first top-level window in creation order whose class and text match exactly, with
// case mattering; a null argument matches any value.
HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
  for (HWND hwnd : win32::WindowTable::Instance().Handles()) {
    WindowRecord* record = Record(hwnd);
    if (!record || (record->style & WS_CHILD)) continue;
    if (className && record->className != className) continue;
    if (windowName && record->text != windowName) continue;
    return hwnd;
  }
  return nullptr;
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Most messages go to a window of the sending thread: its thread and its
  // procedure are read in one look at the table.
  std::thread::id owner;
  // An unknown handle leaves the default id, and 0 is returned.
  WNDPROC proc = nullptr;
  {
    std::lock_guard lock(win32::SystemMutex());
    if (const WindowRecord* record = win32::WindowTable::Instance().FindLocked(hwnd)) {
      owner = record->thread;
      proc = record->proc;
    }
  }
  if (owner == std::thread::id()) return 0;
  if (owner == std::this_thread::get_id()) return proc ? proc(hwnd, message, wParam, lParam) : 0;
  // The procedure is read again on the owner thread, since it may have been replaced or the window
  // may be gone.
  return win32::CallOnWindowThread(hwnd, [=] {
    WindowRecord* record = Record(hwnd);
    return record && record->proc ? record->proc(hwnd, message, wParam, lParam) : 0;
  });
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  std::lock_guard lock(win32::SystemMutex());
  std::thread::id thread = std::this_thread::get_id();
  // A null hwnd posts a thread message to the calling thread, as PostQuitMessage does.
  if (hwnd) {
    const WindowRecord* record = win32::WindowTable::Instance().FindLocked(hwnd);
    if (!record) return FALSE;
    thread = record->thread;
  }
  win32::ThreadQueue& queue = win32::QueueOf(thread);
  queue.posted.push_back(MSG{hwnd, message, wParam, lParam});
  queue.wake.notify_all();
  return TRUE;
}

namespace {
// Sent calls first, as the system handles them whenever the thread looks for
// messages; then the first posted message that passes the filter.
bool TakePosted(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove, std::unique_lock<std::mutex>& lock) {
  // Sent calls are served repeatedly until none is left.
  while (win32::ServeSentCall(lock)) {
  }
  auto& posted = win32::QueueOf(std::this_thread::get_id()).posted;
  for (auto it = posted.begin(); it != posted.end(); ++it) {
    // With an hwnd filter only messages for exactly that window match, so thread messages are
    // skipped.
    if (hwnd && it->hwnd != hwnd) continue;
    // A range of 0 to 0 means no filter; otherwise the bounds are inclusive.
    if ((filterMin || filterMax) && (it->message < filterMin || it->message > filterMax)) continue;
    *msg = *it;
    // Without PM_REMOVE the message stays first in line for the next read.
    if (remove & PM_REMOVE) posted.erase(it);
    return true;
  }
  return false;
}
}  // namespace

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
  std::unique_lock lock(win32::SystemMutex());
  // Never blocks.
  return TakePosted(msg, hwnd, filterMin, filterMax, remove, lock) ? TRUE : FALSE;
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  std::unique_lock lock(win32::SystemMutex());
  // Sleeps until something is posted; WM_QUIT is removed and reported as FALSE.
  win32::ThreadQueue& mine = win32::QueueOf(std::this_thread::get_id());
  while (!TakePosted(msg, hwnd, filterMin, filterMax, PM_REMOVE, lock)) mine.wake.wait(lock);
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

void PostQuitMessage(int exitCode) { PostMessageA(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

LRESULT DispatchMessageA(const MSG* msg) {
  // Thread messages have no window and are not dispatched.
  if (!msg || !msg->hwnd) return 0;
  return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// No WM_CHAR is ever posted; TRUE only reports that the message was a key press.
BOOL TranslateMessage(const MSG* msg) {
  // Key presses of the driver carry no characters of their own.
  return msg && msg->message == WM_KEYDOWN ? TRUE : FALSE;
}

UINT RegisterWindowMessageA(LPCSTR name) {
  static std::mutex mutex;
  static std::map<std::string, UINT> registered;
  if (!name || !*name) return 0;
  std::lock_guard lock(mutex);
  // Names are matched ignoring ASCII case. The first new name gets 0xC000, the second 0xC001, and
  // a repeated name gets its earlier number.
  auto [it, inserted] = registered.try_emplace(win32::UpperAscii(name), 0);
  // Registered messages live in 0xC000..0xFFFF, one number per name.
  if (inserted) it->second = 0xC000 + static_cast<UINT>(registered.size() - 1);
  return it->second;
}

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = Record(hwnd);
  if (!record) return 0;
  switch (message) {
    case WM_SETTEXT:
      record->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
      return TRUE;
    case WM_GETTEXT: {
      auto size = static_cast<std::size_t>(wParam);
      if (!size || !lParam) return 0;
      // For example, a size of 4 and text "hello" copies "hel", writes the NUL and returns 3.
      std::size_t count = std::min(size - 1, record->text.size());
      std::memcpy(reinterpret_cast<char*>(lParam), record->text.data(), count);
      reinterpret_cast<char*>(lParam)[count] = '\0';
      return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(record->text.size());
    case WM_PAINT:
      record->needsPaint = false;
      return 0;
    case WM_CLOSE:
      // With this default, closing destroys the window at once.
      DestroyWindow(hwnd);
      return 0;
    case WM_NCACTIVATE:
      return TRUE;  // go on with the change
    // Releasing the right button asks for a context menu at the point on the
    // screen; a child that shows none passes the question to its parent.
    case WM_RBUTTONUP: {
      // Client coordinates become screen coordinates before WM_CONTEXTMENU is sent.
      POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(hwnd, &point);
      SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
                   MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
      return 0;
    }
    case WM_CONTEXTMENU:
      // The question moves up through children and stops at a window that is not a child.
      if ((record->style & WS_CHILD) && record->parent) SendMessageA(record->parent, WM_CONTEXTMENU, wParam, lParam);
      return 0;
    // Every window keeps the font it is given, as the controls do.
    case WM_SETFONT:
      // A nonzero low word of lParam asks for a repaint.
      record->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(static_cast<DWORD_PTR>(lParam))) win32::MarkNeedsPaint(*record);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(record->font);
    case WM_SETICON: {
      // Any wParam other than ICON_BIG sets the small icon; the old handle is returned.
      HICON previous = wParam == ICON_BIG ? record->bigIcon : record->smallIcon;
      (wParam == ICON_BIG ? record->bigIcon : record->smallIcon) = reinterpret_cast<HICON>(lParam);
      return reinterpret_cast<LRESULT>(previous);
    }
    default:
      return 0;
  }
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null procedure falls back to DefWindowProcA.
  return proc ? proc(hwnd, message, wParam, lParam) : DefWindowProcA(hwnd, message, wParam, lParam);
}

WNDPROC win32::SubclassWindowProc(HWND hwnd, WNDPROC proc) {
  // This runs on the calling thread. The old procedure is returned so a subclass can chain to it
  // through CallWindowProcA.
  WindowRecord* record = Record(hwnd);
  if (!record) return nullptr;
  WNDPROC previous = record->proc;
  record->proc = proc;
  return previous;
}

WNDPROC win32::GetWindowProc(HWND hwnd) {
  WindowRecord* record = Record(hwnd);
  return record ? record->proc : nullptr;
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  return win32::OnWindowThread(hwnd, [=]() -> LONG_PTR {
    WindowRecord* record = Record(hwnd);
    if (!record) return 0;
    switch (index) {
      case GWL_STYLE: return static_cast<LONG_PTR>(record->style);
      case GWL_EXSTYLE: return static_cast<LONG_PTR>(record->exStyle);
      case GWLP_ID: return record->id;
      case GWLP_USERDATA: return record->userData;
      // Unknown indexes read as 0.
      default: return 0;
    }
  });
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  return win32::OnWindowThread(hwnd, [=]() -> LONG_PTR {
    WindowRecord* record = Record(hwnd);
    if (!record) return 0;
    // Already on the owner thread, so this nested call runs directly.
    LONG_PTR previous = GetWindowLongPtrA(hwnd, index);
    switch (index) {
      case GWL_STYLE:
        record->style = static_cast<DWORD>(value);
        // A style that includes WS_VISIBLE lets parked paints be filed again.
        if (record->style & WS_VISIBLE) win32::RefileParkedPaints(*record);
        break;
      case GWL_EXSTYLE: record->exStyle = static_cast<DWORD>(value); break;
      case GWLP_ID: record->id = static_cast<int>(value); break;
      case GWLP_USERDATA: record->userData = value; break;
      // An unknown index changes nothing and returns 0.
      default: return 0;
    }
    return previous;
  });
}

HWND GetParent(HWND hwnd) {
  return win32::OnWindowThread(hwnd, [=]() -> HWND {
    WindowRecord* record = Record(hwnd);
    // Returns the parent for owned popups as well as for children.
    return record ? record->parent : nullptr;
  });
}

HWND GetDlgItem(HWND dialog, int id) {
  // Searches direct children only, unlike FindDescendant.
  for (HWND child : win32::GetChildren(dialog)) {
    if (GetDlgCtrlID(child) == id) return child;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  return win32::OnWindowThread(hwnd, [=]() -> int {
    WindowRecord* record = Record(hwnd);
    return record ? record->id : 0;
  });
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  // The result is WM_SETTEXT's return value, so a procedure that returns 0 makes this FALSE.
  return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Cleared first, so a window that ignores WM_GETTEXT leaves an empty string.
  buffer[0] = '\0';
  return static_cast<int>(SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) { return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  return win32::OnWindowThread(hwnd, [=]() -> BOOL {
    WindowRecord* record = Record(hwnd);
    if (!record) return FALSE;
    BOOL wasDisabled = (record->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable) {
      record->style &= ~WS_DISABLED;
    } else {
      record->style |= WS_DISABLED;
    }
    // This is a change exactly when the old disabled flag equals the new enable flag. For example,
    // enabling a disabled window compares TRUE with TRUE and sends WM_ENABLE.
    if (wasDisabled == (enable ? TRUE : FALSE)) SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
  });
}

BOOL IsWindowEnabled(HWND hwnd) {
  return win32::OnWindowThread(hwnd, [=]() -> BOOL {
    WindowRecord* record = Record(hwnd);
    return record && !(record->style & WS_DISABLED) ? TRUE : FALSE;
  });
}

BOOL ShowWindow(HWND hwnd, int command) {
  return win32::OnWindowThread(hwnd, [=]() -> BOOL {
    WindowRecord* record = Record(hwnd);
    if (!record) return FALSE;
    BOOL wasVisible = (record->style & WS_VISIBLE) ? TRUE : FALSE;
    // Every command except SW_HIDE shows the window; SW_MINIMIZE marks it iconic and shows it too.
    BOOL show = command == SW_HIDE ? FALSE : TRUE;
    if (command == SW_MINIMIZE) record->iconic = true;
    if (command == SW_RESTORE || command == SW_SHOWNORMAL) record->iconic = false;
    if (show) {
      record->style |= WS_VISIBLE;
      win32::MarkNeedsPaint(*record);
      win32::RefileParkedPaints(*record);
    } else {
      record->style &= ~WS_VISIBLE;
    }
    if (wasVisible != show) SendMessageA(hwnd, WM_SHOWWINDOW, static_cast<WPARAM>(show), 0);
    return wasVisible;
  });
}

BOOL IsWindowVisible(HWND hwnd) {
  return win32::OnWindowThread(hwnd, [=]() -> BOOL {
    // The window and each container must have WS_VISIBLE; an owned popup does not depend on its
    // owner.
    for (WindowRecord* record = Record(hwnd); record; record = Record(win32::ContainerOf(record->handle))) {
      if (!(record->style & WS_VISIBLE)) return FALSE;
    }
    // An unknown handle skips the loop and gives FALSE here.
    return IsWindow(hwnd);
  });
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  return win32::OnWindowThread(hwnd, [=]() -> BOOL {
    WindowRecord* record = Record(hwnd);
    if (!record || !rect) return FALSE;
    *rect = RECT{0, 0, record->rect.right - record->rect.left, record->rect.bottom - record->rect.top};
    return TRUE;
  });
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  return win32::OnWindowThread(hwnd, [=]() -> BOOL {
    WindowRecord* record = Record(hwnd);
    if (!record || !rect) return FALSE;
    *rect = record->rect;
    // Each container's left and top are added. For example, a child at 10,20 inside a top-level
    // window at 100,50 gives 110,70.
    for (WindowRecord* parent = Record(win32::ContainerOf(hwnd)); parent; parent = Record(win32::ContainerOf(parent->handle))) {
      rect->left += parent->rect.left;
      rect->right += parent->rect.left;
      rect->top += parent->rect.top;
      rect->bottom += parent->rect.top;
    }
    return TRUE;
  });
}

// A window has no frame here: its client area is the whole window.
BOOL ClientToScreen(HWND hwnd, POINT* point) {
  // Both point conversions use GetWindowRect's position.
  RECT window;
  if (!point || !GetWindowRect(hwnd, &window)) return FALSE;
  point->x += window.left;
  point->y += window.top;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  RECT window;
  if (!point || !GetWindowRect(hwnd, &window)) return FALSE;
  point->x -= window.left;
  point->y -= window.top;
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  // This runs on the calling thread and sends WM_SIZE with each dimension cut to 16 bits; no
  // WM_MOVE is sent.
  WindowRecord* record = Record(hwnd);
  if (!record) return FALSE;
  record->rect = RECT{x, y, x + width, y + height};
  SendMessageA(hwnd, WM_SIZE, 0, static_cast<LPARAM>(MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height))));
  if (repaint) win32::MarkNeedsPaint(*record);
  return TRUE;
}

HWND SetFocus(HWND hwnd) {
  HWND previous = tlsFocus;
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  // Setting the same window again sends no messages; a null hwnd clears the focus.
  if (previous == hwnd) return previous;
  tlsFocus = hwnd;
  // The old focus window may already be destroyed, so it is checked first.
  if (IsWindow(previous)) SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (hwnd) SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND GetFocus() { return IsWindow(tlsFocus) ? tlsFocus : nullptr; }

HWND GetActiveWindow() { return IsWindow(tlsActive) ? tlsActive : nullptr; }

HWND SetActiveWindow(HWND hwnd) {
  HWND previous = GetActiveWindow();
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  tlsActive = hwnd;
  // WM_NCACTIVATE goes first to the window losing activation, then to the one gaining it.
  if (previous != hwnd) {
    if (previous) SendMessageA(previous, WM_NCACTIVATE, FALSE, 0);
    if (hwnd) SendMessageA(hwnd, WM_NCACTIVATE, TRUE, 0);
  }
  return previous;
}

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL) {
  // The whole window is marked for painting; the rectangle and the erase flag are ignored.
  return win32::OnWindowThread(hwnd, [=]() -> BOOL {
    WindowRecord* record = Record(hwnd);
    if (!record) return FALSE;
    win32::MarkNeedsPaint(*record);
    return TRUE;
  });
}

BOOL UpdateWindow(HWND hwnd) {
  WindowRecord* record = Record(hwnd);
  if (!record) return FALSE;
  // Nothing is sent when the window does not need painting.
  if (record->needsPaint) {
    SendMessageA(hwnd, WM_PAINT, 0, 0);
    // A window procedure that does not paint still counts as painted.
    if (WindowRecord* after = Record(hwnd)) after->needsPaint = false;
  }
  return TRUE;
}

BOOL IsIconic(HWND hwnd) {
  WindowRecord* record = Record(hwnd);
  return record && record->iconic ? TRUE : FALSE;
}

namespace {
// The command a dialog's Enter key sends: its default push button's id, or IDOK.
int DefaultCommandId(HWND dialog) {
  // Only the class name "Button" matches, with case mattering. The low four style bits hold the
  // button type; the first child whose type is BS_DEFPUSHBUTTON wins.
  for (HWND child : win32::GetChildren(dialog)) {
    if (win32::GetClassNameString(child) == "Button" &&
        (static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE)) & 0x0F) == BS_DEFPUSHBUTTON) {
      return GetDlgCtrlID(child);
    }
  }
  return IDOK;
}

void SendCommand(HWND dialog, int id) {
  // lParam is null when no child has that id.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
}  // namespace

BOOL IsDialogMessageA(HWND dialog, MSG* msg) {
  if (!msg || !IsWindow(dialog)) return FALSE;
  if (msg->hwnd != dialog && !win32::IsDescendant(dialog, msg->hwnd)) return FALSE;
  if (msg->message != WM_KEYDOWN) return FALSE;
  // A control that answers DLGC_WANTALLKEYS keeps every key for itself.
  if (SendMessageA(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) & DLGC_WANTALLKEYS) return FALSE;
  switch (msg->wParam) {
    case VK_RETURN:
      SendCommand(dialog, DefaultCommandId(dialog));
      return TRUE;
    case VK_ESCAPE:
      SendCommand(dialog, IDCANCEL);
      return TRUE;
    // Other keys return FALSE, so the caller dispatches them as usual.
    default:
      return FALSE;
  }
}
