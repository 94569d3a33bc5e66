/*
 * Renders an Objective Grid window as text. GridOf finds the grid object behind a window handle,
 * and GridTable collects the colours drawn in the grid's last paint and by any control laid over a
 * cell. Print formats the visible rows and columns as aligned columns. Value decides what a single
 * cell shows, and GridCellText uses it alone for the script's cell step. Print drops trailing
 * empty rows and cuts the table after kShownRows rows.
 */
#include "grid_printer.h"

#include <objectivegrid/GXGridWnd.h>
#include <win32/gdi.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "ColorText.h"

namespace {

// Longer grids are cut after this many rows.
constexpr ROWCOL kShownRows = 24;

using Cell = std::pair<ROWCOL, ROWCOL>;
using Line = std::vector<std::string>;

// Only windows with a permanent MFC object attached are found; the cast gives null for any other
// kind of window, and the exported functions below then give an empty string or false.
const CGXGridWnd* GridOf(HWND window) { return dynamic_cast<const CGXGridWnd*>(CWnd::FromHandlePermanent(window)); }

// Control 0 and these kit controls draw nothing of their own, so a drawn colour is only taken for
// other control ids.
bool IsKitControl(WORD control) {
  switch (control) {
    case 0:
    case GX_IDS_CTRL_EDIT:
    case GX_IDS_CTRL_CHECKBOX:
    case GX_IDS_CTRL_RADIOBTN:
    case GX_IDS_CTRL_COMBOBOX:
    case GX_IDS_CTRL_CBS_DROPDOWNLIST:
    case GX_IDS_CTRL_MASKEDIT:
    case GX_IDS_CTRL_TEXTFIT:
      return true;
    default:
      return false;
  }
}

// The centre of a rectangle: (10, 20, 30, 40) gives (20, 30).
POINT Middle(long left, long top, long right, long bottom) {
  return POINT{static_cast<int>((left + right) / 2), static_cast<int>((top + bottom) / 2)};
}

// The colour each cell filled in the grid's last paint, or that a window
// laid over a cell (an active cell's control) filled in its own. Only a
// page's own cell controls draw there; the kit's own cells draw nothing.
std::map<Cell, COLORREF> DrawnColors(const CGXGridWnd& grid, HWND window) {
  std::map<Cell, COLORREF> colors;
  Cell cell;
  for (const win32::GdiCall& call : win32::LastPaintOf(window).calls) {
    // A fill needs four coordinates. Its colour goes to the cell under the rectangle's centre, so
    // later fills of the same cell overwrite earlier ones.
    if (call.op != "FillRect" || call.args.size() < 4) continue;
    if (grid.HitTest(Middle(call.args[0], call.args[1], call.args[2], call.args[3]), cell.first, cell.second))
      colors[cell] = call.objectInfo.color;
  }
  for (HWND child : win32::GetChildren(window)) {
    RECT rect{};
    if (!IsWindowVisible(child) || !GetWindowRect(child, &rect)) continue;
    POINT middle = Middle(rect.left, rect.top, rect.right, rect.bottom);
    // The child's centre is in screen coordinates and has to be converted to the grid's client
    // coordinates before the hit test.
    if (!ScreenToClient(window, &middle) || !grid.HitTest(middle, cell.first, cell.second)) continue;
    // The child is repainted now so its last paint is current; its first fill replaces any colour
    // the grid's own paint left for that cell.
    InvalidateRect(child, nullptr, TRUE);
    UpdateWindow(child);
    for (const win32::GdiCall& call : win32::LastPaintOf(child).calls) {
      if (call.op != "FillRect") continue;
      colors[cell] = call.objectInfo.color;
      break;
    }
  }
  return colors;
}

void PrintAligned(std::ostream& out, const std::string& indent, const std::vector<Line>& lines) {
  std::vector<std::size_t> widths;
  for (const Line& line : lines) {
    // Each column gets the width of its longest cell across all lines, header included.
    widths.resize(std::max(widths.size(), line.size()));
    for (std::size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], line[i].size());
  }
  for (const Line& line : lines) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
      text += (i ? " | " : "") + line[i];
      // Every cell but the last is padded, and trailing spaces are trimmed below. With widths 4
      // and 2, the line "ab", "c" prints as "ab   | c".
      if (i + 1 < line.size()) text += std::string(widths[i] - line[i].size(), ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << indent << text << '\n';
  }
}

class GridTable {
 public:
  GridTable(const CGXGridWnd& grid, HWND window) : grid_(grid), drawn_(DrawnColors(grid, window)) {}

  // What the cell shows: a check box's state, the chosen radio button, the
  // colour a cell fills, or its text.
  std::string Value(ROWCOL row, ROWCOL col) const {
    const CGXStyle style = grid_.LookupStyleRowCol(row, col);
    const std::string text = Text(row, col);
    const WORD control = style.GetControl();
    // Only the text "1" counts as checked.
    if (control == GX_IDS_CTRL_CHECKBOX) return text == "1" ? "[x]" : "[ ]";
    if (control == GX_IDS_CTRL_RADIOBTN) return RadioButtons(style, text);
    // The tests run in a fixed order: check box, radio buttons, a colour drawn by a page's own
    // control, a non-standard interior behind empty text, and finally the plain text.
    if (!IsKitControl(control)) {
      auto drawn = drawn_.find({row, col});
      if (drawn != drawn_.end()) return ColorText(drawn->second);
    }
    if (text.empty() && style.GetInterior() != grid_.GetStandardStyle().GetInterior()) return ColorText(style.GetInterior());
    return text;
  }

  void Print(std::ostream& out, const std::string& indent) const {
    std::vector<ROWCOL> rows;
    // Row 0 is the header and is handled separately; rows with zero height are hidden and skipped.
    for (ROWCOL row = 1; row <= grid_.GetRowCount(); ++row) {
      if (grid_.GetRowHeight(row) > 0) rows.push_back(row);
    }
    const std::size_t shown = rows.size();
    // shown keeps the count before the cut, for the "more rows" note.
    rows.resize(std::min<std::size_t>(shown, kShownRows));
    std::vector<ROWCOL> cols;
    // Column 0, the row headers, is included only when it has a width.
    for (ROWCOL col = grid_.GetColWidth(0) > 0 ? 0 : 1; col <= grid_.GetColCount(); ++col) {
      if (grid_.GetColWidth(col) > 0) cols.push_back(col);
    }

    std::vector<Line> lines;
    // The header line is printed only when row 0 is visible.
    if (grid_.GetRowHeight(0) > 0) lines.push_back(HeaderLine(rows, cols));
    for (ROWCOL row : rows) {
      Line& line = lines.emplace_back();
      // Row headers are printed as raw text, without a value lookup or a locked mark.
      for (ROWCOL col : cols) line.push_back(col == 0 ? Text(row, 0) : CellText(row, col, rows));
    }
    // Empty rows at the end (room for new entries) are counted, not drawn.
    std::size_t empty = 0;
    const auto blank = [](const std::string& text) { return text.empty(); };
    // At least one line always remains: a header is kept even when every row below it is blank,
    // and with no header one blank row is left.
    while (lines.size() > 1 && std::all_of(lines.back().begin(), lines.back().end(), blank)) {
      lines.pop_back();
      ++empty;
    }
    PrintAligned(out, indent, lines);
    if (empty > 0) out << indent << "(" << empty << " empty rows)\n";
    // Rows cut after kShownRows are counted here, separately from the empty rows dropped above.
    if (shown > rows.size())
      out << indent << "... " << shown - rows.size() << " more rows (the table is cut after " << rows.size() << ")\n";
  }

 private:
  std::string Text(ROWCOL row, ROWCOL col) const { return static_cast<LPCSTR>(grid_.GetShownText(row, col)); }

  bool ReadOnly(ROWCOL row, ROWCOL col) const { return grid_.LookupStyleRowCol(row, col).GetReadOnly(); }

  // A column whose every shown cell is read-only says so in its header; a
  // read-only cell in a column the user edits is a locked value.
  bool AllReadOnly(ROWCOL col, const std::vector<ROWCOL>& rows) const {
    return std::all_of(rows.begin(), rows.end(), [&](ROWCOL row) { return ReadOnly(row, col); });
  }

  Line HeaderLine(const std::vector<ROWCOL>& rows, const std::vector<ROWCOL>& cols) const {
    Line line;
    for (ROWCOL col : cols) {
      std::string header = Text(0, col);
      // Column 0 gets no mark. The empty-rows guard matters because all_of over no rows is true.
      if (col > 0 && !rows.empty() && AllReadOnly(col, rows)) header += " (read-only)";
      line.push_back(header);
    }
    return line;
  }

  std::string CellText(ROWCOL row, ROWCOL col, const std::vector<ROWCOL>& rows) const {
    std::string text = Value(row, col);
    // The mark goes only on non-empty values, and not in columns already headed "(read-only)".
    if (!text.empty() && ReadOnly(row, col) && !AllReadOnly(col, rows)) text += " (locked)";
    return text;
  }

  // "( ) first (o) second": one button per choice, the value the chosen index.
  static std::string RadioButtons(const CGXStyle& style, const std::string& value) {
    std::string buttons;
    int index = 0;
    for (const std::string& choice : GXSplitChoices(style.GetChoiceList())) {
      // The index is compared as decimal text: the value "1" marks the second choice.
      buttons += std::string(buttons.empty() ? "" : " ") + (std::to_string(index++) == value ? "(o) " : "( ) ") + choice;
    }
    return buttons;
  }

  const CGXGridWnd& grid_;
  std::map<Cell, COLORREF> drawn_;
};

}  // namespace

std::string GridSize(HWND window) {
  const CGXGridWnd* grid = GridOf(window);
  return grid ? std::to_string(grid->GetRowCount()) + " rows, " + std::to_string(grid->GetColCount()) + " columns" : "";
}

std::string GridCellText(HWND window, unsigned long row, unsigned long col) {
  const CGXGridWnd* grid = GridOf(window);
  return grid ? GridTable(*grid, window).Value(row, col) : "";
}

bool PrintGridTable(std::ostream& out, HWND window, const std::string& indent) {
  const CGXGridWnd* grid = GridOf(window);
  if (!grid) return false;
  GridTable(*grid, window).Print(out, indent);
  return true;
}
