/*
 * Builds a dialog window from a resource template. The template is found by integer id and copied,
 * and a hidden window is created for it. Then one child window is made per item, each placed by
 * converting dialog units to pixels. WM_INITDIALOG then goes to the dialog with the first usable
 * tab stop as its focus candidate, and the window is shown only when the template's style asks for
 * WS_VISIBLE.
 */
#include <win32/icons.h>
#include <win32/resources.h>
#include <win32/styles.h>
#include <win32/window.h>

#include <cstdio>

namespace {

// Takes the first child in GetChildren order that is a tab stop and is both visible and enabled;
// null when no child qualifies.
HWND FirstTabStop(HWND dialog) {
  for (HWND child : win32::GetChildren(dialog)) {
    auto style = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE));
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) return child;
  }
  return nullptr;
}

HWND CreateItem(const win32::DialogItemTemplate& item, HWND dialog, HINSTANCE instance) {
  RECT place = win32::DialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
  // The control id travels in the HMENU argument, as Win32 does for child windows, and WS_CHILD is
  // forced on so every item lives inside the dialog.
  return CreateWindowExA(item.exStyle, item.windowClass.c_str(), item.text.c_str(), item.style | WS_CHILD, place.left,
                         place.top, place.right - place.left, place.bottom - place.top, dialog,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance, nullptr);
}

}  // namespace

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC dialogProc, LPARAM initParam) {
  // Any non-null dialog procedure and any template named by string are refused; only integer
  // resource ids are looked up.
  if (dialogProc || !IS_INTRESOURCE(templateName)) return nullptr;
  auto id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
  const win32::DialogTemplate* found = win32::FindDialogTemplate(instance, id);
  if (!found) return nullptr;
  // The template may be unloaded with its module while the dialog runs.
  const win32::DialogTemplate dialogTemplate = *found;

  RECT place = win32::DialogUnitsToPixels(dialogTemplate.x, dialogTemplate.y, dialogTemplate.cx, dialogTemplate.cy);
  // Created without WS_VISIBLE so the items and the WM_INITDIALOG handler run before anything
  // appears.
  HWND dialog = CreateWindowExA(dialogTemplate.exStyle, "#32770", dialogTemplate.caption.c_str(),
                                dialogTemplate.style & ~WS_VISIBLE, place.left, place.top, place.right - place.left,
                                place.bottom - place.top, parent, nullptr, instance, nullptr);
  if (!dialog) return nullptr;
  for (const win32::DialogItemTemplate& item : dialogTemplate.items) {
    // One failed item destroys the dialog with the items already made, so the caller gets all or
    // nothing.
    if (!CreateItem(item, dialog, instance)) {
      DestroyWindow(dialog);
      return nullptr;
    }
  }
  HWND focus = FirstTabStop(dialog);
  // A nonzero WM_INITDIALOG result asks for the default focus; the handler may have destroyed the
  // focus window or the whole dialog, hence the IsWindow checks.
  if (SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), initParam) && focus && IsWindow(focus)) {
    SetFocus(focus);
  }
  if (IsWindow(dialog) && (dialogTemplate.style & WS_VISIBLE)) ShowWindow(dialog, SW_SHOW);
  // Null when the dialog was destroyed during WM_INITDIALOG.
  return IsWindow(dialog) ? dialog : nullptr;
}
