/*
 * Builds menu trees from menu resources, using Menu pointers as HMENU handles. A mutex-guarded set
 * of live menus lets a handle be used only while it is in that set. ItemOf finds an item by
 * position, or by command id through nested popups. TrackPopupMenu flattens a popup into a request
 * for the installed UI driver and accepts only an answer that names an enabled item it offered.
 */
#include <win32/menu.h>
#include <win32/messages.h>
#include <win32/resources.h>
#include <win32/uidriver.h>
#include <win32/window.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

struct Menu;

struct MenuItem {
  std::string text;
  UINT id = 0;
  UINT flags = 0;
  std::unique_ptr<Menu> popup;
};

struct Menu {
  std::vector<MenuItem> items;
};

// Live menus, their popups included, so that a stale handle is refused.
class MenuTable {
 public:
  static MenuTable& Instance() {
    // Made with new and never deleted, so the table stays usable through static destruction.
    static auto* table = new MenuTable;
    return *table;
  }
  HMENU Add(std::unique_ptr<Menu> menu) {
    std::lock_guard lock(mutex_);
    // The table now owns the top menu, while each popup stays owned by its item; Destroy reclaims
    // the top.
    Menu* top = menu.release();
    Enter(top);
    return reinterpret_cast<HMENU>(top);
  }
  Menu* Find(HMENU handle) {
    std::lock_guard lock(mutex_);
    auto* menu = reinterpret_cast<Menu*>(handle);
    // The handle is checked against the set before it is ever dereferenced.
    return live_.contains(menu) ? menu : nullptr;
  }
  bool Destroy(HMENU handle) {
    // Declared outside the locked scope, so the tree is deleted after the mutex is released.
    std::unique_ptr<Menu> menu;
    {
      std::lock_guard lock(mutex_);
      auto* found = reinterpret_cast<Menu*>(handle);
      if (!live_.contains(found)) return false;
      // Leave runs first, so DetachFromParent searches only menus that are still live. A popup is
      // deleted by resetting its item's pointer, and the item stays with no popup.
      Leave(found);
      // A popup goes with the item that holds it; a top menu on its own.
      if (!DetachFromParent(found)) menu.reset(found);
    }
    return true;
  }

 private:
  void Enter(Menu* menu) {
    live_.insert(menu);
    for (MenuItem& item : menu->items)
      if (item.popup) Enter(item.popup.get());
  }
  void Leave(Menu* menu) {
    live_.erase(menu);
    for (MenuItem& item : menu->items)
      if (item.popup) Leave(item.popup.get());
  }
  bool DetachFromParent(Menu* menu) {
    for (Menu* parent : live_) {
      for (MenuItem& item : parent->items) {
        if (item.popup.get() == menu) {
          item.popup.reset();
          return true;
        }
      }
    }
    return false;
  }

  std::mutex mutex_;
  std::set<Menu*> live_;
};

std::unique_ptr<Menu> MenuFrom(const std::vector<win32::MenuItemTemplate>& items) {
  auto menu = std::make_unique<Menu>();
  for (const win32::MenuItemTemplate& item : items) {
    // Only an item marked MF_POPUP gets a subtree; the nested items of any other item are dropped.
    menu->items.push_back({item.text, item.id, item.flags, item.flags & MF_POPUP ? MenuFrom(item.items) : nullptr});
  }
  return menu;
}

const MenuItem* ItemOf(HMENU handle, UINT item, UINT flags) {
  const Menu* menu = MenuTable::Instance().Find(handle);
  if (!menu) return nullptr;
  // By position, only this menu's own items count. By id, the search is depth first, so a popup's
  // items come before later siblings, and the first match wins. Separators and popup items never
  // match an id.
  if (flags & MF_BYPOSITION) return item < menu->items.size() ? &menu->items[item] : nullptr;
  for (const MenuItem& entry : menu->items) {
    if (entry.popup) {
      if (const MenuItem* inner = ItemOf(reinterpret_cast<HMENU>(entry.popup.get()), item, flags)) return inner;
    } else if (!(entry.flags & MF_SEPARATOR) && entry.id == item) {
      return &entry;
    }
  }
  return nullptr;
}

// What the user sees of a popup: its command items, those of nested popups
// after their popup's place.
void Offer(const Menu& menu, std::vector<win32::PopupMenuItem>& offered) {
  for (const MenuItem& item : menu.items) {
    if (item.popup) {
      Offer(*item.popup, offered);
    } else if (!(item.flags & MF_SEPARATOR)) {
      // An item is enabled when it has neither MF_GRAYED nor MF_DISABLED.
      offered.push_back({item.id, item.text, (item.flags & (MF_GRAYED | MF_DISABLED)) == 0});
    }
  }
}

}  // namespace

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name) {
  // Only integer resource ids are accepted; a string name gives null.
  if (!IS_INTRESOURCE(name)) return nullptr;
  const win32::MenuResource* resource =
      win32::FindMenuResource(instance, static_cast<UINT>(reinterpret_cast<UINT_PTR>(name)));
  return resource ? MenuTable::Instance().Add(MenuFrom(resource->items)) : nullptr;
}

BOOL DestroyMenu(HMENU menu) { return MenuTable::Instance().Destroy(menu) ? TRUE : FALSE; }

BOOL IsMenu(HMENU menu) { return MenuTable::Instance().Find(menu) ? TRUE : FALSE; }

HMENU GetSubMenu(HMENU menu, int position) {
  // A negative position gives null instead of wrapping around when cast to UINT.
  const MenuItem* item = position >= 0 ? ItemOf(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
  return item && item->popup ? reinterpret_cast<HMENU>(item->popup.get()) : nullptr;
}

int GetMenuItemCount(HMENU menu) {
  const Menu* found = MenuTable::Instance().Find(menu);
  return found ? static_cast<int>(found->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  const MenuItem* item = position >= 0 ? ItemOf(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
  if (!item || item->popup) return static_cast<UINT>(-1);
  return item->id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  const MenuItem* found = ItemOf(menu, item, flags);
  return found ? found->flags : static_cast<UINT>(-1);
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
  const MenuItem* found = ItemOf(menu, item, flags);
  if (!found) return 0;
  // With no buffer, the result is the text length without the NUL. Otherwise the text is cut to
  // size - 1: size 4 and "Open" give "Ope" and 3.
  if (!buffer || size <= 0) return static_cast<int>(found->text.size());
  std::size_t count = std::min(static_cast<std::size_t>(size - 1), found->text.size());
  std::memcpy(buffer, found->text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  const Menu* popup = MenuTable::Instance().Find(menu);
  if (!popup || !IsWindow(owner)) return FALSE;
  win32::PopupMenuRequest request{owner, POINT{x, y}, flags, {}};
  Offer(*popup, request.items);
  win32::UiDriver* driver = win32::InstalledUiDriver();
  // With no driver installed, 0 means nothing was picked.
  UINT picked = driver ? driver->AnswerPopupMenu(request) : 0;
  bool pickable = std::any_of(request.items.begin(), request.items.end(),
                              [picked](const win32::PopupMenuItem& item) { return item.enabled && item.id == picked; });
  // An answer that is not an enabled, offered id counts as a cancel.
  if (!pickable) picked = 0;
  // With TPM_RETURNCMD the id is returned, 0 when cancelled. Otherwise WM_COMMAND carries the id
  // in its low word, and TRUE is returned even on a cancel.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(picked);
  if (picked) PostMessageA(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(picked), 0), 0);
  return TRUE;
}
