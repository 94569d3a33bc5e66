/*
 * Registers each built-in control class name with its window procedure. The call_once guard makes
 * repeated calls, from any thread, register them only the first time.
 */
#include "builtin_classes.h"

#include <mutex>

#include "../window_table.h"

namespace win32 {

void RegisterBuiltInClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterClassProc("Static", StaticClassProc());
    RegisterClassProc("Button", ButtonClassProc());
    RegisterClassProc("Edit", EditClassProc());
    RegisterClassProc("SysTreeView32", TreeViewClassProc());
    RegisterClassProc("msctls_updown32", UpDownClassProc());
    RegisterClassProc("ComboBox", ComboBoxClassProc());
    RegisterClassProc("ListBox", ListBoxClassProc());
    RegisterClassProc("#32770", DialogClassProc());
  });
}

}  // namespace win32
