/*
 * Shows border properties as a two-column list grid. OnInitialUpdate starts it empty, gives the
 * name column kNameWidth average characters and the value column the rest; OnSize recomputes the
 * value column's width. AddRow numbers each row's record, keeps it in rows_ and draws it through
 * Insert. WriteValues reads the cells back through the kept records.
 */
#include "pages/project/AttributesGrid.h"

#include <memory>

#include "pages/project/ListGridLayout.h"

namespace kvsettings {

namespace {
constexpr ROWCOL kNameColumn = 1;
constexpr ROWCOL kValueColumn = 2;
constexpr int kNameWidth = 16;  // average characters
}  // namespace

IMPLEMENT_DYNAMIC(CAttributesGrid, CGXGridWnd)

BEGIN_MESSAGE_MAP(CAttributesGrid, CGXGridWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

void CAttributesGrid::OnInitialUpdate() {
  CGXGridWnd::OnInitialUpdate();
  SetUpListGrid(*this, kValueColumn);
  SetRowCount(0);
  ApplyListStyle(*this, {"Name", "Value"});
  // Only row 0, the header row, gets the list row height here.
  SetRowHeight(0, 0, ListRowHeight(*this));
  SetColWidth(kNameColumn, kNameColumn, ListColumnWidth(*this, kNameWidth));
  SetColWidth(kValueColumn, kValueColumn, ListGridWidth(*this) - ListColumnWidth(*this, kNameWidth));
}

void CAttributesGrid::OnSize(UINT type, int width, int height) {
  CGXGridWnd::OnSize(type, width, height);
  SetColWidth(kValueColumn, kValueColumn, ListGridWidth(*this) - ListColumnWidth(*this, kNameWidth));
}

void CAttributesGrid::AddRow(const std::string& name, const std::string& choices, const std::string& value) {
  Insert(rows_.Append(std::make_unique<AttributeRow>(AttributeRow{rows_.NextRow(), name, choices, value, this})));
}

void CAttributesGrid::Insert(const AttributeRow& row) {
  // Setting the row count to this row's number makes the new row the grid's last.
  SetRowCount(row.number);
  CReadOnlyUnlock unlocked(*this);
  SetStyleRange(CGXRange(row.number, kNameColumn), CGXStyle().SetValue(row.name.c_str()).SetReadOnly(TRUE));
  // An empty value shows as "<Empty>" in the combo box, which WriteValues turns back into "".
  if (!row.choices.empty() && row.choices != row.value) {
    std::string shown = row.value.empty() ? kEmptyChoice : row.value;
    SetStyleRange(CGXRange(row.number, kValueColumn), CGXStyle()
                                                          .SetControl(GX_IDS_CTRL_COMBOBOX)
                                                          .SetChoiceList(row.choices.c_str())
                                                          .SetValue(shown.c_str()));
  } else {
    SetValueRange(CGXRange(row.number, kValueColumn), row.value.c_str());
  }
}

void CAttributesGrid::DeleteRow(ROWCOL row) { rows_.Delete(*this, row); }

void CAttributesGrid::WriteValues(std::map<std::string, std::string>& values) {
  // Commits an edit still open in the current cell, so its text is read rather than the value from
  // before the edit.
  TransferCurrentCell();
  for (const auto& row : rows_) {
    std::string value = static_cast<LPCSTR>(GetValueRowCol(row->number, kValueColumn));
    // Values are keyed by the name cell's text, so if two rows share a name, the later row wins.
    values[static_cast<LPCSTR>(GetValueRowCol(row->number, kNameColumn))] = value == kEmptyChoice ? "" : value;
  }
}

}  // namespace kvsettings
