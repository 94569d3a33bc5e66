#pragma once
// The Library dialog's path watcher: a thread of idle priority that looks at
// the dialog's Path field every 250 ms and, when its text has changed, works
// out the library's type and a name for it. It touches the dialog only
// through window operations, which the dialog's thread carries out, and
// hands what it found to that thread with WM_LIBRARY_WATCHER.
#include <win32/windows.h>

#include <string>

#include "pages/project/LibraryTypeDetector.h"

namespace kvsettings {

// lParam: a LibraryWatcherResult*, which the dialog deletes.
constexpr UINT WM_LIBRARY_WATCHER = WM_USER + 600;

struct LibraryWatcherResult {
  LibraryDetection outcome;
  bool withProposal = false;  // false for the detection at the start
  std::string foundAlias;     // declared by the library or known to the host
  std::string folderAlias;    // made from the library's folder
};

// The type the dialog's type box shows: its selection's item data, 0 for none.
int SelectedLibraryType(HWND typeBox);

class CLibraryPathWatcher {
 public:
  CLibraryPathWatcher() = default;
  ~CLibraryPathWatcher();
  CLibraryPathWatcher(const CLibraryPathWatcher&) = delete;
  CLibraryPathWatcher& operator=(const CLibraryPathWatcher&) = delete;

  // Starts watching the dialog's controls; on the dialog's thread.
  void Start(HWND dialog);
  // Ends the watch and waits for the thread, answering its window operations
  // meanwhile, so stopping never waits for a thread that waits for this one.
  // Results the dialog never handled are freed. Nothing without a start.
  void Stop();

 private:
  static DWORD Run(void* watcher);
  void Watch();
  void Post(LibraryWatcherResult result);

  HWND dialog_ = nullptr;
  HANDLE stopEvent_ = nullptr;
  HANDLE thread_ = nullptr;
};

}  // namespace kvsettings
