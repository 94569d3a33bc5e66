/*
 * Holds a grid's counts, sizes, cell styles, covered blocks, registered controls, current cell and
 * one pending edit, and turns user actions into edits. A click or key first moves the current
 * cell, committing or refusing the previous edit; Edit then opens a session copied from the stored
 * value, controls change its text, and TransferCurrentCell validates and stores it through
 * SetStyleRange. Row and column 0 are headers: they are styled and drawn, but HitTest never
 * reports them. Changes redraw only when flags are given and updates are not locked.
 */
#include <mfc/afxwin.h>
#include <objectivegrid/GXGridCore.h>

#include <algorithm>

// The standard row height is one dialog font height plus 4 pixels, and the standard column width
// is ten average characters. The edit control is registered as the fallback for cells that name no
// known control.
CGXGridCore::CGXGridCore()
    : standardRowHeight_(Height_LPtoDP(1000) + 4), standardColWidth_(Width_LPtoDP(1000) * 10) {
  RegisterControl(GX_IDS_CTRL_EDIT, new CGXEditControl(this, GX_IDS_CTRL_EDIT), TRUE);
  // The masked edit shares the edit class; its mask comes from the cell's user attribute, not from
  // this id.
  RegisterControl(GX_IDS_CTRL_MASKEDIT, new CGXEditControl(this, GX_IDS_CTRL_MASKEDIT));
  RegisterControl(GX_IDS_CTRL_CHECKBOX, new CGXCheckBox(this, GX_IDS_CTRL_CHECKBOX));
  RegisterControl(GX_IDS_CTRL_CBS_DROPDOWNLIST, new CGXComboBox(this, GX_IDS_CTRL_CBS_DROPDOWNLIST));
  RegisterControl(GX_IDS_CTRL_TEXTFIT, new CGXComboBox(this, GX_IDS_CTRL_TEXTFIT));
  RegisterControl(GX_IDS_CTRL_RADIOBTN, new CGXRadioButton(this, GX_IDS_CTRL_RADIOBTN));
  RegisterControl(GX_IDS_CTRL_COMBOBOX, new CGXComboBox(this, GX_IDS_CTRL_COMBOBOX));
}

CGXGridCore::~CGXGridCore() = default;

void CGXGridCore::OnInitialUpdate() {
  standardStyle_.SetHorizontalAlignment(DT_LEFT).SetValueType(0);
}

// Returns the previous state, so a caller can restore it after a batch of changes.
BOOL CGXGridCore::LockUpdate(BOOL lock) {
  const BOOL wasLocked = lockUpdate_;
  lockUpdate_ = lock;
  return wasLocked;
}

void CGXGridCore::Redraw(UINT flags) {
  CWnd* wnd = GridWnd();
  if (!wnd || !wnd->m_hWnd) return;
  wnd->Invalidate(FALSE);
  if (flags & GX_UPDATENOW) wnd->UpdateWindow();
}

// With zero flags or a locked grid, data changes without any drawing.
void CGXGridCore::Refresh(UINT flags) {
  if (flags && !lockUpdate_) Redraw(flags);
}

// A current cell beyond the new count loses its pending edit and stops being current.
BOOL CGXGridCore::SetRowCount(ROWCOL count, UINT flags) {
  if (current_ && current_->first > count) TransferCurrentCell(FALSE), current_.reset();
  rowCount_ = count;
  Refresh(flags);
  return TRUE;
}

// Rows are 1-based and inclusive. Removing rows 3..4 of 10 drops their styles and heights and
// moves row 7 to row 5. A current cell inside the block loses its edit; one below the block moves
// up together with its edit. Column widths are untouched.
BOOL CGXGridCore::RemoveRows(ROWCOL from, ROWCOL to, UINT flags) {
  if (from == 0 || from > to || to > rowCount_) return FALSE;
  const ROWCOL count = to - from + 1;
  const auto moved = [&](ROWCOL row) { return row > to ? row - count : row; };
  if (current_ && current_->first >= from && current_->first <= to) {
    TransferCurrentCell(FALSE, 0);
    current_.reset();
  } else if (current_) {
    if (editing_) editing_->row = moved(editing_->row);
    current_->first = moved(current_->first);
  }
  // A press recorded before the removal could otherwise match a release on a shifted row.
  pressed_.reset();
  std::map<std::pair<ROWCOL, ROWCOL>, CGXStyle> cells;
  for (auto& [cell, style] : cells_) {
    if (cell.first < from || cell.first > to) cells.emplace(std::make_pair(moved(cell.first), cell.second), style);
  }
  cells_ = std::move(cells);
  std::map<ROWCOL, int> heights;
  for (auto [row, height] : rowHeights_) {
    if (row < from || row > to) heights.emplace(moved(row), height);
  }
  rowHeights_ = std::move(heights);
  rowCount_ -= count;
  Refresh(flags);
  return TRUE;
}

BOOL CGXGridCore::SetColCount(ROWCOL count, UINT flags) {
  if (current_ && current_->second > count) TransferCurrentCell(FALSE), current_.reset();
  colCount_ = count;
  Refresh(flags);
  return TRUE;
}

// When sizes is given, it needs one entry per row starting from first: rows 3..5 read sizes[0],
// sizes[1] and sizes[2]. Otherwise each row gets height.
BOOL CGXGridCore::SetRowHeight(ROWCOL first, ROWCOL last, int height, const int* sizes, UINT flags, int) {
  for (ROWCOL row = first; row <= last; ++row) rowHeights_[row] = sizes ? sizes[row - first] : height;
  Refresh(flags);
  return TRUE;
}

BOOL CGXGridCore::SetColWidth(ROWCOL first, ROWCOL last, int width, const int* sizes, UINT flags, int) {
  for (ROWCOL col = first; col <= last; ++col) colWidths_[col] = sizes ? sizes[col - first] : width;
  Refresh(flags);
  return TRUE;
}

int CGXGridCore::GetRowHeight(ROWCOL row) const {
  auto found = rowHeights_.find(row);
  return found == rowHeights_.end() ? standardRowHeight_ : found->second;
}

int CGXGridCore::GetColWidth(ROWCOL col) const {
  auto found = colWidths_.find(col);
  return found == colWidths_.end() ? standardColWidth_ : found->second;
}

// Logical units are thousandths of the dialog font, so 500 gives half its height.
int CGXGridCore::Height_LPtoDP(int logical) const { return logical * win32::kDialogFontHeight / 1000; }

int CGXGridCore::Width_LPtoDP(int logical) const { return logical * win32::kDialogFontCharWidth / 1000; }

// Only the horizontal and vertical bars are kept; other bars are ignored and read back as 0.
void CGXGridCore::SetScrollBarMode(int bar, int mode, BOOL redraw) {
  if (bar != SB_HORZ && bar != SB_VERT) return;
  scrollBarModes_[bar] = mode;
  Refresh(redraw ? GX_UPDATENOW : 0);
}

int CGXGridCore::GetScrollBarMode(int bar) const {
  return bar == SB_HORZ || bar == SB_VERT ? scrollBarModes_[bar] : 0;
}

BOOL CGXGridCore::SetFrozenCols(ROWCOL frozen, ROWCOL, UINT flags, int) {
  frozenCols_ = frozen;
  Refresh(flags);
  return TRUE;
}

// Whole rows span columns 0 to the column count, and whole columns span rows 0 to the row count,
// headers included, counted at the time of the call.
std::vector<std::pair<ROWCOL, ROWCOL>> CGXGridCore::CellsOf(const CGXRange& range) const {
  ROWCOL top = range.wholeCols ? 0 : range.top;
  ROWCOL bottom = range.wholeCols ? rowCount_ : range.bottom;
  ROWCOL left = range.wholeRows ? 0 : range.left;
  ROWCOL right = range.wholeRows ? colCount_ : range.right;
  std::vector<std::pair<ROWCOL, ROWCOL>> cells;
  for (ROWCOL row = top; row <= bottom; ++row) {
    for (ROWCOL col = left; col <= right; ++col) cells.emplace_back(row, col);
  }
  return cells;
}

bool CGXGridCore::IsReadOnlyCell(ROWCOL row, ROWCOL col) const { return LookupStyleRowCol(row, col).GetReadOnly(); }

// Under the grid's read-only lock, read-only cells are skipped and the result is FALSE. A pending
// edit on a changed cell is dropped so the new value shows.
BOOL CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mode, int, UINT flags) {
  BOOL all = TRUE;
  for (auto [row, col] : CellsOf(range)) {
    if (param_.IsLockReadOnly() && IsReadOnlyCell(row, col)) {
      all = FALSE;
      continue;
    }
    cells_[{row, col}].ChangeStyle(style, mode);
    if (editing_ && editing_->row == row && editing_->col == col) editing_.reset();
  }
  Refresh(flags);
  return all;
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, LPCSTR value, GXModifyType mode, int type, UINT flags) {
  CGXStyle style;
  style.SetValue(value);
  return SetStyleRange(range, style, mode, type, flags);
}

BOOL CGXGridCore::ChangeStandardStyle(const CGXStyle& style, GXModifyType mode, UINT flags) {
  standardStyle_.ChangeStyle(style, mode);
  Refresh(flags);
  return TRUE;
}

// A covered cell reads the style of its block's top-left cell; that cell's set attributes override
// the standard style.
CGXStyle CGXGridCore::LookupStyleRowCol(ROWCOL row, ROWCOL col) const {
  CGXRange covering;
  if (GetCoveredCellsRowCol(row, col, covering)) {
    row = covering.top;
    col = covering.left;
  }
  CGXStyle style = standardStyle_;
  auto found = cells_.find({row, col});
  if (found != cells_.end()) style.ChangeStyle(found->second, gxOverride);
  return style;
}

CString CGXGridCore::GetValueRowCol(ROWCOL row, ROWCOL col) const { return LookupStyleRowCol(row, col).GetValue(); }

// Blocks are searched in the order they were added, so where blocks overlap the earlier one wins.
BOOL CGXGridCore::SetCoveredCellsRowCol(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right, UINT flags) {
  covered_.emplace_back(top, left, bottom, right);
  Refresh(flags);
  return TRUE;
}

BOOL CGXGridCore::GetCoveredCellsRowCol(ROWCOL row, ROWCOL col, CGXRange& range) const {
  for (const CGXRange& block : covered_) {
    if (block.Contains(row, col)) {
      range = block;
      return TRUE;
    }
  }
  return FALSE;
}

// The grid takes ownership; registering an id again deletes the control it held.
void CGXGridCore::RegisterControl(WORD id, CGXControl* control, BOOL defaultControl, BOOL) {
  controls_[id].reset(control);
  if (defaultControl) defaultControl_ = id;
}

CGXControl* CGXGridCore::GetRegisteredControl(WORD id) const {
  auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second.get();
}

// A style naming no control, or naming an id never registered, falls back to the default control.
CGXControl* CGXGridCore::GetControl(ROWCOL row, ROWCOL col) const {
  CGXStyle style = LookupStyleRowCol(row, col);
  CGXControl* control = style.GetIncludeControl() ? GetRegisteredControl(style.GetControl()) : nullptr;
  return control ? control : GetRegisteredControl(defaultControl_);
}

BOOL CGXGridCore::GetCurrentCell(ROWCOL& row, ROWCOL& col) const {
  if (!current_) return FALSE;
  row = current_->first;
  col = current_->second;
  return TRUE;
}

// Accepts 0..count in each direction and moves a covered cell to its block's top-left. Choosing
// the cell already current keeps its edit. Otherwise the pending edit is validated and stored
// first, and a refusal leaves the current cell unchanged.
BOOL CGXGridCore::SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags) {
  if (row > rowCount_ || col > colCount_) return FALSE;
  CGXRange covering;
  if (GetCoveredCellsRowCol(row, col, covering)) {
    row = covering.top;
    col = covering.left;
  }
  if (current_ && current_->first == row && current_->second == col) return TRUE;
  if (!TransferCurrentCell(TRUE, flags)) return FALSE;
  if (current_) {
    CGXControl* left = GetControl(current_->first, current_->second);
    if (left->IsActive()) {
      left->SetActive(FALSE);
      left->Hide();
    }
  }
  current_ = {row, col};
  GetControl(row, col)->Init(row, col);
  Refresh(flags);
  return TRUE;
}

// Without a pending edit this succeeds at once. An unmodified edit, or saveAndValidate FALSE, just
// drops the edit and redraws.
BOOL CGXGridCore::TransferCurrentCell(BOOL saveAndValidate, UINT flags) {
  if (!editing_) return TRUE;
  if (saveAndValidate && editing_->modified) {
    // Copied because the edit is reset before the store. A failed validation returns FALSE and
    // keeps the edit.
    Editing edit = *editing_;
    if (!GetControl(edit.row, edit.col)->OnValidate(edit.row, edit.col, edit.text.c_str())) return FALSE;
    editing_.reset();
    SetValueRange(CGXRange(edit.row, edit.col), edit.text.c_str(), gxOverride, 0, flags);
    return TRUE;
  }
  editing_.reset();
  Refresh(flags);
  return TRUE;
}

// A pending edit on the cell shows its text in place of the stored value.
CString CGXGridCore::GetShownText(ROWCOL row, ROWCOL col) const {
  if (editing_ && editing_->row == row && editing_->col == col) return editing_->text.c_str();
  return GetValueRowCol(row, col);
}

bool CGXGridCore::CanEdit(ROWCOL row, ROWCOL col) const {
  CGXStyle style = LookupStyleRowCol(row, col);
  return style.GetEnabled() && !style.GetReadOnly();
}

// Opens the edit lazily on the current cell from its stored value, marked unmodified. Returns null
// when there is no current cell or the cell is disabled or read-only.
CGXGridCore::Editing* CGXGridCore::Edit() {
  if (!current_ || !CanEdit(current_->first, current_->second)) return nullptr;
  if (!editing_) {
    editing_ = Editing{current_->first, current_->second,
                       static_cast<LPCSTR>(GetValueRowCol(current_->first, current_->second)), false};
  }
  return &*editing_;
}


RECT CGXGridCore::CalcRectFromRowCol(ROWCOL row, ROWCOL col) const {
  RECT rect;
  for (ROWCOL r = 0; r < row; ++r) rect.top += GetRowHeight(r);
  for (ROWCOL c = 0; c < col; ++c) rect.left += GetColWidth(c);
  rect.bottom = rect.top + GetRowHeight(row);
  rect.right = rect.left + GetColWidth(col);
  return rect;
}

// Index 0 is the header, so a point in it, or past the last row or column, gives FALSE. With rows
// 20 pixels high, y = 45 falls in row 2 (40..59).
BOOL CGXGridCore::HitTest(POINT point, ROWCOL& row, ROWCOL& col) const {
  auto find = [](LONG at, ROWCOL count, auto size, ROWCOL& index) {
    LONG start = 0;
    for (ROWCOL i = 0; i <= count; ++i) {
      LONG end = start + size(i);
      if (at >= start && at < end) {
        index = i;
        return true;
      }
      start = end;
    }
    return false;
  };
  ROWCOL r = 0;
  ROWCOL c = 0;
  if (!find(point.y, rowCount_, [this](ROWCOL i) { return GetRowHeight(i); }, r) ||
      !find(point.x, colCount_, [this](ROWCOL i) { return GetColWidth(i); }, c) || r == 0 || c == 0) {
    return FALSE;
  }
  row = r;
  col = c;
  return TRUE;
}

// The current cell comes last, so a control that lays its one window over
// the current cell leaves it there.
void CGXGridCore::DrawCells(CDC* dc) {
  auto draw = [&](ROWCOL row, ROWCOL col) {
    GetControl(row, col)->Draw(dc, CalcRectFromRowCol(row, col), row, col, LookupStyleRowCol(row, col),
                               &standardStyle_);
  };
  for (ROWCOL row = 0; row <= rowCount_; ++row) {
    for (ROWCOL col = 0; col <= colCount_; ++col) {
      if (!current_ || *current_ != std::make_pair(row, col)) draw(row, col);
    }
  }
  if (current_) draw(current_->first, current_->second);
}

BOOL CGXGridCore::OnLButtonClickedRowCol(ROWCOL, ROWCOL, UINT, POINT) { return FALSE; }

// A point off the cells, a disabled cell or a refused move returns FALSE with no press recorded.
// Otherwise the click opens an edit, lets the control change its text (a check box toggles), and
// records the press for UserButtonUp.
BOOL CGXGridCore::UserButtonDown(POINT point, UINT flags) {
  // Cleared first, so a failed press cannot pair with a later release.
  pressed_.reset();
  ROWCOL row = 0;
  ROWCOL col = 0;
  if (!HitTest(point, row, col) || !LookupStyleRowCol(row, col).GetEnabled() || !SetCurrentCell(row, col)) {
    return FALSE;
  }
  if (Editing* edit = Edit()) {
    if (GetControl(edit->row, edit->col)->OnClickText(LookupStyleRowCol(edit->row, edit->col), edit->text)) {
      edit->modified = true;
    }
  }
  if (CanEdit(row, col)) GetControl(row, col)->OnClick(flags, point, 1);
  pressed_ = {row, col};
  return TRUE;
}

// Reports a click only when the release hits the same cell as the press; the press is consumed
// either way.
BOOL CGXGridCore::UserButtonUp(POINT point, UINT flags) {
  std::optional<std::pair<ROWCOL, ROWCOL>> pressed = pressed_;
  pressed_.reset();
  ROWCOL row = 0;
  ROWCOL col = 0;
  if (!pressed || !HitTest(point, row, col) || *pressed != std::make_pair(row, col)) return FALSE;
  OnLButtonClickedRowCol(row, col, flags, point);
  return TRUE;
}


// For an edit control, the first character after the edit opens replaces the value and later ones
// append: with value "42", typing 7 then 5 gives "75".
BOOL CGXGridCore::UserChar(char typed) {
  Editing* edit = Edit();
  if (!edit) return FALSE;
  bool fresh = !edit->modified;
  if (!GetControl(edit->row, edit->col)->OnChar(LookupStyleRowCol(edit->row, edit->col), edit->text, typed, fresh)) {
    return FALSE;
  }
  edit->modified = true;
  return TRUE;
}

// Only the current cell can take a choice, and its control decides whether the choice is allowed.
BOOL CGXGridCore::UserChoose(ROWCOL row, ROWCOL col, const std::string& choice) {
  if (!current_ || current_->first != row || current_->second != col) return FALSE;
  Editing* edit = Edit();
  if (!edit || !GetControl(row, col)->OnChoose(LookupStyleRowCol(row, col), edit->text, choice)) return FALSE;
  edit->modified = true;
  return TRUE;
}

// Each step moves by rows and cols together, and the move fails at the first position outside
// 1..count, leaving the current cell where it was. From row 3 with row 4 hidden, a step down lands
// on row 5.
bool CGXGridCore::MoveCurrentCell(int rows, int cols) {
  if (!current_) return false;
  long row = static_cast<long>(current_->first);
  long col = static_cast<long>(current_->second);
  // Steps over hidden rows and columns (size 0) to the next shown cell.
  do {
    row += rows;
    col += cols;
    if (row < 1 || col < 1 || row > static_cast<long>(rowCount_) || col > static_cast<long>(colCount_)) return false;
  } while (GetRowHeight(static_cast<ROWCOL>(row)) == 0 || GetColWidth(static_cast<ROWCOL>(col)) == 0);
  return SetCurrentCell(static_cast<ROWCOL>(row), static_cast<ROWCOL>(col)) != FALSE;
}

// Enter ends the edit through TransferCurrentCell's defaults, and Escape drops it unvalidated.
// Delete empties the text only for edit-class controls, the masked edit included. Tab moves right
// like the right arrow, and other keys return FALSE.
BOOL CGXGridCore::ProcessKeys(UINT key) {
  switch (key) {
    case VK_RETURN:
      return TransferCurrentCell();
    case VK_ESCAPE:
      return TransferCurrentCell(FALSE);
    case VK_DELETE:
      if (Editing* edit = Edit(); edit && dynamic_cast<CGXEditControl*>(GetControl(edit->row, edit->col))) {
        edit->text.clear();
        edit->modified = true;
        return TRUE;
      }
      return FALSE;
    case VK_UP:
      return MoveCurrentCell(-1, 0);
    case VK_DOWN:
      return MoveCurrentCell(1, 0);
    case VK_LEFT:
      return MoveCurrentCell(0, -1);
    case VK_RIGHT:
    case VK_TAB:
      return MoveCurrentCell(0, 1);
    default:
      return FALSE;
  }
}
