/*
 * Hands out icon handles for icon resources. LoadIconA checks that the resource exists, then mints
 * a handle mapped to its id. IconResourceId maps a handle back to the id, and DestroyIcon drops
 * the mapping.
 */
#include <win32/icons.h>
#include <win32/resources.h>

#include <map>
#include <mutex>

namespace win32 {
namespace {
struct IconTable {
  std::mutex mutex;
  std::map<HICON, UINT> ids;
  UINT_PTR next = 0x2000;
};
IconTable& Icons() {
  static IconTable table;
  return table;
}
}  // namespace

UINT IconResourceId(HICON icon) {
  IconTable& table = Icons();
  std::lock_guard lock(table.mutex);
  auto it = table.ids.find(icon);
  // 0 for an icon never loaded or already destroyed.
  return it == table.ids.end() ? 0 : it->second;
}
}  // namespace win32

HICON LoadIconA(HINSTANCE module, LPCSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  auto id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(name));
  if (!win32::FindIconResource(module, id)) return nullptr;
  auto& table = win32::Icons();
  std::lock_guard lock(table.mutex);
  // Each load mints a fresh handle, even for an id already loaded, spaced 4 above the last.
  auto icon = reinterpret_cast<HICON>(table.next += 4);
  table.ids.emplace(icon, id);
  return icon;
}

BOOL DestroyIcon(HICON icon) {
  auto& table = win32::Icons();
  std::lock_guard lock(table.mutex);
  return table.ids.erase(icon) ? TRUE : FALSE;
}
