/*
 * Fills the Borders page's grid from a sheet map, one row per sheet size with a read-only label
 * and two read-only symbol cells, and WriteSheets turns the cells back into map entries. Every
 * change to a symbol cell goes through SetSymbol. It is reached from a click or Enter (the
 * central-library chooser), the Delete key, or the pop-up menu's delete command. Mouse and key
 * handlers refresh the page's "Delete Custom" button from the current cell. SetContext must come
 * before the first chooser, since the chooser is given the feed it makes, and SetPage before any
 * click or key, since both reach the page.
 */
#include "pages/project/BordersGrid.h"

#include <kvreusedialogs/CentralLibraryDialog.h>

#include <algorithm>

#include "pages/base/GridUpdateBatch.h"
#include "pages/project/BorderSymbolsFeeder.h"
#include "pages/project/BordersDialog.h"
#include "pages/project/ListGridLayout.h"
#include "resource.h"

namespace kvsettings {

namespace {

constexpr ROWCOL kLabelColumn = 1;
constexpr ROWCOL kFirstSheetColumn = 2;
constexpr ROWCOL kNextSheetsColumn = 3;
// IsCustomRow judges by the row number alone: any row from 23 down counts as custom, whatever was
// added there.
constexpr ROWCOL kFirstCustomRow = 23;
// Rows laid out before any is added, so the empty grid looks ruled.
constexpr ROWCOL kInitialLayoutRows = 40;
// The label and First sheet columns, in average characters; Next sheets
// takes the rest.
constexpr int kLabelWidth = 16;
// ApplyLayout and OnSize give Next sheets the grid width less 16 + 24 = 40 average characters.
constexpr int kFirstSheetWidth = 24;

bool IsSymbolColumn(ROWCOL col) { return col == kFirstSheetColumn || col == kNextSheetsColumn; }

// A sheet id's First sheet symbol sits under the id with "1" appended, so "A4" gives "A41"; Next
// sheets uses the id itself.
std::string FirstSheetKey(const std::string& sheetId) { return sheetId + "1"; }

// A size missing from the map shows as an empty cell.
std::string LookupSheetSymbol(const CBordersGrid::Sheets& sheets, const std::string& key) {
  auto found = sheets.find(key);
  return found == sheets.end() ? std::string() : found->second;
}

}  // namespace

IMPLEMENT_DYNAMIC(CBordersGrid, CGXGridWnd)

BEGIN_MESSAGE_MAP(CBordersGrid, CGXGridWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_RBUTTONDOWN()
  ON_WM_KEYUP()
  ON_WM_CONTEXTMENU()
  ON_WM_SIZE()
  ON_COMMAND(ID_DELETE_BORDER_SYMBOL, OnDeleteSymbol)
END_MESSAGE_MAP()

CBordersGrid::CBordersGrid() = default;

CBordersGrid::~CBordersGrid() = default;

void CBordersGrid::SetContext(CProjectConfiguration* context) {
  context_ = context;
  feeder_ = std::make_unique<CBorderSymbolsFeeder>(context);
}

void CBordersGrid::OnInitialUpdate() {
  CGXGridWnd::OnInitialUpdate();
  SetUpListGrid(*this, kNextSheetsColumn);
  ApplyLayout(kInitialLayoutRows);
}

// Called with the last row each time one is added, so the row heights cover rows 0 to that row;
// the header texts and column widths are set again as well.
void CBordersGrid::ApplyLayout(ROWCOL lastRow) {
  ApplyListStyle(*this, {"Sheet size", "First sheet", "Next sheets"});
  SetRowHeight(0, lastRow, ListRowHeight(*this));
  SetColWidth(kLabelColumn, kLabelColumn, ListColumnWidth(*this, kLabelWidth));
  SetColWidth(kFirstSheetColumn, kFirstSheetColumn, ListColumnWidth(*this, kFirstSheetWidth));
  SetColWidth(kNextSheetsColumn, kNextSheetsColumn,
              ListGridWidth(*this) - ListColumnWidth(*this, kLabelWidth + kFirstSheetWidth));
}

void CBordersGrid::AddSheetRow(const std::string& label, const std::string& sheetId, const Sheets& sheets) {
  BorderSheetRow& row = rows_.Append(std::make_unique<BorderSheetRow>(
      BorderSheetRow{rows_.NextRow(), sheetId, this, context_, label}));
  CGridUpdateBatch batch(*this);
  SetRowCount(row.number);
  ApplyLayout(row.number);
  // Label and symbol cells are all read-only, so they are written while the grid is unlocked.
  CReadOnlyUnlock unlocked(*this);
  SetStyleRange(CGXRange(row.number, kLabelColumn), CGXStyle().SetValue(label.c_str()).SetReadOnly(TRUE));
  // Symbol cells change only through the chooser, the Delete key and the
  // menu: the user never types into them.
  SetStyleRange(CGXRange(row.number, kFirstSheetColumn, row.number, kNextSheetsColumn),
                CGXStyle().SetValue("").SetReadOnly(TRUE));
  SetValueRange(CGXRange(row.number, kFirstSheetColumn), LookupSheetSymbol(sheets, FirstSheetKey(sheetId)).c_str());
  SetValueRange(CGXRange(row.number, kNextSheetsColumn), LookupSheetSymbol(sheets, sheetId).c_str());
}

void CBordersGrid::AddCustomSheetRow(const std::string& key, const Sheets& sheets) {
  std::string sheetId = key;
  // Both keys of a custom size name one row: "A41" and "A4" each give the id "A4", and whichever
  // comes second is skipped because the id is already in addedCustomIds_.
  if (!sheetId.empty() && sheetId.back() == '1') sheetId.pop_back();
  if (std::find(addedCustomIds_.begin(), addedCustomIds_.end(), sheetId) != addedCustomIds_.end()) return;
  addedCustomIds_.push_back(sheetId);
  AddSheetRow(sheetId, sheetId, sheets);
}

void CBordersGrid::WriteSheets(Sheets& sheets) const {
  // Only non-empty cells are written, so a cleared cell leaves whatever the map already held under
  // that key; entries are overwritten, never erased.
  for (const auto& row : rows_) {
    std::string first = static_cast<LPCSTR>(GetValueRowCol(row->number, kFirstSheetColumn));
    std::string next = static_cast<LPCSTR>(GetValueRowCol(row->number, kNextSheetsColumn));
    if (!next.empty()) sheets[row->sheetId] = next;
    if (!first.empty()) sheets[FirstSheetKey(row->sheetId)] = first;
  }
}

void CBordersGrid::DeleteRow(ROWCOL row) { rows_.Delete(*this, row); }

bool CBordersGrid::IsCustomRow(ROWCOL row) const { return row >= kFirstCustomRow; }

void CBordersGrid::ChooseSymbol(ROWCOL row, ROWCOL col) {
  // Row 0 is the header and the label column holds no symbol.
  if (row == 0 || !IsSymbolColumn(col)) return;
  std::string symbol = showCentralLibraryDialog(feeder_.get(), "Border Symbol");
  // An empty result, as from a closed chooser, leaves the cell as it was.
  if (!symbol.empty()) SetSymbol(row, col, symbol);
  page_->SetModified();
}

void CBordersGrid::SetSymbol(ROWCOL row, ROWCOL col, const std::string& symbol) {
  CReadOnlyUnlock unlocked(*this);
  SetValueRange(CGXRange(row, col), symbol.c_str());
}

BOOL CBordersGrid::OnCellClick(ROWCOL row, ROWCOL col, UINT, POINT) {
  ChooseSymbol(row, col);
  return TRUE;
}

void CBordersGrid::UpdateDeleteButton() {
  ROWCOL row = 0;
  ROWCOL col = 0;
  if (GetCurrentCell(row, col)) page_->EnableDeleteCustom(IsCustomRow(row));
}

bool CBordersGrid::CurrentSymbolCell(ROWCOL& row, ROWCOL& col) const {
  return GetCurrentCell(row, col) && IsSymbolColumn(col);
}

void CBordersGrid::OnLButtonDown(UINT flags, POINT point) {
  CGXGridWnd::OnLButtonDown(flags, point);
  UpdateDeleteButton();
}

// The right button selects as the left one does, and offers "Delete" on a
// symbol cell.
void CBordersGrid::OnRButtonDown(UINT flags, POINT point) {
  // The base class's left-button handling moves the current cell to the clicked one first.
  CGXGridWnd::OnLButtonDown(flags, point);
  ROWCOL row = 0;
  ROWCOL col = 0;
  // A click outside any cell or on the label column gets no menu.
  if (!HitTest(point, row, col) || col <= kLabelColumn) return;
  // The menu's delete command acts on the current cell, so it is set to the one clicked.
  SetCurrentCell(row, col);
  CMenu menu;
  CMenu* popup = menu.LoadMenu(IDR_BORDER_SYMBOL_MENU) ? menu.GetSubMenu(0) : nullptr;
  if (!popup) return;
  POINT screen = point;
  ClientToScreen(&screen);
  // The grid owns the menu, so its delete command reaches OnDeleteSymbol through the message map.
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

void CBordersGrid::OnKeyUp(UINT key, UINT repeats, UINT flags) {
  // Refreshed after the key, so the button follows the cell the key moved to.
  CGXGridWnd::OnKeyUp(key, repeats, flags);
  UpdateDeleteButton();
}

// The menu comes with the right button already.
void CBordersGrid::OnContextMenu(CWnd*, POINT) {}

void CBordersGrid::OnSize(UINT type, int width, int height) {
  CGXGridWnd::OnSize(type, width, height);
  // Only Next sheets follows the new width; the other two keep their character widths.
  SetColWidth(kNextSheetsColumn, kNextSheetsColumn,
              ListGridWidth(*this) - ListColumnWidth(*this, kLabelWidth + kFirstSheetWidth));
}

void CBordersGrid::OnDeleteSymbol() {
  ROWCOL row = 0;
  ROWCOL col = 0;
  if (CurrentSymbolCell(row, col)) SetSymbol(row, col, "");
}

BOOL CBordersGrid::PreTranslateMessage(MSG* msg) {
  // Keys are screened before the grid sees them; a key that KeyHandled uses up never reaches it.
  if (msg->message == WM_KEYDOWN && KeyHandled(static_cast<UINT>(msg->wParam))) return TRUE;
  return CGXGridWnd::PreTranslateMessage(msg);
}

// True when the key is used up here; false lets the kit handle it.
bool CBordersGrid::KeyHandled(UINT key) {
  ROWCOL row = 0;
  ROWCOL col = 0;
  bool current = GetCurrentCell(row, col) != FALSE;
  switch (key) {
    case VK_DELETE:
      if (!current) return false;
      UpdateDeleteButton();
      // Delete outside a symbol column goes on to the grid.
      if (!IsSymbolColumn(col)) return false;
      SetSymbol(row, col, "");
      return true;
    case VK_RETURN:
      if (current) {
        UpdateDeleteButton();
        ChooseSymbol(row, col);
      }
      // Enter is swallowed even without a current cell.
      return true;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_ESCAPE:
      // These go on to the grid; the button is refreshed again once the key is released.
      UpdateDeleteButton();
      return false;
    default:
      // Any other key on a symbol cell is swallowed, which is what keeps the user from typing into
      // it.
      return current && IsSymbolColumn(col);
  }
}

}  // namespace kvsettings
