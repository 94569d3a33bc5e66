/*
 * A background thread watches the Library dialog's path field every 250 ms and posts results to
 * the dialog as heap records. Each result comes with WM_LIBRARY_WATCHER, and the dialog owns the
 * record once the post succeeds. A result holds the detected library type and, for a changed path,
 * the proposed aliases. The watcher's window calls need the dialog's thread to answer them, so
 * Stop waits while it handles sent messages, then frees any records still queued.
 */
#include "pages/project/LibraryPathWatcher.h"

#include <pimlib/PimLib.h>

#include <memory>
#include <utility>

#include "pages/project/LibraryAlias.h"
#include "pages/project/LibraryCalls.h"
#include "resource.h"

namespace kvsettings {

namespace {
constexpr DWORD kPollMilliseconds = 250;

std::string FieldText(HWND field) {
  char text[MAX_PATH] = {};
  // Reading another thread's window sends it a message, which the dialog's thread must answer.
  GetWindowTextA(field, text, MAX_PATH);
  return text;
}

// The alias the library declares, else the one the host knows for it.
std::string FoundAlias(const std::string& path) {
  std::string alias = ReadLibraryAlias(path);
  if (!alias.empty()) return alias;
  auto lock = LockLibraryCalls();
  return PIMFindAlias(path.c_str()).str();
}
}  // namespace

int SelectedLibraryType(HWND typeBox) {
  LRESULT selected = SendMessageA(typeBox, CB_GETCURSEL, 0, 0);
  // CB_ERR (-1) means no selection, which gives type 0.
  if (selected < 0) return 0;
  return static_cast<int>(SendMessageA(typeBox, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
}

CLibraryPathWatcher::~CLibraryPathWatcher() { Stop(); }

void CLibraryPathWatcher::Start(HWND dialog) {
  // A second Start while a thread is running is ignored.
  if (thread_) return;
  dialog_ = dialog;
  stopEvent_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // The thread starts suspended so its idle priority is set before it runs.
  thread_ = CreateThread(nullptr, 0, Run, this, CREATE_SUSPENDED, nullptr);
  SetThreadPriority(thread_, THREAD_PRIORITY_IDLE);
  ResumeThread(thread_);
}

void CLibraryPathWatcher::Stop() {
  if (!thread_) return;
  SetEvent(stopEvent_);
  // Waking for sent messages and peeking handles the watcher's calls into the dialog's windows, so
  // the thread can finish instead of deadlocking.
  while (MsgWaitForMultipleObjects(1, &thread_, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
    MSG sent;
    PeekMessageA(&sent, nullptr, 0, 0, PM_NOREMOVE);
  }
  CloseHandle(thread_);
  thread_ = nullptr;
  CloseHandle(stopEvent_);
  stopEvent_ = nullptr;
  MSG left;
  // Records posted but never received are freed here, since no handler will take them.
  while (PeekMessageA(&left, dialog_, WM_LIBRARY_WATCHER, WM_LIBRARY_WATCHER, PM_REMOVE)) {
    delete reinterpret_cast<LibraryWatcherResult*>(left.lParam);
  }
}

DWORD CLibraryPathWatcher::Run(void* watcher) {
  static_cast<CLibraryPathWatcher*>(watcher)->Watch();
  return 0;
}

void CLibraryPathWatcher::Post(LibraryWatcherResult result) {
  // With the dialog gone, the result is dropped.
  if (!IsWindow(dialog_)) return;
  auto record = std::make_unique<LibraryWatcherResult>(std::move(result));
  // A successful post hands the record to the dialog.
  if (PostMessageA(dialog_, WM_LIBRARY_WATCHER, 0, reinterpret_cast<LPARAM>(record.get()))) record.release();
}

void CLibraryPathWatcher::Watch() {
  HWND path = GetDlgItem(dialog_, IDC_LIBRARY_PATH);
  HWND typeBox = GetDlgItem(dialog_, IDC_LIBRARY_TYPE);
  HWND ok = GetDlgItem(dialog_, IDOK);

  LibraryWatcherResult first;
  // The first result carries the detection for the initial text, with no proposal.
  first.outcome = DetectLibraryType(FieldText(path), SelectedLibraryType(typeBox));
  Post(std::move(first));

  std::string last;
  for (bool lastPass = false; !lastPass;) {
    // The stop event is checked before each pass. The pass that sees it posts nothing, and the
    // loop ends after it.
    lastPass = WaitForSingleObject(stopEvent_, 0) == WAIT_OBJECT_0;
    if (IsWindow(path)) {
      std::string text = FieldText(path);
      // Text beginning with "." or "~" is compared in absolute form, so a change is judged by the
      // path it names; detection still gets the raw text.
      std::string seen = !text.empty() && (text[0] == '.' || text[0] == '~') ? AbsolutePath(text) : text;
      if (seen != last && !lastPass && IsWindow(dialog_)) {
        // OK stays disabled while detection and alias lookups run, and is enabled again before the
        // result is posted.
        EnableWindow(ok, FALSE);
        LibraryWatcherResult result;
        result.withProposal = true;
        result.outcome = DetectLibraryType(text, SelectedLibraryType(typeBox));
        // Recording the text here means the same path is not detected again on the next pass.
        last = seen;
        std::string resolved = ResolvedLibraryPath(text);
        // The alias declared by the library, or known to the host, is looked up only for an
        // outcome of 1; the folder alias is always proposed.
        if (result.outcome.result == 1) result.foundAlias = FoundAlias(resolved);
        result.folderAlias = FolderAlias(resolved);
        EnableWindow(ok, TRUE);
        Post(std::move(result));
      }
    }
    // Waiting on the stop event rather than sleeping ends the watch at once.
    if (!lastPass) WaitForSingleObject(stopEvent_, kPollMilliseconds);
  }
}

}  // namespace kvsettings
