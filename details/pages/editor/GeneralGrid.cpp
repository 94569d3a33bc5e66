/*
 * Builds the option rows from AdvancedOptions in OnInitialUpdate, choosing a row class by each
 * option's kind. AddRow hands out consecutive grid rows from what each row's Init returns.
 * Afterwards the row count is cut to what was used and the columns are sized. The rows use the
 * cell and lock helpers below for all their grid writes.
 */
#include "pages/editor/GeneralGrid.h"

#include <kvn/ConfigValues.h>
#include <mfc/gdi.h>

#include <utility>

#include "pages/editor/AdvancedOptions.h"
#include "pages/editor/GeneralCheckBox.h"
#include "pages/editor/GeneralRowCheckBox.h"
#include "pages/editor/GeneralRowUnitValueEdit.h"

namespace kvsettings {

namespace {
// Laid out before the rows are known; the count is reduced after they are built.
constexpr ROWCOL kLaidOutRows = 30;
}  // namespace

IMPLEMENT_DYNAMIC(CGeneralGrid, CGXGridWnd)

CGeneralGrid::~CGeneralGrid() = default;

void CGeneralGrid::OnInitialUpdate() {
  CGXGridWnd::OnInitialUpdate();
  // Without a store no rows are built, so SetConfiguration must come first.
  if (!store_) return;
  Kvn::Metrics::Unit unit = GetConfigUnit(*store_);
  SetScrollBarMode(SB_VERT, gxnAutomatic | gxnEnhanced, TRUE);
  SetScrollBarMode(SB_HORZ, 0, FALSE);
  SetColWidth(0, 0, 0, nullptr, GX_UPDATENOW, 0);
  SetColCount(2, GX_UPDATENOW);
  SetRowCount(kLaidOutRows, GX_UPDATENOW);
  SetRowHeight(0, kLaidOutRows, static_cast<int>(1.5 * Height_LPtoDP(1000)), nullptr, GX_UPDATENOW, 0);
  // Hides the header row after the previous line gave every row, the header included, the same
  // height.
  SetRowHeight(0, 0, 0, nullptr, GX_UPDATENOW, 0);
  SetColWidth(0, 0, 0, nullptr, GX_UPDATENOW, 0);
  GetParam()->GetProperties()->SetDisplayHorzLines(FALSE);
  GetParam()->GetProperties()->SetDisplayVertLines(FALSE);

  for (const AdvancedOption& option : AdvancedOptions()) {
    std::unique_ptr<CGeneralRow> row = MakeOptionRow(option, unit);
    // Only the option's first key is given to the row.
    row->SetKey(option.keys.front());
    if (auto* choice = dynamic_cast<CGeneralRowCheckBox*>(row.get())) {
      bool readOnly = false;
      // ShownChoice also reports the lock through readOnly. Both must be set before AddRow,
      // because Init places them.
      choice->SetSelection(ShownChoice(*store_, option, readOnly));
      choice->SetReadOnly(readOnly);
    }
    AddRow(std::move(row));
  }
  // Reduces the laid-out rows to the value nextRow_ reached.
  SetRowCount(static_cast<ROWCOL>(nextRow_), GX_UPDATENOW);
  SizeColumns();
}

// Choice kinds, and any kind not listed, become drop-down rows with their shown choices appended
// in order.
std::unique_ptr<CGeneralRow> CGeneralGrid::MakeOptionRow(const AdvancedOption& option, Kvn::Metrics::Unit unit) {
  switch (option.kind) {
    case OptionKind::CheckBox:
      return std::make_unique<CGeneralCheckBox>(this, option.label);
    case OptionKind::Length:
      return std::make_unique<CGeneralRowUnitValueEdit>(this, option.label, unit);
    case OptionKind::Choice:
      break;
  }
  auto row = std::make_unique<CGeneralRowCheckBox>(this, option.label);
  for (const StoredChoice& choice : option.choices) row->SetText(choice.shown);
  return row;
}

void CGeneralGrid::AddRow(std::unique_ptr<CGeneralRow> row) {
  nextRow_ = row->Init(nextRow_);
  rows_.push_back(std::move(row));
}

void CGeneralGrid::SizeColumns() {
  CString longest;
  int longestLength = 1;
  // Picks the label with the most characters, not the widest in pixels; the first wins a tie.
  // Starting at 1 means labels of one character or none leave longest empty, with a width of 0.
  for (ROWCOL row = 0; row < GetRowCount(); ++row) {
    CString label = GetValueRowCol(row, 1);
    if (label.GetLength() > longestLength) {
      longest = label;
      longestLength = label.GetLength();
    }
  }
  CDC* dc = GetDC();
  // Without a device context the label column gets width 0.
  int labelWidth = dc ? static_cast<int>(dc->GetTextExtent(longest).cx) : 0;
  ReleaseDC(dc);
  RECT client;
  GetClientRect(&client);
  SetColWidth(1, 1, labelWidth, nullptr, GX_UPDATENOW, 0);
  // For example, a 500-pixel client area with a 180-pixel label gives column 2 a width of 320
  // pixels.
  SetColWidth(2, 2, static_cast<int>(client.right - client.left) - labelWidth, nullptr, GX_UPDATENOW, 0);
  SetFrozenCols(2, 0, GX_UPDATENOW, 0);
}

BOOL CGeneralGrid::ApplyStyle(int row, int col, const CGXStyle& style) {
  return SetStyleRange(CGXRange(static_cast<ROWCOL>(row), static_cast<ROWCOL>(col)), style, gxOverride, 0,
                       GX_UPDATENOW);
}

void CGeneralGrid::WithoutReadOnlyLock(const std::function<void()>& change) {
  GetParam()->SetLockReadOnly(FALSE);
  change();
  // Set on afterwards whatever the lock was before.
  GetParam()->SetLockReadOnly(TRUE);
}

// Three separate writes: unlock the label cell, set its text, lock it again, so the label stays
// read-only.
void CGeneralGrid::Relabel(int row, const std::string& label) {
  ApplyStyle(row, 1, CGXStyle().SetReadOnly(FALSE));
  ApplyStyle(row, 1, CGXStyle().SetValue(label.c_str()));
  ApplyStyle(row, 1, CGXStyle().SetReadOnly(TRUE));
}

}  // namespace kvsettings
