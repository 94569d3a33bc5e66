/*
 * Builds and drives the Objects page's mapping grid. The constructor wires the colour button to
 * its notifier and registers both cell controls. OnInitialUpdate reads the screen palette and lays
 * out the columns. The Add*Row methods each append one row object, filed both by key and by grid
 * row number. A colour pick reaches OnColorChange through the notifier, updates the row object,
 * and repaints both the grid and the page's preview. SetConfiguration must come before
 * OnInitialUpdate and the Add*Row calls, since both read configuration_.
 */
#include "pages/colour/MappingGrid.h"

#include <kvn/ConfigValues.h>
#include <win32/sysmetrics.h>

#include <array>

#include "pages/colour/ColorButton.h"
#include "pages/colour/ColorSchemaFile.h"
#include "pages/colour/ColorText.h"
#include "pages/colour/EditGrid.h"
#include "pages/colour/MappingGridColorChangeNotifier.h"
#include "pages/colour/MappingICTObject.h"
#include "pages/colour/MappingRowLayer.h"
#include "pages/colour/MappingTextLayer.h"

namespace kvsettings {

namespace {

// Shared by all grids and zero-initialised. Each layout with a configuration overwrites only as
// many leading entries as it reads values for, up to 16.
std::array<COLORREF, CMappingGrid::kScreenPaletteSize> screenPalette{};

// Widths of the columns 1 to 6 in average characters; "Font" takes the rest.
constexpr int kColumnChars[] = {16, 7, 7, 9, 10};
constexpr int kWidthColumnChars = 7;
constexpr const char* kHeaders[] = {"Object", "Color", "Text", "Fill Style", "Line Style", "Font", "Width"};
// Column 0 is the hidden row-header column, so the data columns are 1 to 7.
constexpr ROWCOL kColumns = 7;
constexpr ROWCOL kFontColumn = 6;
constexpr int kNoHorizontalBar = 0;
constexpr int kVerticalBarMode = gxnAutomatic | gxnEnhanced;
constexpr COLORREF kBlue = RGB(0, 0, 255);

}  // namespace

IMPLEMENT_DYNAMIC(CMappingGrid, CGXGridWnd)

// The grid kit owns the two cell controls from their registration.
CMappingGrid::CMappingGrid(CObjectColorDialog* ownerPage)
    : colorChangeNotifier_(new CMappingGridColorChangeNotifier(this)),
      colorButton_(new ColorButton(this)),
      editCell_(new CEditGrid(this)),
      ownerPage_(ownerPage) {
  // The observer is set before registration so a pick made in the cell reaches this grid.
  colorButton_->SetColorChangeObserver(colorChangeNotifier_);
  RegisterControl(kColorCellControl, colorButton_, FALSE, TRUE);
  RegisterControl(kWidthCellControl, editCell_, FALSE, TRUE);
}

CMappingGrid::~CMappingGrid() {
  // The row objects belong to the grid. The observer is detached before the notifier is freed, so
  // the button, which the grid kit still owns, cannot call into freed memory.
  for (auto& [key, row] : rowsByKey_) delete row;
  colorButton_->SetColorChangeObserver(nullptr);
  delete colorChangeNotifier_;
}

const COLORREF* CMappingGrid::ScreenPalette() { return screenPalette.data(); }

void CMappingGrid::OnInitialUpdate() {
  CGXGridWnd::OnInitialUpdate();
  if (configuration_) {
    std::vector<std::string> values;
    std::vector<char> readonly;
    GetConfigValues(*configuration_, "SCREEN", values, readonly);
    // Every value goes into palette_, but only the first 16 go into the shared palette. With fewer
    // values, the remaining entries keep their earlier contents.
    for (std::size_t index = 0; index < values.size(); ++index) {
      COLORREF color = ParseColorText(values[index]);
      palette_.push_back(color);
      if (index < screenPalette.size()) screenPalette[index] = color;
    }
  }
  SetScrollBarMode(SB_VERT, kVerticalBarMode, TRUE);
  SetScrollBarMode(SB_HORZ, kNoHorizontalBar, FALSE);
  // A width of zero hides the row-header column.
  SetColWidth(0, 0, 0);
  // One row holds the header row. AddRow then sets the count to each new row number, starting at
  // 1.
  SetRowCount(1);
  SetColCount(kColumns);
  GetParam()->EnableUndo(FALSE);

  // The button window is created as a child of the grid with control id 12. The empty rectangle is
  // left for the grid to size.
  colorButton_->Create("KvSettingsColorButton", WS_CHILD, RECT{}, this, kColorCellControl, 0);

  ChangeStandardStyle(CGXStyle()
                          .SetInterior(GetSysColor(COLOR_BTNFACE))
                          .SetHorizontalAlignment(DT_CENTER)
                          .SetVerticalAlignment(DT_VCENTER),
                      gxOverride, GX_UPDATENOW);

  // Each entry of kColumnChars and kWidthColumnChars is multiplied by this device width of 1000
  // logical units.
  int unit = Width_LPtoDP(1000);
  int used = 0;
  // Columns 1 to 5 use kColumnChars[0] to [4], and column 7 uses kWidthColumnChars. "Font" gets
  // the client width minus those columns and the vertical scroll bar, so the row fills the visible
  // area.
  for (ROWCOL col = 1; col < kFontColumn; ++col) {
    int width = kColumnChars[col - 1] * unit;
    SetColWidth(col, col, width);
    used += width;
  }
  SetColWidth(kColumns, kColumns, kWidthColumnChars * unit);
  used += kWidthColumnChars * unit;
  RECT client;
  GetClientRect(&client);
  SetColWidth(kFontColumn, kFontColumn,
              static_cast<int>(client.right - client.left) - used - GetSystemMetrics(SM_CXVSCROLL));
  // Row 0 holds the headers; column c shows kHeaders[c - 1].
  for (ROWCOL col = 1; col <= kColumns; ++col) SetValueRange(CGXRange(0, col), kHeaders[col - 1]);
  GetParam()->GetProperties()->SetDisplayHorzLines(TRUE);
  GetParam()->GetProperties()->SetDisplayVertLines(TRUE);
}

template <class Row, class Initialise>
void CMappingGrid::AddRow(const std::string& label, const std::string& key, Initialise initialise) {
  // The row learns its grid row number here and keeps it. The row count is raised to that number
  // before the row writes any cell.
  auto* row = new Row(this, configuration_, nextRow_);
  SetRowCount(static_cast<ROWCOL>(nextRow_));
  SetRowHeight(static_cast<ROWCOL>(nextRow_), static_cast<ROWCOL>(nextRow_),
               static_cast<int>(Height_LPtoDP(1000) * 1.5));
  // The name and key are set before Load, because Load reads the setting by key and writes the
  // name cell.
  row->SetName(label);
  row->SetKey(key);
  // The initial values run before Load because Load blanks every column whose member is -1.
  initialise(*row);
  row->Load();
  // Files the row both ways, so GetRowByIndex can map a grid row number to its key.
  keysByRow_[nextRow_] = key;
  rowsByKey_[key] = row;
  ++nextRow_;
}

void CMappingGrid::AddStyledRow(CMappingRow& row, int color, int textColor, int fillStyle, int lineStyle, int font,
                                int width) {
  row.SetColor(color);
  row.SetTextColor(textColor);
  row.SetFillStyle(fillStyle);
  row.SetLineStyle(lineStyle);
  row.SetFont(font);
  row.SetWidth(width);
}

void CMappingGrid::AddObjectRow(const std::string& label, const std::string& key, int color, int textColor,
                                int fillStyle, int lineStyle, int font, int width) {
  AddRow<CMappingRow>(label, key, [&](CMappingRow& row) {
    AddStyledRow(row, color, textColor, fillStyle, lineStyle, font, width);
  });
}

void CMappingGrid::AddTextLayerRow(const std::string& label, const std::string& key, int color, int textColor,
                                   int fillStyle, int lineStyle, int font, int width) {
  AddRow<CMappingTextLayer>(label, key, [&](CMappingRow& row) {
    AddStyledRow(row, color, textColor, fillStyle, lineStyle, font, width);
  });
}

void CMappingGrid::AddLayerRow(const std::string& label, const std::string& key, int color, int textColor,
                               int fillStyle, int lineStyle, int font, int width) {
  AddRow<CMappingRowLayer>(label, key, [&](CMappingRow& row) {
    AddStyledRow(row, color, textColor, fillStyle, lineStyle, font, width);
  });
}

// Only the two colours are seeded, with blue as the text colour. CMappingICTObject::Load then
// replaces both from the configuration when the kind is registered.
void CMappingGrid::AddIctObjectRow(const std::string& label, const std::string& key, int color, int) {
  AddRow<CMappingICTObject>(label, key, [&](CMappingRow& row) {
    row.SetColor(color);
    row.SetTextColor(static_cast<int>(kBlue));
  });
}

// Returns null for a grid row that was never added, such as header row 0.
CMappingRow* CMappingGrid::GetRowByIndex(int row) const {
  auto key = keysByRow_.find(row);
  return key == keysByRow_.end() ? nullptr : GetRowByKey(key->second);
}

CMappingRow* CMappingGrid::GetRowByKey(const std::string& key) const {
  auto found = rowsByKey_.find(key);
  return found == rowsByKey_.end() ? nullptr : found->second;
}

// The rows read their styles and widths from the cells, so an edit still in
// the current cell is committed first.
void CMappingGrid::StoreRows() {
  // Commits the text still being edited so that the rows read its final value.
  TransferCurrentCell();
  colorButton_->StoreIfActive();
  for (auto& [key, row] : rowsByKey_) row->Store();
}

bool CMappingGrid::ValidateRows() {
  // A failed commit already makes the result false. The conjunction's order still calls Validate
  // on every row.
  bool valid = TransferCurrentCell() != FALSE;
  for (auto& [key, row] : rowsByKey_) valid = row->Validate() && valid;
  return valid;
}

// The store is written later, by StoreRows; the page's preview shows the
// pick at once.
void CMappingGrid::OnColorChange(int row, int col, COLORREF color) {
  CMappingRow* picked = GetRowByIndex(row);
  if (!picked) return;
  // Column 2 is "Color"; every other column is taken as the text colour.
  if (col == 2) {
    picked->SetColor(static_cast<int>(color));
  } else {
    picked->SetTextColor(static_cast<int>(color));
  }
  // The grid is repainted immediately. The preview button on the parent page is then invalidated
  // so it redraws with the colours now held by the rows.
  Invalidate(TRUE);
  UpdateWindow();
  HWND page = ::GetParent(m_hWnd);
  if (!page) return;
  if (HWND preview = ::GetDlgItem(page, kPreviewButton)) InvalidateRect(preview, nullptr, TRUE);
  ::UpdateWindow(page);
}

void CMappingGrid::LoadSchemaFile(const std::string& path) {
  // The document is local and goes away on return.
  CColorSchemaFile document;
  document.Load(path);
}

LRESULT CMappingGrid::OnCurrentCellColorChange(WPARAM, LPARAM color) {
  ROWCOL row = 0;
  ROWCOL col = 0;
  // Nothing happens when the grid has no current cell.
  if (GetCurrentCell(row, col)) OnColorChange(static_cast<int>(row), static_cast<int>(col), static_cast<COLORREF>(color));
  return 0;
}

}  // namespace kvsettings
