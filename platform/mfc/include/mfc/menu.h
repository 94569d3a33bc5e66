#pragma once
// CMenu: a menu handle with its object. A loaded menu is destroyed with its
// object; the popups GetSubMenu hands out belong to the menu they came from.
#include <mfc/object.h>
#include <win32/menu.h>

#include <map>
#include <memory>

class CWnd;

class CMenu : public CObject {
 public:
  CMenu() = default;
  ~CMenu() override;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  HMENU m_hMenu = nullptr;
  operator HMENU() const { return m_hMenu; }  // NOLINT: implicit, as in the class library

  // From the current module's resources.
  BOOL LoadMenu(UINT id);
  BOOL DestroyMenu();
  CMenu* GetSubMenu(int position);
  // Shows the popup at a point in screen coordinates; the command goes to `owner`.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect = nullptr);

 private:
  bool owned_ = false;
  std::map<HMENU, std::unique_ptr<CMenu>> popups_;
};
