#pragma once
// A window class of a test's own, whose procedure records what reaches it.
#include <win32/window.h>

namespace kvtest {

// Registering the same name again replaces the procedure; true on success.
inline bool RegisterTestWindowClass(const char* name, WNDPROC proc) {
  WNDCLASSA windowClass;
  windowClass.lpfnWndProc = proc;
  windowClass.lpszClassName = name;
  return RegisterClassA(&windowClass) != 0;
}

}  // namespace kvtest
