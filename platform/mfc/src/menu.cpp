/*
 * Wraps a menu handle. LoadMenu loads one from the resource module and owns it, and DestroyMenu
 * destroys only an owned handle. GetSubMenu hands out one cached, non-owning wrapper per popup
 * handle.
 */
#include <mfc/app.h>
#include <mfc/menu.h>
#include <mfc/wnd.h>

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::LoadMenu(UINT id) {
  DestroyMenu();
  m_hMenu = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id));
  owned_ = m_hMenu != nullptr;
  return owned_ ? TRUE : FALSE;
}

BOOL CMenu::DestroyMenu() {
  // The sub-menu wrappers are deleted first, so any pointer GetSubMenu returned is no longer
  // usable after this call or after LoadMenu.
  popups_.clear();
  BOOL destroyed = owned_ && m_hMenu ? ::DestroyMenu(m_hMenu) : FALSE;
  m_hMenu = nullptr;
  owned_ = false;
  return destroyed;
}

CMenu* CMenu::GetSubMenu(int position) {
  HMENU popup = ::GetSubMenu(m_hMenu, position);
  if (!popup) return nullptr;
  // operator[] creates an empty slot the first time a popup is seen, so repeated calls for one
  // popup return the same wrapper.
  std::unique_ptr<CMenu>& wrapper = popups_[popup];
  if (!wrapper) {
    wrapper = std::make_unique<CMenu>();
    wrapper->m_hMenu = popup;
  }
  return wrapper.get();
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect) {
  return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, rect);
}
