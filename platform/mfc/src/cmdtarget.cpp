/*
 * Routes a message to a handler through message maps: DispatchToMap scans the object's own map up
 * to the entry whose nMessage is zero, then each base map reached through pfnGetBaseMap, and runs
 * the first matching entry's handler.
 */
#include <mfc/cmdtarget.h>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

namespace {

bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT message, UINT code, UINT id) {
  if (entry.pnRegisteredMessage) return *entry.pnRegisteredMessage == message;
  if (entry.nMessage != message) return false;
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
      // Command and notify entries must also match the notification code and fall within an
      // inclusive ID range, so an entry for IDs 100 to 105 takes ID 103.
      return entry.nCode == code && id >= entry.nID && id <= entry.nLastID;
    case WM_REFLECT_BASE + WM_COMMAND:
    case WM_REFLECT_BASE + WM_NOTIFY:
      return entry.nCode == code;
    default:
      return true;
  }
}

}  // namespace

bool CCmdTarget::DispatchToMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nMessage; ++entry) {
      if (!Matches(*entry, message, code, id)) continue;
      LRESULT handled = entry->pfn(this, wParam, lParam);
      if (result) *result = handled;
      return true;
    }
  }
  return false;
}
