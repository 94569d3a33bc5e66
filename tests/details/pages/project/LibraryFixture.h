#pragma once
// A real library tree in a scratch folder, and a stand-in for the Library
// dialog's window: its Path and Alias fields, its type box and OK button.
#include <gtest/gtest.h>
#include <kvpathmap/PathMap.h>
#include <pimlib/PimLib.h>
#include <win32/windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TestDirs.h"
#include "TestWindowClass.h"
#include "resource.h"

namespace kvtest {

// Folders: "plain" (nothing of a library), "writeable" (a "sym" folder),
// "mega" (a megafile), "numbered" (a megafile beside "sym/*.1"), "cfg" (a
// "sym" folder and a "lib.cfg" declaring "core"), "my  lib " (nothing).
class LibraryTree {
 public:
  LibraryTree() {
    dir_.MakeDir("plain");
    dir_.MakeDir("writeable/sym");
    dir_.MakeDir("mega");
    Touch("mega/sym.lib");
    dir_.MakeDir("numbered/sym");
    Touch("numbered/sym.lib");
    Touch("numbered/sym/and2.1");
    dir_.MakeDir("cfg/sym");
    std::ofstream(dir_.path() / "cfg" / "lib.cfg") << "# library\n   alias core  \nalias other\n";
    dir_.MakeDir("my  lib ");
    pimlib::Reset();
    kvpathmap::ClearLocations();
  }
  ~LibraryTree() {
    pimlib::Reset();
    kvpathmap::ClearLocations();
  }

  std::string Path(const std::string& name) const { return (dir_.path() / name).string(); }
  std::string Root() const { return dir_.path().string(); }

 private:
  void Touch(const std::string& name) { std::ofstream(dir_.path() / name) << "x"; }
  TempDir dir_;
};

// Handles this thread's messages until `done` holds. The guard keeps a
// broken watcher from hanging the run; no test relies on its length.
inline bool PumpUntil(const std::function<bool()>& done) {
  auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > guard) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }
  return true;
}

}  // namespace kvtest
