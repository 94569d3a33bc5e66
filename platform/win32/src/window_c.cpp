/*
 * C-callable wrappers over the Win32 message-box, window-lookup and WM_COPYDATA calls, plus
 * console helpers built on POSIX descriptors. Console presence is one process-wide atomic flag. It
 * starts from whether standard error is open, and kvSetHasConsole can override it later.
 */
#include <win32/window.h>
#include <win32/window_c.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<int>& ConsolePresent() {
  // The function-local static is initialised once, thread-safely, on first use; F_GETFD returns -1
  // when the descriptor is closed.
  static std::atomic<int> present{fcntl(STDERR_FILENO, F_GETFD) != -1 ? 1 : 0};
  return present;
}

}  // namespace

extern "C" int kvMessageBox(const char* text, const char* caption, unsigned flags) {
  return MessageBoxA(nullptr, text, caption, flags);
}

extern "C" void* kvFindWindow(const char* className, const char* title) { return FindWindowA(className, title); }

extern "C" long kvSendCopyData(void* window, size_t data, const void* bytes, size_t size) {
  COPYDATASTRUCT copy;
  copy.dwData = data;
  copy.cbData = static_cast<DWORD>(size);
  // COPYDATASTRUCT takes a non-const pointer, so the caller's bytes are passed through unchanged
  // by the cast.
  copy.lpData = const_cast<void*>(bytes);
  return static_cast<long>(
      SendMessageA(static_cast<HWND>(window), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)));
}

extern "C" int kvHasConsole(void) { return ConsolePresent().load(); }

extern "C" void kvSetHasConsole(int present) { ConsolePresent().store(present ? 1 : 0); }

extern "C" int kvAllocConsole(void) { return fcntl(STDOUT_FILENO, F_GETFD) != -1 ? 1 : 0; }

extern "C" long kvWriteConsole(const char* text, size_t size) {
  return static_cast<long>(write(STDOUT_FILENO, text, size));
}
