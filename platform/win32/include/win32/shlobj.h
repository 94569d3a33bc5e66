#pragma once
// The shell's folder browser, answered by the UI driver (win32/uidriver.h):
// it shows a window with a status line (control 14146), tells the caller's
// callback when it has started and whenever the user selects a folder, and
// gives the chosen folder as an item list that the shell allocator frees.
#include <com/unknown.h>
#include <win32/messages.h>
#include <win32/types.h>

struct _ITEMIDLIST;
using LPITEMIDLIST = _ITEMIDLIST*;
using LPCITEMIDLIST = const _ITEMIDLIST*;
using BFFCALLBACK = int (*)(HWND browser, UINT message, LPARAM parameter, LPARAM data);

struct BROWSEINFOA {
  HWND hwndOwner = nullptr;
  LPCITEMIDLIST pidlRoot = nullptr;  // null: the desktop
  LPSTR pszDisplayName = nullptr;
  LPCSTR lpszTitle = nullptr;
  UINT ulFlags = 0;
  BFFCALLBACK lpfn = nullptr;
  LPARAM lParam = 0;
  int iImage = 0;
};

constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
constexpr UINT BIF_STATUSTEXT = 0x0004;
constexpr UINT BIF_NEWDIALOGSTYLE = 0x0040;
constexpr UINT BIF_UAHINT = 0x0100;
constexpr UINT BIF_NONEWFOLDERBUTTON = 0x0200;

// To the callback; the selection's item list comes with BFFM_SELCHANGED.
constexpr UINT BFFM_INITIALIZED = 1;
constexpr UINT BFFM_SELCHANGED = 2;
// To the browser window: lParam the path text (wParam TRUE), or for
// BFFM_SETEXPANDED a wide text.
constexpr UINT BFFM_SETSTATUSTEXTA = WM_USER + 100;
constexpr UINT BFFM_SETSELECTIONA = WM_USER + 102;
constexpr UINT BFFM_SETEXPANDED = WM_USER + 106;
constexpr int IDC_BROWSE_STATUS = 14146;

// Null when the user cancelled.
LPITEMIDLIST SHBrowseForFolderA(BROWSEINFOA* info);
// Writes the folder's path (at most MAX_PATH characters with the NUL).
BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path);

// The shell's allocator, for the item lists it hands out; one shared
// object whose references do not matter.
struct IMalloc : IUnknown {
  virtual void Free(void* block) = 0;

 protected:
  ~IMalloc() = default;
};
HRESULT SHGetMalloc(IMalloc** allocator);
