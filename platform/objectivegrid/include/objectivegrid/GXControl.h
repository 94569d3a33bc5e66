#pragma once
// Cell controls: what a cell does with the user's clicks, typed characters
// and choices while it is the current cell. The grid keeps the text being
// edited; a control decides how each action changes it, and may refuse the
// text when the grid commits it. Grids register further controls by id.
//
// A control that is a window of its own (a button lying over the current
// cell) also draws its cells, takes the mouse, and follows the active state:
// the grid tells it which cell is current (Init), and deactivates and hides
// it when the current cell moves on.
#include <objectivegrid/GXStyle.h>

#include <string>
#include <vector>

class CDC;
class CGXGridCore;
class CGXChild;

class CGXControl {
 public:
  CGXControl(CGXGridCore* grid, UINT id) : grid_(grid), id_(id) {}
  virtual ~CGXControl() = default;
  CGXControl(const CGXControl&) = delete;
  CGXControl& operator=(const CGXControl&) = delete;

  UINT GetID() const { return id_; }
  CGXGridCore* Grid() const { return grid_; }

  // Each returns true when it changed the edited text. `fresh` tells that the
  // cell was not being edited yet, so typing replaces its text.
  virtual bool OnClickText(const CGXStyle& style, std::string& text);
  virtual bool OnChar(const CGXStyle& style, std::string& text, char typed, bool fresh);
  virtual bool OnChoose(const CGXStyle& style, std::string& text, const std::string& choice);
  // Whether the edited text may become the cell's value; false keeps the
  // cell in editing.
  virtual BOOL OnValidate(ROWCOL row, ROWCOL col, const CString& text);

  // The control takes the cell that became current; a control with
  // children lays them out in the cell here.
  virtual void Init(ROWCOL row, ROWCOL col);
  // Where the cell's text is shown inside the cell's client rectangle.
  virtual RECT GetTextRect(const RECT& cell) const { return cell; }
  // The size the cell needs to show its value, measured on the DC.
  virtual SIZE CalcSize(HDC dc, ROWCOL row, ROWCOL col) const;
  // One of the control's children was clicked.
  virtual void OnClickedButton(CGXChild* child);

  ROWCOL GetRow() const { return row_; }
  ROWCOL GetCol() const { return col_; }
  virtual void SetActive(BOOL active);
  virtual BOOL IsActive();
  // Hands what the control holds to its cell; TRUE when done.
  virtual BOOL Store();
  // Paints one cell of this control; the kit's own cells paint nothing here.
  virtual void Draw(CDC* dc, RECT rect, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standard);
  virtual void Hide();
  // A left click on the current cell, at a point of the grid's client area;
  // TRUE when the control used it.
  virtual BOOL OnClick(UINT flags, POINT point, UINT hitState);
  // Repaints the current cell at once.
  void Refresh();
  // The part of a cell's rectangle the control uses: inside the grid lines.
  RECT GetCellRect(ROWCOL row, ROWCOL col, const CGXStyle* style = nullptr) const;

 private:
  CGXGridCore* grid_;
  UINT id_;
  ROWCOL row_ = 0;
  ROWCOL col_ = 0;
  BOOL active_ = FALSE;
};

// A text field; with an input mask ("#" a digit) it takes only what fits.
class CGXEditControl : public CGXControl {
 public:
  CGXEditControl(CGXGridCore* grid, UINT id) : CGXControl(grid, id) {}
  bool OnChar(const CGXStyle& style, std::string& text, char typed, bool fresh) override;
};

// "1" ticked, anything else unticked; a click or the space bar toggles.
class CGXCheckBox : public CGXControl {
 public:
  CGXCheckBox(CGXGridCore* grid, UINT id) : CGXControl(grid, id) {}
  bool OnClickText(const CGXStyle& style, std::string& text) override;
  bool OnChar(const CGXStyle& style, std::string& text, char typed, bool fresh) override;
};

// A drop-down list: the value is one of the choice list's texts.
class CGXComboBox : public CGXControl {
 public:
  CGXComboBox(CGXGridCore* grid, UINT id) : CGXControl(grid, id) {}
  bool OnChoose(const CGXStyle& style, std::string& text, const std::string& choice) override;
};

// Radio buttons, one per choice: the value is the chosen index as decimal text.
class CGXRadioButton : public CGXControl {
 public:
  CGXRadioButton(CGXGridCore* grid, UINT id) : CGXControl(grid, id) {}
  bool OnChoose(const CGXStyle& style, std::string& text, const std::string& choice) override;
};

// The choices of a choice list, in order. Line feeds separate them, so a
// line feed at the end is followed by an empty last choice; an empty list
// has no choices.
std::vector<std::string> GXSplitChoices(const CString& choiceList);
