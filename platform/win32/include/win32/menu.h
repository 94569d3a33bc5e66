#pragma once
// Menus: loaded from a module's MENU resources into handles, and popup menus
// tracked at a point. Nobody sees a popup here, so TrackPopupMenu asks the
// installed UI driver which command the user picks; with no driver, or when
// the driver dismisses the menu, nothing is picked.
#include <win32/icons.h>
#include <win32/types.h>

// Item flags, as the resource compiler and GetMenuState give them.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);  // name: MAKEINTRESOURCEA(id)
BOOL DestroyMenu(HMENU menu);                       // with its popups
BOOL IsMenu(HMENU menu);
// The popup at `position`, owned by its menu; null for a command item.
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// The command id at `position`; -1 (as UINT) for a popup, 0 for a separator.
UINT GetMenuItemID(HMENU menu, int position);
// The item's flags; -1 (as UINT) when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
// Shows the popup at a point in screen coordinates. The picked command is
// posted to `owner` as WM_COMMAND, or with TPM_RETURNCMD returned (0 when
// nothing was picked). A grayed or disabled item cannot be picked.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* rect);
