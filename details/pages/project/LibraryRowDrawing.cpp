/*
 * Paints one owner-drawn row of the Symbol Libraries list from a DRAWITEMSTRUCT and an optional
 * LibraryEntry. Background picks the fill colour from the library type and the selection state.
 * DrawLibraryRow fills the row, draws the underline and the column divider, and writes both
 * columns through DrawColumnText. It then draws the focus frame.
 */
#include "pages/project/LibraryRowDrawing.h"

#include <kvproject/SymbolLibrary.h>
#include <mfc/afxwin.h>

#include "pages/project/LibraryEntry.h"

namespace kvsettings {

namespace {

constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER;
constexpr int kTextMargin = 5;

// Any type without its own colour pair, read-only included, takes the system window colour, or the
// highlight colour when selected.
COLORREF Background(int type, bool selected) {
  switch (type) {
    case Kvn::ISymbolLibrary::ProjectLibrary: return selected ? RGB(0x79, 0x3D, 0x00) : RGB(0xFF, 0xFF, 0xBB);
    case Kvn::ISymbolLibrary::Writeable: return selected ? RGB(0x2F, 0x84, 0x3E) : RGB(0xDB, 0xFF, 0xD6);
    case Kvn::ISymbolLibrary::Megafile: return selected ? RGB(0x0A, 0x8D, 0xD3) : RGB(0xD8, 0xF0, 0xFF);
    default: return GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  }
}

void DrawColumnText(CDC& dc, const CString& text, const RECT& row, int left, int right) {
  RECT column{left, row.top, right, row.bottom};
  dc.DrawText(text, &column, kTextFormat);
}

}  // namespace

void DrawLibraryRow(const DRAWITEMSTRUCT& draw, const LibraryEntry* entry) {
  CDC& dc = *CDC::FromHandle(draw.hDC);
  const RECT& row = draw.rcItem;
  // An itemID of -1 comes for an empty list, and then only the focus frame is drawn.
  if (draw.itemID != static_cast<UINT>(-1)) {
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    const COLORREF background = Background(entry ? entry->type : Kvn::ISymbolLibrary::ReadOnly, selected);
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.SetBkColor(background);
    dc.FillSolidRect(&row, background);
    // The divider sits at 35% of row.right. For a row 400 pixels wide it falls at 140, so the name
    // is drawn in 5..135 and the path from 145.
    const int split = row.right * 35 / 100;
    dc.MoveTo(row.left, row.bottom - 1);
    dc.LineTo(row.right, row.bottom - 1);
    if (entry) DrawColumnText(dc, entry->name, row, kTextMargin, split - kTextMargin);
    dc.MoveTo(split, row.top);
    dc.LineTo(split, row.bottom);
    if (entry) DrawColumnText(dc, entry->path, row, split + kTextMargin, row.right - kTextMargin);
  }
  if (draw.itemState & ODS_FOCUS) {
    // The frame stops one pixel above the bottom so it leaves the row's underline visible.
    RECT focus{row.left, row.top, row.right, row.bottom - 1};
    dc.DrawFocusRect(&focus);
  }
}

}  // namespace kvsettings
