#pragma once
// The grid kit's grid: rows and columns counted from 1 (row 0 holds the
// column headers, column 0 the row headers), their sizes, the cells' styles
// over a standard style, the read-only lock, registered cell controls, and
// the current cell with the text being edited in it.
//
// The current cell's edits stay in the cell until the grid commits them
// (TransferCurrentCell, moving to another cell, Enter), so whoever reads the
// cells after the user worked commits first.
#include <objectivegrid/GXControl.h>
#include <objectivegrid/GXStyle.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CDC;
class CWnd;

// Scroll-bar modes: combinations of these flags; 0 shows no bar.
constexpr int gxnAutomatic = 2;  // shown when needed
constexpr int gxnEnhanced = 8;   // scrolls by rows, not pixels

class CGXProperties {
 public:
  void SetDisplayHorzLines(BOOL on) { horzLines_ = on; }
  void SetDisplayVertLines(BOOL on) { vertLines_ = on; }
  BOOL GetDisplayHorzLines() const { return horzLines_; }
  BOOL GetDisplayVertLines() const { return vertLines_; }

 private:
  BOOL horzLines_ = TRUE;
  BOOL vertLines_ = TRUE;
};

class CGXGridParam {
 public:
  // While locked (the default), read-only cells refuse every change, also
  // the program's.
  void SetLockReadOnly(BOOL locked) { lockReadOnly_ = locked; }
  BOOL IsLockReadOnly() const { return lockReadOnly_; }
  void EnableUndo(BOOL on) { undo_ = on; }
  BOOL IsEnableUndo() const { return undo_; }
  CGXProperties* GetProperties() { return &properties_; }

 private:
  BOOL lockReadOnly_ = TRUE;
  BOOL undo_ = TRUE;
  CGXProperties properties_;
};

class CGXGridCore {
 public:
  CGXGridCore();
  virtual ~CGXGridCore();
  CGXGridCore(const CGXGridCore&) = delete;
  CGXGridCore& operator=(const CGXGridCore&) = delete;

  // The layout hook: the kit runs it once when it initialises the grid on
  // its window. The base sets the standard sizes.
  virtual void OnInitialUpdate();
  // The window the grid draws in.
  virtual CWnd* GridWnd() = 0;

  // While the update is locked, changes draw nothing, whatever their flags
  // ask; whoever locked it draws once when done (Redraw). LockUpdate answers
  // whether the update was locked before.
  BOOL LockUpdate(BOOL lock = TRUE);
  BOOL IsLockUpdate() const { return lockUpdate_; }
  // Draws the whole grid again: invalidates its window, and paints it at once
  // with GX_UPDATENOW.
  void Redraw(UINT flags = GX_INVALIDATE);

  BOOL SetRowCount(ROWCOL count, UINT flags = GX_UPDATENOW);
  // Removes rows `from` to `to`; the rows below move up with their cells and
  // heights, and so does the current cell (dropped when it was removed).
  BOOL RemoveRows(ROWCOL from, ROWCOL to, UINT flags = GX_UPDATENOW);
  BOOL SetColCount(ROWCOL count, UINT flags = GX_UPDATENOW);
  ROWCOL GetRowCount() const { return rowCount_; }
  ROWCOL GetColCount() const { return colCount_; }

  // Sizes in pixels; `sizes`, when given, holds one size per row (column).
  BOOL SetRowHeight(ROWCOL first, ROWCOL last, int height, const int* sizes = nullptr, UINT flags = GX_UPDATENOW,
                    int command = 0);
  BOOL SetColWidth(ROWCOL first, ROWCOL last, int width, const int* sizes = nullptr, UINT flags = GX_UPDATENOW,
                   int command = 0);
  int GetRowHeight(ROWCOL row) const;
  int GetColWidth(ROWCOL col) const;
  // Logical units to pixels: 1000 is one line (one average character) of
  // the grid's font.
  int Height_LPtoDP(int logical) const;
  int Width_LPtoDP(int logical) const;

  void SetScrollBarMode(int bar, int mode, BOOL redraw = TRUE);  // bar: SB_HORZ 0, SB_VERT 1
  int GetScrollBarMode(int bar) const;
  BOOL SetFrozenCols(ROWCOL frozen, ROWCOL headerCols, UINT flags = GX_UPDATENOW, int command = 0);
  ROWCOL GetFrozenCols() const { return frozenCols_; }

  BOOL SetValueRange(const CGXRange& range, LPCSTR value, GXModifyType mode = gxOverride, int type = 0,
                     UINT flags = GX_UPDATENOW);
  BOOL SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mode = gxOverride, int type = 0,
                     UINT flags = GX_UPDATENOW);
  BOOL ChangeStandardStyle(const CGXStyle& style, GXModifyType mode = gxOverride, UINT flags = GX_UPDATENOW);
  const CGXStyle& GetStandardStyle() const { return standardStyle_; }
  // The cell's style over the standard style (of the covering cell for a
  // covered one).
  CGXStyle LookupStyleRowCol(ROWCOL row, ROWCOL col) const;
  CString GetValueRowCol(ROWCOL row, ROWCOL col) const;

  // Joins the cells of the block into one, shown and edited as its top left.
  BOOL SetCoveredCellsRowCol(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right, UINT flags = GX_UPDATENOW);
  BOOL GetCoveredCellsRowCol(ROWCOL row, ROWCOL col, CGXRange& range) const;

  CGXGridParam* GetParam() { return &param_; }
  // While printing, cells are drawn for paper: no control shows a window.
  void SetPrinting(BOOL printing) { printing_ = printing; }
  BOOL IsPrinting() const { return printing_; }

  // The grid owns what it registers. The default control serves cells
  // without a control of their own (the standard edit unless one is named).
  void RegisterControl(WORD id, CGXControl* control, BOOL defaultControl = FALSE, BOOL addToList = TRUE);
  CGXControl* GetRegisteredControl(WORD id) const;
  CGXControl* GetControl(ROWCOL row, ROWCOL col) const;

  BOOL GetCurrentCell(ROWCOL& row, ROWCOL& col) const;
  // Commits the cell being edited first; FALSE when that is refused. The
  // control of the cell left is deactivated and hidden, the new cell's
  // control is told its cell.
  BOOL SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags = GX_UPDATENOW);
  // Commits the current cell's edit into the cell (`saveAndValidate`) or
  // drops it; FALSE when its control refuses the text.
  BOOL TransferCurrentCell(BOOL saveAndValidate = TRUE, UINT flags = GX_UPDATENOW);
  // Whether the current cell holds an edit not yet committed.
  BOOL IsCurrentCellModified() const { return editing_ && editing_->modified; }
  // What the cell shows: the text being edited, else its value.
  CString GetShownText(ROWCOL row, ROWCOL col) const;

  // Client pixels of a cell, and the cell at a point (none over a header or
  // outside the cells).
  RECT CalcRectFromRowCol(ROWCOL row, ROWCOL col) const;
  BOOL HitTest(POINT point, ROWCOL& row, ROWCOL& col) const;

  // Has every cell drawn by its control (the grid's paint), the current
  // cell last.
  void DrawCells(CDC* dc);

  // Told of a left click on a cell when the button is released over the
  // cell it was pressed on, after that cell became current and its control
  // had the click. TRUE: handled.
  virtual BOOL OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT point);
  // A key pressed in the grid: Enter commits, Escape drops the edit, Delete
  // empties an edit cell, the arrows and Tab move the current cell. TRUE
  // when the grid used the key.
  virtual BOOL ProcessKeys(UINT key);

  // The user's own actions, as the window's messages and the UI driver deliver them.
  // Pressing the left button makes the cell current and clicks its control;
  // releasing it over the same cell tells OnLButtonClickedRowCol.
  BOOL UserButtonDown(POINT point, UINT flags);
  BOOL UserButtonUp(POINT point, UINT flags);
  BOOL UserChar(char typed);
  BOOL UserChoose(ROWCOL row, ROWCOL col, const std::string& choice);

 private:
  struct Editing {
    ROWCOL row = 0;
    ROWCOL col = 0;
    std::string text;
    bool modified = false;
  };

  bool IsReadOnlyCell(ROWCOL row, ROWCOL col) const;
  bool CanEdit(ROWCOL row, ROWCOL col) const;
  // Starts editing the current cell; false for a read-only one.
  Editing* Edit();
  void Refresh(UINT flags);
  std::vector<std::pair<ROWCOL, ROWCOL>> CellsOf(const CGXRange& range) const;
  bool MoveCurrentCell(int rows, int cols);

  BOOL lockUpdate_ = FALSE;
  ROWCOL rowCount_ = 0;
  ROWCOL colCount_ = 0;
  ROWCOL frozenCols_ = 0;
  int scrollBarModes_[2] = {gxnAutomatic, gxnAutomatic};
  int standardRowHeight_;
  int standardColWidth_;
  std::map<ROWCOL, int> rowHeights_;
  std::map<ROWCOL, int> colWidths_;
  CGXStyle standardStyle_;
  std::map<std::pair<ROWCOL, ROWCOL>, CGXStyle> cells_;
  std::vector<CGXRange> covered_;
  CGXGridParam param_;
  BOOL printing_ = FALSE;
  std::map<WORD, std::unique_ptr<CGXControl>> controls_;
  WORD defaultControl_ = GX_IDS_CTRL_EDIT;
  std::optional<std::pair<ROWCOL, ROWCOL>> current_;
  std::optional<Editing> editing_;
  std::optional<std::pair<ROWCOL, ROWCOL>> pressed_;
};
