#pragma once
// The headless window model: windows are records in a process-wide handle
// table. Each window belongs to the thread that made it: SendMessage from
// that thread calls its procedure at once, from another thread it waits while
// the window's thread handles the message (whenever that thread looks for
// messages: PeekMessage, GetMessage, the modal loop). PostMessage queues the
// message for the window's thread.
#include <win32/messages.h>
#include <win32/types.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using ATOM = WORD;

struct WNDCLASSA {
  WNDPROC lpfnWndProc = nullptr;
  LPCSTR lpszClassName = nullptr;
};

struct CREATESTRUCTA {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0, cx = 0, y = 0, x = 0;
  LONG style = 0;
  LPCSTR lpszName = nullptr;
  LPCSTR lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;
  RECT rcPaint;
};

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD QS_POSTMESSAGE = 0x0008;
constexpr DWORD QS_SENDMESSAGE = 0x0040;
constexpr DWORD QS_ALLINPUT = 0x04FF;
constexpr DWORD INFINITE = 0xFFFFFFFF;

constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return MAKELONG(lo, hi); }

ATOM RegisterClassA(const WNDCLASSA* windowClass);
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
// The first top-level window (no WS_CHILD) of the class and title; a null
// class or title matches any.
HWND FindWindowA(LPCSTR className, LPCSTR windowName);

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Both handle the messages other threads sent to this thread's windows first.
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);
// Waits for a posted message; FALSE for WM_QUIT.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
void PostQuitMessage(int exitCode);
LRESULT DispatchMessageA(const MSG* msg);
BOOL TranslateMessage(const MSG* msg);
// Waits until one of the objects (win32/sync.h) is signalled (WAIT_OBJECT_0 +
// its index), a message is posted to this thread or sent to it from another
// one (WAIT_OBJECT_0 + count, as the wake mask asks), or the timeout (in
// milliseconds) passes. It handles no message itself.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds, DWORD wakeMask);
UINT RegisterWindowMessageA(LPCSTR name);

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);

HWND GetParent(HWND hwnd);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);

BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int size);
int GetWindowTextLengthA(HWND hwnd);

BOOL EnableWindow(HWND hwnd, BOOL enable);  // returns whether it was disabled
BOOL IsWindowEnabled(HWND hwnd);
// Returns whether it was visible. SW_MINIMIZE makes the window iconic until
// SW_RESTORE or SW_SHOWNORMAL.
BOOL ShowWindow(HWND hwnd, int command);
BOOL IsWindowVisible(HWND hwnd);           // the window and all its ancestors

BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // in screen coordinates
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
// Tells the window that loses the activation and then the one that gains it
// with WM_NCACTIVATE (FALSE, then TRUE), as their title bars change.
HWND SetActiveWindow(HWND hwnd);

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL IsIconic(HWND hwnd);

using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
// Creates a dialog and its controls from the module's dialog template (in the
// thread's language), then sends WM_INITDIALOG. Fails, destroying what was
// made, when the template is missing or a control cannot be created. A class
// library attaches its object through the create hook; `dialogProc` must be null.
HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC dialogProc, LPARAM initParam);
// Enter sends the default button's command, Escape the Cancel command.
BOOL IsDialogMessageA(HWND dialog, MSG* msg);

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

namespace win32 {

// Registers, once, a class whose windows do only what DefWindowProc does; a
// class library's object attached to each window gives it its behaviour.
void RegisterPlainClass(const char* className);

// Replaces the window's procedure and returns the previous one.
WNDPROC SubclassWindowProc(HWND hwnd, WNDPROC proc);
WNDPROC GetWindowProc(HWND hwnd);

// Per-window state kept by a built-in control class (edit text, tree items,
// ...). The window record owns it and deletes it with the window.
struct ControlState {
  virtual ~ControlState() = default;
};
ControlState* GetControlState(HWND hwnd);
void SetControlState(HWND hwnd, std::unique_ptr<ControlState> state);

template <class State>
State* GetControlStateAs(HWND hwnd) {
  return dynamic_cast<State*>(GetControlState(hwnd));
}

std::string GetWindowTextString(HWND hwnd);
std::string GetClassNameString(HWND hwnd);
std::vector<HWND> GetChildren(HWND hwnd);  // in creation order

// Depth-first search below `root` for a window with the control id; visible
// windows win over hidden ones, so a page's control is found in the shown page.
HWND FindDescendant(HWND root, int id);
bool IsDescendant(HWND ancestor, HWND hwnd);

// Called for every window right after its record exists and before it gets
// any message, so that a class library can attach its own object to it.
using CreateHook = void (*)(HWND hwnd, void* context);
class ScopedCreateHook {
 public:
  ScopedCreateHook(CreateHook hook, void* context);
  ~ScopedCreateHook();
  ScopedCreateHook(const ScopedCreateHook&) = delete;
  ScopedCreateHook& operator=(const ScopedCreateHook&) = delete;

 private:
  CreateHook previousHook_;
  void* previousContext_;
};

// Sends WM_PAINT to every visible window that has been invalidated. The modal
// loop does this whenever its queue runs empty, as the real system does.
void PaintInvalidWindows();

// Number of windows alive, for tests that check nothing leaks.
std::size_t LiveWindowCount();

}  // namespace win32
