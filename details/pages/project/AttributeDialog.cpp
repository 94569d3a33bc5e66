/*
 * Runs the border properties dialog. The caller merges values and choice lists in before DoModal.
 * OnInitDialog adds one grid row per value, in name order, and OnOK replaces the values with the
 * grid's. GetValues then reports those values, or after Cancel the values as they were set.
 */
#include "pages/project/AttributeDialog.h"

#include <objectivegrid/grid.h>

#include <algorithm>

#include "pages/base/GridUpdateBatch.h"
#include "pages/project/NewAttributeDialog.h"
#include "resource.h"

namespace kvsettings {

IMPLEMENT_DYNAMIC(CAttributeDialog, CDialog)

BEGIN_MESSAGE_MAP(CAttributeDialog, CDialog)
  ON_BN_CLICKED(IDC_DELETE_ATTRIBUTE, OnDelete)
  ON_BN_CLICKED(IDC_ADD_ATTRIBUTE, OnAdd)
  ON_WM_NCACTIVATE()
END_MESSAGE_MAP()

CAttributeDialog::CAttributeDialog(CWnd* parent) : CDialog(IDD_BORDER_PROPERTIES, parent) {}

// Merges: a name already set keeps its value unless the new values also contain it.
void CAttributeDialog::SetValues(const Values& values) {
  for (const auto& [name, value] : values) values_[name] = value;
}

void CAttributeDialog::SetValueLists(const ValueLists& lists) {
  for (const auto& [name, list] : lists) choices_[name] = list;
}

// Adds to the caller's map without clearing it, so a name whose row was deleted keeps whatever the
// caller's map held.
void CAttributeDialog::GetValues(Values& values) const {
  for (const auto& [name, value] : values_) values[name] = value;
}

BOOL CAttributeDialog::OnInitDialog() {
  grid_.SubclassDlgItem(IDC_BORDER_ATTRIBUTES_GRID, this);
  CGridUpdateBatch batch(grid_);
  grid_.Initialize();
  CDialog::OnInitDialog();
  FillGrid();
  return TRUE;
}

void CAttributeDialog::FillGrid() {
  for (const auto& [name, value] : values_) grid_.AddRow(name, ChoiceText(name, value), value);
}

std::string CAttributeDialog::ChoiceText(const std::string& name, const std::string& value) const {
  auto list = choices_.find(name);
  if (list == choices_.end()) return {};
  std::string text = CAttributesGrid::kEmptyChoice;
  for (const std::string& allowed : list->second) text += "\n" + allowed;
  // With allowed values {"A","B"} and value "C", the text is "<Empty>\nA\nB\nC". With value "A",
  // it is "<Empty>\nA\nB".
  if (std::find(list->second.begin(), list->second.end(), value) == list->second.end()) text += "\n" + value;
  return text;
}

void CAttributeDialog::OnOK() {
  // Clearing first drops the names of rows deleted in the grid.
  values_.clear();
  grid_.WriteValues(values_);
  EndDialog(IDOK);
}

void CAttributeDialog::OnCancel() { EndDialog(IDCANCEL); }

void CAttributeDialog::OnDelete() {
  ROWCOL row = 0;
  ROWCOL col = 0;
  if (grid_.GetCurrentCell(row, col)) grid_.DeleteRow(row);
}

// Nothing shows the Add button; a name it gets is not used.
void CAttributeDialog::OnAdd() {
  CNewAttributeDialog dialog(this);
  if (dialog.DoModal() == IDOK && dialog.m_name.IsEmpty()) AfxMessageBox("Empty attribute name", MB_OK);
}

BOOL CAttributeDialog::OnNcActivate(BOOL active) {
  if (GXDiscardNcActivate()) return TRUE;
  return CDialog::OnNcActivate(active);
}

}  // namespace kvsettings
