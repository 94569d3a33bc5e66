#pragma once
// Children of a cell control: parts of the cell the user clicks, such as a
// small button at the cell's edge. The control owns and places them; a
// click on a child is handed to the control (OnClickedButton).
#include <mfc/afxstring.h>
#include <win32/types.h>

class CDC;
class CGXControl;

class CGXChild {
 public:
  explicit CGXChild(CGXControl* composite) : composite_(composite) {}
  virtual ~CGXChild() = default;
  CGXChild(const CGXChild&) = delete;
  CGXChild& operator=(const CGXChild&) = delete;

  CGXControl* Composite() const { return composite_; }
  void SetRect(const RECT& rect) { rect_ = rect; }
  const RECT& GetRect() const { return rect_; }
  void SetText(LPCSTR text) { text_ = text; }
  const CString& GetText() const { return text_; }

  // Draws the child; `active` when its cell is the current cell.
  virtual void Draw(CDC* dc, BOOL active) = 0;
  // The left button released over the child clicks it; FALSE when the
  // point is outside the child.
  virtual BOOL LButtonUp(UINT flags, POINT point);

 private:
  CGXControl* composite_;
  RECT rect_;
  CString text_;
};

// A push button: a framed face with its text centred.
class CGXButton : public CGXChild {
 public:
  using CGXChild::CGXChild;
  void Draw(CDC* dc, BOOL active) override;
};
