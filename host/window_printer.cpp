/*
 * Walks a window and its visible descendants depth first, writing one aligned line per control.
 * Under trees, list boxes and GXWND windows it also writes their entries. Describe maps the Win32
 * class name to a kind word and a shown text, handing off to ButtonLine, ComboLine, UpDownLine or
 * GridSize. PrintWindowTree then pads the id and the kind into columns and marks disabled
 * controls. Text that a control paints itself is read back from the GDI calls of its last recorded
 * paint. Owner-drawn list boxes are repainted first, so that each item can be matched to the calls
 * inside its rectangle.
 */
#include "window_printer.h"

#include <win32/windows.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "ColorText.h"
#include "grid_printer.h"

namespace {

// Two spaces per level: depth 3 gives six.
std::string Indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)); }

// The texts of a list or combo box's items, as Win32 answers them.
std::vector<std::string> ItemTexts(HWND control, UINT countMessage, UINT lengthMessage, UINT textMessage) {
  std::vector<std::string> texts;
  const LRESULT count = SendMessageA(control, countMessage, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendMessageA(control, lengthMessage, static_cast<WPARAM>(i), 0);
    // The length reply excludes the terminator, hence the +1. A negative reply such as LB_ERR is
    // clamped to 0, so the item reads as an empty text.
    std::vector<char> buffer(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
    SendMessageA(control, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer.data()));
    texts.emplace_back(buffer.data());
  }
  return texts;
}

// Takes the parent's first child, then follows siblings, recursing one level deeper for each.
// TVI_ROOT as the parent yields the top-level items.
void PrintTreeItems(std::ostream& out, HWND tree, HTREEITEM parent, int depth) {
  for (auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
       item; item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
    // Only the caret item is marked "> "; every other item gets "- ".
    bool selected = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0) == reinterpret_cast<LRESULT>(item);
    out << Indent(depth) << (selected ? "> " : "- ") << win32::ui::TreeItemText(tree, item) << '\n';
    PrintTreeItems(out, tree, item, depth + 1);
  }
}

// What a window that paints its own text last drew.
std::string PaintedText(HWND window) {
  std::string text;
  // Joins the text of every TextOut and DrawText call in paint order, with no separator. A window
  // with no recorded calls gives an empty text.
  for (const win32::GdiCall& call : win32::LastPaintOf(window).calls) {
    if (call.op == "TextOut" || call.op == "DrawText") text += call.text;
  }
  return text;
}

// What an owner-drawn list box draws for each item, from a fresh paint: its
// texts, the colour it fills first and its icons.
std::vector<std::string> DrawnItems(HWND list) {
  // Invalidating and then updating forces a synchronous paint, so the record matches the current
  // items rather than an older paint.
  InvalidateRect(list, nullptr, TRUE);
  UpdateWindow(list);
  const win32::PaintRecord paint = win32::LastPaintOf(list);
  std::vector<std::string> items;
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    RECT rect{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect));
    std::string texts, color, icons;
    for (const win32::GdiCall& call : paint.calls) {
      const bool text = call.op == "TextOut" || call.op == "DrawText";
      const bool fill = call.op == "FillRect";
      const bool icon = call.op == "DrawIcon" || call.op == "ImageList_Draw";
      // The vertical coordinate is argument 2 for ImageList_Draw and argument 1 for the other
      // calls. A call with too few arguments is skipped.
      const std::size_t yArg = call.op == "ImageList_Draw" ? 2 : 1;
      if (!(text || fill || icon) || call.args.size() <= yArg) continue;
      const long y = call.args[yArg];
      // An item owns calls with top <= y < bottom. With a rectangle from 16 to 32, a call at y 16
      // belongs to this item and one at y 32 to the next.
      if (y < rect.top || y >= rect.bottom) continue;
      if (text && !call.text.empty()) texts += (texts.empty() ? "" : " | ") + call.text;
      // Only the first fill inside the item's band gives its colour.
      if (fill && color.empty()) color = ColorText(call.objectInfo.color);
      if (icon) icons += " icon";
    }
    // Texts with a fill read as Net  (<colour>), a fill alone as just the colour, and each icon
    // adds " icon".
    std::string item = texts.empty() ? color : texts + (color.empty() ? "" : "  (" + color + ")");
    items.push_back(item + icons);
  }
  return items;
}

bool IsOwnerDrawnWithoutTexts(HWND window, DWORD ownerDrawStyles, DWORD hasStrings) {
  const DWORD style = StyleOf(window);
  // True only when an owner-draw bit is set and the has-strings bit is clear, that is, when the
  // control keeps no item texts to ask for.
  return (style & ownerDrawStyles) != 0 && (style & hasStrings) == 0;
}

void PrintListItems(std::ostream& out, HWND list, int depth) {
  const std::vector<std::string> items = IsOwnerDrawnWithoutTexts(list, LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE, LBS_HASSTRINGS)
                                             ? DrawnItems(list)
                                             : ItemTexts(list, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
  // With no selection this is LB_ERR (-1), which matches no index, so every item prints "- ".
  const LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
  for (std::size_t i = 0; i < items.size(); ++i)
    out << Indent(depth) << (static_cast<LRESULT>(i) == selected ? "> " : "- ") << items[i] << '\n';
}

std::string ButtonLine(HWND button, const std::string& text, std::string& kind) {
  // Only BST_CHECKED counts, so a three-state box in its indeterminate state prints as unchecked.
  const bool checked = SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
  switch (StyleOf(button) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      kind = "check box";
      return (checked ? "[x] " : "[ ] ") + Quoted(text);
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      kind = "radio";
      return (checked ? "(o) " : "( ) ") + Quoted(text);
    case BS_GROUPBOX:
      kind = "group";
      return Quoted(text);
    case BS_OWNERDRAW:
      kind = "drawn";
      // An owner-drawn button without window text falls back to what it painted.
      return Quoted(text.empty() ? PaintedText(button) : text);
    default:
      kind = "button";
      return Quoted(text);
  }
}

std::string ComboLine(HWND combo, const std::string& text) {
  // Such items keep no texts, so only their count is shown.
  if (IsOwnerDrawnWithoutTexts(combo, CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE, CBS_HASSTRINGS))
    return std::to_string(SendMessageA(combo, CB_GETCOUNT, 0, 0)) + " drawn items";
  const std::vector<std::string> choices = ItemTexts(combo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
  if (choices.empty()) return Quoted(text) + " (no choices)";
  const LRESULT chosen = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  std::string list;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (i > 0) list += " | ";
    // For choices A, B and C with index 1 chosen, this gives A | [B] | C. With CB_ERR and text x,
    // the result is "x" of A | B | C.
    list += static_cast<LRESULT>(i) == chosen ? "[" + choices[i] + "]" : choices[i];
  }
  // A combo box whose text is no choice (typed, or none chosen) shows it first.
  return chosen == CB_ERR ? Quoted(text) + " of " + list : list;
}

std::string UpDownLine(HWND upDown) {
  int low = 0, high = 0;
  // The range comes back through the two pointers. A range of 0 to 100 at position 5 prints "0 to
  // 100, at 5".
  SendMessageA(upDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  const LRESULT position = SendMessageA(upDown, UDM_GETPOS32, 0, 0);
  return std::to_string(low) + " to " + std::to_string(high) + ", at " + std::to_string(position);
}

// The control's kind as its user names it, and what it shows on its line.
std::string Describe(HWND window, const std::string& className, std::string& kind) {
  const std::string text = win32::GetWindowTextString(window);
  if (className == "Button") return ButtonLine(window, text, kind);
  // An unrecognised class keeps its class name as its kind.
  kind = className;
  if (className == "Static") {
    kind = "label";
    return Quoted(text.empty() ? PaintedText(window) : text);
  }
  if (className == "Edit") kind = "edit";
  if (className == "ComboBox") {
    kind = "combo box";
    return ComboLine(window, text);
  }
  if (className == "msctls_updown32") {
    kind = "up-down";
    return UpDownLine(window);
  }
  if (className == "GXWND") {
    kind = "grid";
    return GridSize(window);
  }
  if (className == "ListBox") kind = "list";
  if (className == "SECListBoxEditor") kind = "list editor";
  if (className == "SysTreeView32") kind = "tree";
  if (className == "#32770") kind = "dialog";
  // An edit falls through to here and is quoted even when empty, so it shows "". Other controls
  // with no text show nothing.
  return text.empty() && kind != "edit" ? "" : Quoted(text);
}

}  // namespace

void PrintWindowTree(std::ostream& out, HWND window, int depth) {
  // Returning here also skips the children, so a hidden parent hides its whole subtree.
  if (!IsWindowVisible(window)) return;
  const std::string className = win32::GetClassNameString(window);
  // A label without text is a frame or a line: it shows nothing to read.
  if (className == "Static" && win32::GetWindowTextString(window).empty() && PaintedText(window).empty() &&
      win32::GetChildren(window).empty())
    return;
  std::string kind;
  const std::string shown = Describe(window, className, kind);
  std::string id = std::string("[").append(std::to_string(GetDlgCtrlID(window))).append("]");
  // The id is padded to eight columns and the kind to at least ten, always with one trailing
  // space. For id 1001, "[1001]" (six characters) gets two spaces.
  id.resize(std::max<std::size_t>(id.size(), 8), ' ');
  kind.resize(std::max<std::size_t>(kind.size() + 1, 10), ' ');
  std::string line = Indent(depth) + id + kind + shown;
  // Trailing padding is trimmed afterwards, so a line with no shown text does not end in blanks.
  if (!IsWindowEnabled(window)) line += "  (disabled)";
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out << line << '\n';
  // Entries are printed right after their control's line and before its child windows, one level
  // deeper.
  if (className == "SysTreeView32") PrintTreeItems(out, window, TVI_ROOT, depth + 1);
  if (className == "ListBox") PrintListItems(out, window, depth + 1);
  if (className == "GXWND") PrintGridTable(out, window, Indent(depth + 1));
  // Children are visited in the order GetChildren returns them. Each applies the visibility check
  // itself.
  for (HWND child : win32::GetChildren(window)) PrintWindowTree(out, child, depth + 1);
}
