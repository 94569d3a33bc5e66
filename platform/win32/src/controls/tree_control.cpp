// "SysTreeView32": a tree of items with text and item data, one selected item
// and expanded flags (set by TVM_EXPAND, or given at insertion). A selection
// change asks the parent first (TVN_SELCHANGING, a non-zero answer vetoes it)
// and reports it afterwards (TVN_SELCHANGED).
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../window_table.h"
#include "builtin_classes.h"
#include "notify.h"

namespace win32 {

namespace {

// One node of the tree: `parent` is null for a top-level item, and `children` lists handles, in
// display order, that key into TreeState::items.
struct TreeItem {
  std::string text;
  LPARAM data = 0;
  HTREEITEM parent = nullptr;
  std::vector<HTREEITEM> children;
  bool expanded = false;
};

// `items` owns every node at every depth by handle, while `roots` and each node's `children` only
// order those handles; `selected` is null when nothing is selected.
struct TreeState : ControlState {
  std::map<HTREEITEM, TreeItem> items;
  std::vector<HTREEITEM> roots;
  HTREEITEM selected = nullptr;
  // Each Insert adds 8 before use, so the first handle is 0x108 and the next 0x110; the counter
  // only grows.
  UINT_PTR nextHandle = 0x100;

  TreeItem* Find(HTREEITEM item) {
    auto it = items.find(item);
    return it == items.end() ? nullptr : &it->second;
  }
  // A null parent, and equally a handle not in `items`, yields the top-level list.
  std::vector<HTREEITEM>& SiblingsOf(HTREEITEM parent) {
    TreeItem* owner = Find(parent);
    return owner ? owner->children : roots;
  }
};

// Dereferences the state that WM_CREATE sets, so it must only run after that message.
TreeState& State(HWND hwnd) { return *GetControlStateAs<TreeState>(hwnd); }

// TVI_ROOT means a top-level item, and an unknown parent fails with null. TVI_FIRST puts the item
// first; a sibling's handle puts it right after that sibling; any other value, TVI_LAST included,
// appends it.
HTREEITEM Insert(TreeState& tree, const TVINSERTSTRUCTA& insert) {
  HTREEITEM parent = insert.hParent == TVI_ROOT ? nullptr : insert.hParent;
  if (parent && !tree.Find(parent)) return nullptr;
  auto handle = reinterpret_cast<HTREEITEM>(tree.nextHandle += 8);
  TreeItem item;
  item.parent = parent;
  if (insert.item.mask & TVIF_TEXT && insert.item.pszText) item.text = insert.item.pszText;
  if (insert.item.mask & TVIF_PARAM) item.data = insert.item.lParam;
  // The expanded flag is read only when the state mask names TVIS_EXPANDED.
  if (insert.item.mask & TVIF_STATE && insert.item.stateMask & TVIS_EXPANDED) {
    item.expanded = (insert.item.state & TVIS_EXPANDED) != 0;
  }
  tree.items.emplace(handle, std::move(item));

  // The parent was checked above, so this is its child list, or `roots` for a top-level item.
  auto& siblings = tree.SiblingsOf(parent);
  if (insert.hInsertAfter == TVI_FIRST) {
    siblings.insert(siblings.begin(), handle);
  } else {
    auto after = std::find(siblings.begin(), siblings.end(), insert.hInsertAfter);
    siblings.insert(after == siblings.end() ? siblings.end() : after + 1, handle);
  }
  return handle;
}

// Removes the subtree depth first. The children are copied because each recursive call removes its
// child from this vector. A selected item that goes is deselected without notifying the parent.
void Erase(TreeState& tree, HTREEITEM handle) {
  TreeItem* item = tree.Find(handle);
  if (!item) return;
  for (HTREEITEM child : std::vector<HTREEITEM>(item->children)) Erase(tree, child);
  auto& siblings = tree.SiblingsOf(item->parent);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
  if (tree.selected == handle) tree.selected = nullptr;
  tree.items.erase(handle);
}

// `step` is +1 or -1 within the item's sibling list: for siblings {A, B, C}, B with +1 gives C,
// and C with +1 gives index 3, which is out of range, so null.
HTREEITEM Neighbour(TreeState& tree, HTREEITEM item, int step) {
  TreeItem* found = tree.Find(item);
  if (!found) return nullptr;
  auto& siblings = tree.SiblingsOf(found->parent);
  auto at = std::find(siblings.begin(), siblings.end(), item) - siblings.begin() + step;
  return at >= 0 && at < static_cast<long>(siblings.size()) ? siblings[static_cast<std::size_t>(at)] : nullptr;
}

HTREEITEM NextItem(TreeState& tree, UINT flag, HTREEITEM item) {
  switch (flag) {
    case TVGN_ROOT: return tree.roots.empty() ? nullptr : tree.roots.front();
    case TVGN_CARET: return tree.selected;
    case TVGN_NEXT: return Neighbour(tree, item, 1);
    case TVGN_PREVIOUS: return Neighbour(tree, item, -1);
    case TVGN_PARENT: {
      TreeItem* found = tree.Find(item);
      return found ? found->parent : nullptr;
    }
    case TVGN_CHILD: {
      // Null or TVI_ROOT asks for the first top-level item.
      if (item == TVI_ROOT || !item) return tree.roots.empty() ? nullptr : tree.roots.front();
      TreeItem* found = tree.Find(item);
      return found && !found->children.empty() ? found->children.front() : nullptr;
    }
    default: return nullptr;
  }
}

// Only the handle and item data are filled; a null or unknown handle gets data 0.
void Describe(TreeState& tree, HTREEITEM handle, TVITEMA& out) {
  out.hItem = handle;
  TreeItem* item = tree.Find(handle);
  out.lParam = item ? item->data : 0;
}

// A null item clears the selection, and reselecting the current item succeeds without notifying.
// The same NMTREEVIEWA goes out twice, since NotifyParent rewrites its header each time.
BOOL Select(HWND hwnd, HTREEITEM item, UINT action) {
  TreeState& tree = State(hwnd);
  if (item && !tree.Find(item)) return FALSE;
  if (item == tree.selected) return TRUE;
  NMTREEVIEWA change;
  change.action = action;
  Describe(tree, tree.selected, change.itemOld);
  Describe(tree, item, change.itemNew);
  if (NotifyParent(hwnd, change.hdr, TVN_SELCHANGING)) return FALSE;
  // The parent's handler may destroy the control, so the selection is stored only if the window
  // still exists, looking the state up again.
  if (!IsWindow(hwnd)) return FALSE;
  State(hwnd).selected = item;
  NotifyParent(hwnd, change.hdr, TVN_SELCHANGED);
  return TRUE;
}

BOOL GetItem(TreeState& tree, TVITEMA* request) {
  TreeItem* item = request ? tree.Find(request->hItem) : nullptr;
  if (!item) return FALSE;
  // Copies at most cchTextMax - 1 characters and always terminates: with cchTextMax 4, "Hello"
  // comes back as "Hel".
  if (request->mask & TVIF_TEXT && request->pszText && request->cchTextMax > 0) {
    std::size_t count = std::min(item->text.size(), static_cast<std::size_t>(request->cchTextMax - 1));
    std::memcpy(request->pszText, item->text.data(), count);
    request->pszText[count] = '\0';
  }
  if (request->mask & TVIF_PARAM) request->lParam = item->data;
  if (request->mask & TVIF_STATE) {
    // Reports only the expanded and selected bits, whatever `stateMask` asks.
    request->state = (item->expanded ? TVIS_EXPANDED : 0u) | (tree.selected == request->hItem ? TVIS_SELECTED : 0u);
  }
  return TRUE;
}

// Only text and item data can change; state bits in the request are ignored.
BOOL SetItem(TreeState& tree, const TVITEMA* request) {
  TreeItem* item = request ? tree.Find(request->hItem) : nullptr;
  if (!item) return FALSE;
  if (request->mask & TVIF_TEXT && request->pszText) item->text = request->pszText;
  if (request->mask & TVIF_PARAM) item->data = request->lParam;
  return TRUE;
}

LRESULT TreeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetControlState(hwnd, std::make_unique<TreeState>());
      return 0;
    case TVM_INSERTITEMA:
      if (!lParam) return 0;
      return reinterpret_cast<LRESULT>(Insert(State(hwnd), *reinterpret_cast<const TVINSERTSTRUCTA*>(lParam)));
    case TVM_DELETEITEM: {
      TreeState& tree = State(hwnd);
      auto item = reinterpret_cast<HTREEITEM>(lParam);
      // Null or TVI_ROOT empties the tree; the roots are copied because Erase removes each one
      // from `roots`. The result is TRUE even for an unknown handle.
      if (item == TVI_ROOT || !item) {
        for (HTREEITEM root : std::vector<HTREEITEM>(tree.roots)) Erase(tree, root);
      } else {
        Erase(tree, item);
      }
      return TRUE;
    }
    case TVM_EXPAND: {
      TreeItem* item = State(hwnd).Find(reinterpret_cast<HTREEITEM>(lParam));
      if (!item) return FALSE;
      // Any action without the TVE_EXPAND bit collapses the item.
      item->expanded = (wParam & TVE_EXPAND) != 0;
      return TRUE;
    }
    case TVM_GETCOUNT:
      // Counts items at every depth, not just the top level.
      return static_cast<LRESULT>(State(hwnd).items.size());
    case TVM_GETNEXTITEM:
      return reinterpret_cast<LRESULT>(NextItem(State(hwnd), static_cast<UINT>(wParam), reinterpret_cast<HTREEITEM>(lParam)));
    case TVM_SELECTITEM:
      // Only caret selection is supported; any other flag fails without notifying.
      if (wParam != TVGN_CARET) return FALSE;
      return Select(hwnd, reinterpret_cast<HTREEITEM>(lParam), TVC_UNKNOWN);
    case TVM_GETITEMA:
      return GetItem(State(hwnd), reinterpret_cast<TVITEMA*>(lParam));
    case TVM_SETITEMA:
      return SetItem(State(hwnd), reinterpret_cast<const TVITEMA*>(lParam));
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

WNDPROC TreeViewClassProc() { return TreeProc; }

}  // namespace win32
