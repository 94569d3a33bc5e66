#pragma once
// Private: the window records behind the handles.
#include <win32/window.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace win32 {

struct WindowRecord {
  HWND handle = nullptr;
  std::thread::id thread;  // the thread that made it, which handles its messages
  std::string className;
  WNDPROC proc = nullptr;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
  RECT rect;  // in the parent's client coordinates
  HWND parent = nullptr;        // for a popup, its owner
  std::vector<HWND> children;   // child windows, in creation order
  std::vector<HWND> owned;      // popups this window owns
  HINSTANCE instance = nullptr;
  LONG_PTR userData = 0;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  HFONT font = nullptr;  // WM_SETFONT; not owned
  bool needsPaint = false;
  // Where a window that needs painting is filed (pending_paints.h): its
  // thread's pending paints, or parked on the hidden window that hides it.
  HWND paintParkedAt = nullptr;
  bool paintPending = false;
  std::vector<HWND> parkedPaints;  // windows this hidden window hides, waiting for it to show
  bool iconic = false;
  bool destroying = false;
  std::unique_ptr<ControlState> controlState;
};

class WindowTable {
 public:
  static WindowTable& Instance();
  HWND Add(std::unique_ptr<WindowRecord> record);
  WindowRecord* Find(HWND hwnd);
  WindowRecord* FindLocked(HWND hwnd);  // with the system mutex held
  void Remove(HWND hwnd);
  std::size_t Count();
  HWND LastHandle();  // the newest window's handle (handles only grow)
  std::vector<HWND> Handles();  // in creation order

 private:
  // Guarded by the system mutex (thread_queue.h), which the message queues share.
  std::unordered_map<HWND, std::unique_ptr<WindowRecord>> windows_;
  UINT_PTR nextHandle_ = 0x10000;
};

WindowRecord* Record(HWND hwnd);

// The window this one sits in: its parent when it is a child window, none for
// a top-level window (whose parent field names its owner).
HWND ContainerOf(HWND hwnd);

// The built-in control classes ("Static", "Button", "Edit", "SysTreeView32",
// "msctls_updown32", "ComboBox", "ListBox", "#32770"), registered once on first use.
void RegisterBuiltInClasses();
void RegisterClassProc(const std::string& className, WNDPROC proc);

}  // namespace win32
