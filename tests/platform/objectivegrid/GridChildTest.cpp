// Cell controls with children: a button inside a cell that hands its
// clicks to its control, laid out when its cell becomes current.
#include <gtest/gtest.h>
#include <mfc/afxwin.h>
#include <objectivegrid/GXChild.h>
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/grid.h>
#include <win32/gdi.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The id under which the grid registers the button cell's control.
constexpr WORD kButtonCell = 40;

// An edit cell with a button over its right half; it records what its
// button and the grid told it.
class CButtonCell : public CGXEditControl {
 public:
  // The button is built with the cell control as its owner, which is how its clicks reach
  // OnClickedButton.
  explicit CButtonCell(CGXGridCore* grid) : CGXEditControl(grid, kButtonCell), button(this) { button.SetText("..."); }

  void Init(ROWCOL row, ROWCOL col) override {
    CGXEditControl::Init(row, col);
    RECT cell = Grid()->CalcRectFromRowCol(row, col);
    // The left edge is moved to the cell's middle. Cell (2, 2) spans x 40 to 80 and y 20 to 40, so
    // the button gets 60 to 80.
    cell.left = (cell.left + cell.right) / 2;
    button.SetRect(cell);
  }
  bool OnClickText(const CGXStyle&, std::string&) override {
    // Records whether activation changes are being discarded while the grid handles this click.
    discardedInClick = GXDiscardNcActivate() != FALSE;
    return false;
  }
  void OnClickedButton(CGXChild* child) override { clicked.push_back(child); }

  CGXButton button;
  std::vector<CGXChild*> clicked;
  bool discardedInClick = false;
};

class CButtonGrid : public CGXGridWnd {
 public:
  void OnInitialUpdate() override {
    CGXGridWnd::OnInitialUpdate();
    SetRowCount(2);
    SetColCount(2);
    // Header row and column are 0 wide, so cell (1, 1) starts at the origin. Two 40x20 cells per
    // row then fill the 80x40 window exactly.
    SetColWidth(0, 0, 0);
    SetRowHeight(0, 0, 0);
    SetColWidth(1, 2, 40);
    SetRowHeight(1, 2, 20);
    // The pointer is kept so tests can reach the cell control's records after registration.
    cell = new CButtonCell(this);
    RegisterControl(kButtonCell, cell);
    SetStyleRange(CGXRange(2, 2), CGXStyle().SetControl(kButtonCell));
  }
  CButtonCell* cell = nullptr;
};

class GridChildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GridLibraryInit(0x710, nullptr, nullptr);
    window_ = CreateWindowExA(0, "GXWND", "", WS_VISIBLE, 0, 0, 80, 40, nullptr, nullptr, nullptr, nullptr);
    // The grid object is attached to a window made from the "GXWND" class. TearDown detaches it
    // before destroying that window.
    grid_.SubclassWindow(window_);
    grid_.Initialize();
  }
  void TearDown() override {
    grid_.UnsubclassWindow();
    DestroyWindow(window_);
  }

  // Packs x into the low word and y into the high word, as a mouse message's lParam.
  static LPARAM At(LONG x, LONG y) { return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y))); }

  HWND window_ = nullptr;
  CButtonGrid grid_;
};

TEST_F(GridChildTest, TheCellLaysItsButtonOutWhenItBecomesCurrent) {
  EXPECT_TRUE(grid_.SetCurrentCell(2, 2));
  EXPECT_EQ(grid_.cell->GetRow(), 2u);
  EXPECT_EQ(grid_.cell->GetCol(), 2u);
  const RECT& button = grid_.cell->button.GetRect();
  EXPECT_EQ(std::vector<LONG>({button.left, button.top, button.right, button.bottom}),
            std::vector<LONG>({60, 20, 80, 40}));
}

TEST_F(GridChildTest, AClickOnTheButtonGoesToItsCellControl) {
  grid_.SetCurrentCell(2, 2);
  // x = 45 lies in the left half of cell (2, 2), outside the button, so the release is not taken
  // and no click is recorded.
  EXPECT_FALSE(grid_.cell->button.LButtonUp(0, POINT{45, 30})) << "beside the button";
  EXPECT_TRUE(grid_.cell->clicked.empty());
  EXPECT_TRUE(grid_.cell->button.LButtonUp(0, POINT{70, 30}));
  EXPECT_EQ(grid_.cell->clicked, std::vector<CGXChild*>{&grid_.cell->button});
}

TEST_F(GridChildTest, ActivationChangesAreDiscardedOnlyWhileTheGridHandlesTheUser) {
  EXPECT_FALSE(GXDiscardNcActivate());
  // (50, 30) lies in the left, text half of cell (2, 2). Discarding is on only during this
  // message, as the checks before and after show.
  SendMessageA(window_, WM_LBUTTONDOWN, 1, At(50, 30));
  EXPECT_TRUE(grid_.cell->discardedInClick);
  EXPECT_FALSE(GXDiscardNcActivate());
}

TEST_F(GridChildTest, AButtonDrawsItsFaceFrameAndCaption) {
  grid_.SetCurrentCell(2, 2);
  HDC dc = GetDC(window_);
  grid_.cell->button.Draw(CDC::FromHandle(dc), TRUE);
  ReleaseDC(window_, dc);
  std::vector<std::string> ops;
  std::string caption;
  for (const win32::GdiCall& call : win32::LastPaintOf(window_).calls) {
    ops.push_back(call.op);
    if (call.op == "DrawText") caption = call.text;
  }
  // Expects the face first, then its frame, then the caption.
  EXPECT_EQ(ops, (std::vector<std::string>{"FillRect", "FrameRect", "DrawText"}));
  EXPECT_EQ(caption, "...");
}

TEST_F(GridChildTest, ACellMeasuresItsValue) {
  grid_.SetValueRange(CGXRange(1, 1), "abcd");
  HDC dc = GetDC(window_);
  SIZE size = grid_.GetRegisteredControl(GX_IDS_CTRL_EDIT)->CalcSize(dc, 1, 1);
  ReleaseDC(window_, dc);
  // Four characters, each one fixed width of the dialog font.
  EXPECT_EQ(size.cx, 4 * win32::kDialogFontCharWidth);
}

}  // namespace
