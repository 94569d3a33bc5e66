/*
 * Emulates the shell's folder browser. SHBrowseForFolderA makes a popup window whose procedure
 * keeps the selection and the expanded path in a BrowserState reached through GWLP_USERDATA. It
 * calls the owner's callback with BFFM_INITIALIZED, then gives the request and a FolderBrowser
 * view of the window to the installed UI driver. The chosen folder comes back as a heap
 * _ITEMIDLIST that holds only a path; SHGetPathFromIDListA copies it out, and the allocator from
 * SHGetMalloc deletes it.
 */
#include <win32/shlobj.h>
#include <win32/files.h>
#include <win32/styles.h>
#include <win32/uidriver.h>
#include <win32/window.h>

#include <algorithm>
#include <cstring>
#include <string>

// SHBrowseForFolderA allocates this with new, so it must be freed through the allocator from
// SHGetMalloc, whose Free deletes it.
struct _ITEMIDLIST {
  std::string path;
};

namespace win32 {
namespace {

constexpr char kBrowserClass[] = "KvShellFolderBrowser";

// What the browser window keeps; its owner changes it with BFFM_ messages.
struct BrowserState {
  std::string selection;
  std::string expanded;
};

BrowserState* StateOf(HWND window) { return reinterpret_cast<BrowserState*>(GetWindowLongPtrA(window, GWLP_USERDATA)); }

LRESULT BrowserProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  BrowserState* state = StateOf(hwnd);
  switch (message) {
    case BFFM_SETSELECTIONA:
      // The message is acted on only when wParam is nonzero and lParam is non-null; otherwise the
      // selection stays as it was.
      if (state && wParam && lParam) state->selection = reinterpret_cast<LPCSTR>(lParam);
      return 0;
    case BFFM_SETEXPANDED:
      if (state && wParam && lParam) {
        state->expanded.clear();
        // Each wide character is narrowed to a char by truncation, so only characters below 256
        // keep their value.
        for (auto* c = reinterpret_cast<const wchar_t*>(lParam); *c; ++c) state->expanded += static_cast<char>(*c);
      }
      return 0;
    case BFFM_SETSTATUSTEXTA:
      // The status control exists only when BIF_STATUSTEXT was given.
      SetWindowTextA(GetDlgItem(hwnd, IDC_BROWSE_STATUS), reinterpret_cast<LPCSTR>(lParam));
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

class ShellFolderBrowser : public FolderBrowser {
 public:
  ShellFolderBrowser(HWND window, const BROWSEINFOA& info) : window_(window), info_(info) {}

  void Select(const std::string& folder) override {
    StateOf(window_)->selection = folder;
    _ITEMIDLIST item{folder};
    // The item lives on the stack, so the callback may use it only during this call.
    if (info_.lpfn) info_.lpfn(window_, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(&item), info_.lParam);
  }
  std::string Selection() const override { return StateOf(window_)->selection; }
  std::string Expanded() const override { return StateOf(window_)->expanded; }
  std::string Caption() const override { return GetWindowTextString(window_); }
  std::string StatusText() const override { return GetWindowTextString(GetDlgItem(window_, IDC_BROWSE_STATUS)); }

 private:
  HWND window_;
  // This refers to the caller's BROWSEINFOA, so the browser must not outlive the
  // SHBrowseForFolderA call.
  const BROWSEINFOA& info_;
};

struct ShellAllocator : IMalloc {
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  // Every block is taken to be an _ITEMIDLIST. AddRef and Release return 1 because the allocator
  // is a single static object.
  void Free(void* block) override { delete static_cast<_ITEMIDLIST*>(block); }
};

}  // namespace
}  // namespace win32

LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* info) {
  if (!info) return nullptr;
  win32::RegisterPlainClass(win32::kBrowserClass);
  HWND window = CreateWindowExA(0, win32::kBrowserClass, "Browse For Folder", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0,
                                0, 320, 400, info->hwndOwner, nullptr, nullptr, nullptr);
  win32::SubclassWindowProc(window, win32::BrowserProc);
  win32::BrowserState state;
  // The state lives on this stack frame and stays reachable from BrowserProc until DestroyWindow.
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
  if (info->ulFlags & BIF_STATUSTEXT) {
    CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 8, 8, 300, 20, window,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_BROWSE_STATUS)), nullptr, nullptr);
  }
  // The callback runs before the driver, so it can set the first selection or status text.
  if (info->lpfn) info->lpfn(window, BFFM_INITIALIZED, 0, info->lParam);

  win32::FolderDialogRequest request{info->hwndOwner, info->lpszTitle ? info->lpszTitle : "", info->ulFlags};
  win32::ShellFolderBrowser browser(window, *info);
  win32::UiDriver* driver = win32::InstalledUiDriver();
  // An empty selection counts as no choice, and the result is nullptr, as when cancelled.
  bool chosen = driver && driver->AnswerFolderDialog(request, browser) && !state.selection.empty();
  LPITEMIDLIST result = chosen ? new _ITEMIDLIST{state.selection} : nullptr;
  DestroyWindow(window);
  return result;
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path) {
  if (!list || !path) return FALSE;
  // The copy is cut to MAX_PATH - 1 characters so the terminator fits, so `path` must hold
  // MAX_PATH characters.
  std::size_t count = std::min(list->path.size(), static_cast<std::size_t>(MAX_PATH - 1));
  std::memcpy(path, list->path.data(), count);
  path[count] = '\0';
  return TRUE;
}

HRESULT SHGetMalloc(IMalloc** allocator) {
  static win32::ShellAllocator shared;
  if (!allocator) return E_POINTER;
  *allocator = &shared;
  return S_OK;
}
