/*
 * Paints the interconnectivity-table preview into an owner-drawn item. Draw fills the background,
 * draws the rotated block headers along the top and the net headers down the left, fills the
 * connection cells, then draws the table lines last so they sit over the cell edges. Every colour
 * is looked up through the row-colour source at paint time. A missing row gives black in most
 * places, but magenta for the highlight frame. The fixed tables of blocks, nets, image indexes and
 * connections are built once in the constructor.
 */
#include "pages/colour/ICEPreview.h"

#include <mfc/app.h>

#include <cstring>

#include "pages/colour/SelectedObject.h"
#include "resource.h"

namespace kvsettings {

namespace {

constexpr int kImageWidth = 20;
constexpr COLORREF kTransparent = RGB(255, 0, 255);
constexpr COLORREF kLineColor = RGB(192, 192, 192);
// Frame colour used when the source has no "HIGHLIGHT_LAYER" row.
constexpr COLORREF kNoHighlightRow = RGB(255, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The table's geometry in pixels.
constexpr int kCellWidth = 21;
constexpr int kCellHeight = 18;
constexpr int kNetHeaderWidth = 70;
constexpr int kBlockHeaderHeight = 50;
constexpr int kOrigin = 2;
// The table's top-left corner: 2 + 70 = 72 across and 2 + 50 = 52 down. Headers fill the band
// between the origin and this corner.
constexpr int kTableLeft = kOrigin + kNetHeaderWidth;
constexpr int kTableTop = kOrigin + kBlockHeaderHeight;

// Cell of block column `column` and net row `row`; for example, (1, 2) gives {93, 88, 114, 106}.
constexpr RECT CellRect(int column, int row) {
  return {kTableLeft + kCellWidth * column, kTableTop + kCellHeight * row, kTableLeft + kCellWidth * (column + 1),
          kTableTop + kCellHeight * (row + 1)};
}

// Moves the rectangle in place by dx and dy, keeping its size.
void OffsetRect(RECT& rect, int dx, int dy) {
  rect.left += dx;
  rect.right += dx;
  rect.top += dy;
  rect.bottom += dy;
}

// A bold "Tahoma" of height 11 on the DC's current font, at an escapement.
void MakeHeaderFont(CDC& dc, CFont& font, LONG escapement) {
  // Starts from the DC's current font so every other LOGFONT field stays the same. The escapement
  // is in tenths of a degree, so -900 turns the text to run straight down.
  LOGFONTA log;
  dc.GetCurrentFont()->GetLogFont(&log);
  // The face name is shorter than the field, so strncpy pads the rest with zeros and the name
  // stays terminated.
  std::strncpy(log.lfFaceName, "Tahoma", LF_FACESIZE - 1);
  log.lfHeight = 11;
  log.lfWeight = FW_BOLD;
  log.lfEscapement = escapement;
  font.CreateFontIndirect(&log);
}

}  // namespace

// The order of blocks_ gives the column order and the order of nets_ gives the row order. Each
// connection pair is (column, row); for example, {4, 0} is the FPGA column on the Net row. "PORT"
// and "PIN" share image 11.
CICEPreview::CICEPreview(const IRowColorSource& ictRows)
    : rows_(ictRows),
      blocks_{{"BLOCK", "Block"}, {"COMPONENT", "Comp"}, {"FUB", "Fub"},  {"FPGA", "FPGA"},
              {"SYMBOL", "Symbol"}, {"PIN", "Pin"},      {"GROUP", "Group"}},
      nets_{{"NET", "Net"}, {"NETS", "Global Net"}, {"BUS", "Bus"}, {"DIFFPAIR", "Diff Pair"}, {"PORT", "Port"}},
      imageIndexes_{{"BUS", 0}, {"ATTRIBUTE", 1}, {"BLOCK", 2},     {"DIFFPAIR", 3}, {"FPGA", 4},
                    {"FUB", 5}, {"GROUP", 6},     {"NET", 7},       {"NETS", 8},     {"SYMBOL", 9},
                    {"COMPONENT", 10}, {"PORT", 11}, {"PIN", 11}},
      connections_{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2},
                    {0, 3}, {1, 3}, {2, 3}, {0, 4}, {4, 0}, {5, 0}, {4, 1}, {5, 1}, {4, 2},
                    {5, 2}, {4, 3}, {5, 3}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}} {
  // Switches to this module's state so the bitmap is loaded from this library's resources rather
  // than the host's.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Cuts the bitmap into 20-pixel-wide images, with no room to grow, and masks out the transparent
  // colour.
  images_.Create(IDB_ICT_OBJECTS, kImageWidth, 0, kTransparent);
}

// A key without a row draws black on black.
RowColors CICEPreview::ColorsOf(const std::string& key) const { return rows_.Find(key).value_or(RowColors{kBlack, kBlack}); }

void CICEPreview::Draw(DRAWITEMSTRUCT* draw) {
  CDC& dc = *CDC::FromHandle(draw->hDC);
  CFont downward;
  CFont across;
  MakeHeaderFont(dc, downward, -900);
  MakeHeaderFont(dc, across, 0);
  // The "INVALIDCELL" row's colour paints the whole background, and black is used without it.
  auto invalid = rows_.Find("INVALIDCELL");
  COLORREF background = invalid ? invalid->color : kBlack;
  auto highlight = rows_.Find("HIGHLIGHT_LAYER");
  {
    // Scoped so the brush is deselected before any header draws its own brush. The rectangle uses
    // the DC's current pen.
    CSelectedBrush fill(dc, background);
    dc.SetBkColor(background);
    // Transparent mode lets the later TextOut calls leave the cell fills visible behind the
    // glyphs.
    dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(&draw->rcItem);
  }
  CFont* previousFont = dc.SelectObject(&downward);
  // First block header: x 72 to 93, y 2 to 52. It is taller than wide, so DrawItem treats it as
  // vertical.
  RECT rect{kTableLeft, kOrigin, kTableLeft + kCellWidth, kTableTop};
  for (const PreviewItem& block : blocks_) {
    DrawItem(dc, block, rect);
    // Only the first block column, "BLOCK", gets the highlight frame.
    if (&block == &blocks_.front()) DrawHighlightFrame(dc, rect, highlight ? highlight->color : kNoHighlightRow);
    OffsetRect(rect, kCellWidth, 0);
  }
  dc.SelectObject(&across);
  // First net header: x 2 to 72, y 52 to 70. It is wider than tall, so it is drawn horizontally.
  rect = RECT{kOrigin, kTableTop, kTableLeft, kTableTop + kCellHeight};
  for (const PreviewItem& net : nets_) {
    DrawItem(dc, net, rect);
    OffsetRect(rect, 0, kCellHeight);
  }
  // The connection labels use the horizontal font, which is still selected here.
  DrawConnections(dc);
  dc.SelectObject(previousFont);
  // Lines come last, after the font is restored, so they are drawn over every cell and header
  // edge.
  DrawLines(dc);
}

void CICEPreview::DrawItem(CDC& dc, const PreviewItem& item, const RECT& rect) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // An item whose key has no image index is skipped entirely: no fill, image or text.
  auto image = imageIndexes_.find(item.key);
  if (image == imageIndexes_.end()) return;
  // Orientation comes from the rectangle's shape, not from the item list it belongs to.
  bool vertical = rect.right - rect.left < rect.bottom - rect.top;
  RowColors colors = ColorsOf(item.key);
  {
    CSelectedPen pen(dc, PS_SOLID, 1, colors.color);
    CSelectedBrush brush(dc, colors.color);
    dc.Rectangle(&rect);
  }
  // The image is inset along the short side by 1 pixel and along the long side by 3.
  images_.Draw(&dc, image->second, vertical ? POINT{rect.left + 1, rect.top + 3} : POINT{rect.left + 3, rect.top + 1},
               ILD_TRANSPARENT);
  dc.SetTextColor(colors.text);
  // With the downward font the text runs down the column from its right edge.
  if (vertical)
    dc.TextOut(rect.right - 3, rect.top + 24, CString("$1X"));
  else
    dc.TextOut(rect.left + 26, rect.top + 4, CString("$1X"));
}

// Inset by one pixel on the left and top only. The hollow brush keeps the header's fill and just
// outlines it.
void CICEPreview::DrawHighlightFrame(CDC& dc, const RECT& rect, COLORREF color) {
  CSelectedPen pen(dc, PS_SOLID, 1, color);
  CGdiObject* previousBrush = dc.SelectStockObject(HOLLOW_BRUSH);
  dc.Rectangle(rect.left + 1, rect.top + 1, rect.right, rect.bottom);
  dc.SelectObject(previousBrush);
}

// Every connection cell uses the "EDITCELL" row's colours for its fill, border and "P1" label.
void CICEPreview::DrawConnections(CDC& dc) {
  RowColors colors = ColorsOf("EDITCELL");
  CSelectedPen pen(dc, PS_SOLID, 1, colors.color);
  CSelectedBrush brush(dc, colors.color);
  dc.SetTextColor(colors.text);
  for (const auto& [column, row] : connections_) {
    RECT cell = CellRect(column, row);
    dc.Rectangle(&cell);
    dc.TextOut(cell.left + 5, cell.top + 4, CString("P1"));
  }
}

// With 7 blocks and 5 nets, right is 72 + 147 = 219 and bottom is 52 + 90 = 142. The routine draws
// the outer left and top edges, then 8 vertical lines through the header band and 6 horizontal
// lines across the net headers.
void CICEPreview::DrawLines(CDC& dc) {
  const int blocks = static_cast<int>(blocks_.size());
  const int nets = static_cast<int>(nets_.size());
  const int right = kTableLeft + kCellWidth * blocks;
  const int bottom = kTableTop + kCellHeight * nets;
  CSelectedPen pen(dc, PS_SOLID, 1, kLineColor);
  dc.MoveTo(kOrigin, bottom);
  dc.LineTo(kOrigin, kOrigin);
  dc.LineTo(right, kOrigin);
  for (int k = 0; k <= blocks; ++k) {
    dc.MoveTo(kTableLeft + kCellWidth * k, kOrigin);
    dc.LineTo(kTableLeft + kCellWidth * k, bottom);
  }
  for (int k = 0; k <= nets; ++k) {
    dc.MoveTo(kOrigin, kTableTop + kCellHeight * k);
    dc.LineTo(right, kTableTop + kCellHeight * k);
  }
}

}  // namespace kvsettings
