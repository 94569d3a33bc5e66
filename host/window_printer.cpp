#include "window_printer.h"

#include <win32/windows.h>

#include <string>

namespace {

void PrintTreeItems(std::ostream& out, HWND tree, HTREEITEM parent, int depth) {
  for (auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
       item; item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
    bool selected = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0) == reinterpret_cast<LRESULT>(item);
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (selected ? "> " : "- ")
        << win32::ui::TreeItemText(tree, item) << '\n';
    PrintTreeItems(out, tree, item, depth + 1);
  }
}

// What a window that paints its own text last drew.
std::string PaintedText(HWND window) {
  std::string text;
  for (const win32::GdiCall& call : win32::LastPaintOf(window).calls) {
    if (call.op == "TextOut" || call.op == "DrawText") text += call.text;
  }
  return text;
}

}  // namespace

void PrintWindowTree(std::ostream& out, HWND window, int depth) {
  std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  std::string className = win32::GetClassNameString(window);
  out << indent << '[' << GetDlgCtrlID(window) << "] " << className << " \"" << win32::GetWindowTextString(window) << '"';
  std::string painted = PaintedText(window);
  if (!painted.empty()) out << " painted \"" << painted << '"';
  if (!IsWindowVisible(window)) {
    out << " (hidden)\n";
    return;
  }
  if (!IsWindowEnabled(window)) out << " (disabled)";
  if (className == "Button" && SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED) out << " (checked)";
  out << '\n';
  if (className == "SysTreeView32") PrintTreeItems(out, window, TVI_ROOT, depth + 1);
  for (HWND child : win32::GetChildren(window)) PrintWindowTree(out, child, depth + 1);
}
