// The sample host: shows a settings window headless, lets a scripted user act
// on it, and prints what the window showed and how it ended.
#include <mfc/afxwin.h>

#include <iostream>

#include "host_resource.h"
#include "window_printer.h"

int main() {
  win32::ScriptedDriver user;
  user.Then([](HWND window) {
        std::cout << "The window shows:\n";
        PrintWindowTree(std::cout, window, 1);
      })
      .Then([](HWND window) {
        std::cout << "The user presses OK.\n";
        win32::ui::Click(win32::ui::Find(window, IDOK));
      });
  win32::ScopedUiDriver installed(user);

  CDialog settings(IDD_HOST_WINDOW);
  INT_PTR result = settings.DoModal();
  std::cout << "The window ended with " << (result == IDOK ? "OK" : result == IDCANCEL ? "Cancel" : "an error") << ".\n";
  return result == IDOK ? 0 : 1;
}
