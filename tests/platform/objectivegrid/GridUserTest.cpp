/*
 * Drives a dialog hosting a grid through a scripted user. Run queues steps, each given the grid's
 * window, and then runs the form's DoModal. The form's OnInitDialog attaches the grid to its
 * dialog item and initializes it, which runs CTestGrid's cell layout. The helpers click, type
 * into, choose in and read cells as the user sees them. GetValueRowCol reads what the grid has
 * committed, so tests can tell a shown edit from a stored one. Left clicks on cells are recorded
 * in CTestGrid::clicks.
 */
#include <gtest/gtest.h>
#include <mfc/afxwin.h>
#include <objectivegrid/GXGridWnd.h>
#include <objectivegrid/GridUser.h>
#include <objectivegrid/grid.h>
#include <win32/uidriver.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "grid_test_resource.h"

namespace {

using objectivegrid::ui::CellText;
using objectivegrid::ui::ChooseCellItem;
using objectivegrid::ui::ClickCell;
using objectivegrid::ui::TypeIntoCell;

constexpr WORD kEvenDigits = 30;  // a control of the test's own

// Takes only texts of an even length.
class CEvenControl : public CGXEditControl {
 public:
  explicit CEvenControl(CGXGridCore* grid) : CGXEditControl(grid, kEvenDigits) {}
  // "123" has odd length and is refused; "1234" is accepted.
  BOOL OnValidate(ROWCOL, ROWCOL, const CString& text) override { return text.GetLength() % 2 == 0; }
};

// Row 1: a check box, a drop-down list; row 2: an edit, a masked edit;
// row 3: read-only cells; row 4 hidden; row 5: radio buttons over two rows
// and the test's own control.
class CTestGrid : public CGXGridWnd {
 public:
  // Row and column of each left click the grid reported, in order.
  std::vector<std::pair<ROWCOL, ROWCOL>> clicks;

  void OnInitialUpdate() override {
    CGXGridWnd::OnInitialUpdate();
    SetRowCount(6);
    SetColCount(2);
    SetColWidth(0, 0, 0);
    SetRowHeight(0, 0, 0);
    // Row 4 is 0 high, so clicks cannot reach it and the Down arrow steps over it.
    SetRowHeight(4, 4, 0);
    RegisterControl(kEvenDigits, new CEvenControl(this));
    SetStyleRange(CGXRange(1, 1), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX).SetValue("0"));
    // The list has no trailing line feed, so it holds only "None" and "Small".
    SetStyleRange(CGXRange(1, 2), CGXStyle().SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList("None\nSmall").SetValue("None"));
    SetValueRange(CGXRange(2, 1), "text");
    SetStyleRange(CGXRange(2, 2), CGXStyle().SetControl(GX_IDS_CTRL_MASKEDIT).SetUserAttribute(GX_IDS_UA_INPUTMASK, "###"));
    SetStyleRange(CGXRange(3, 1), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX).SetValue("1").SetReadOnly(TRUE));
    SetStyleRange(CGXRange(3, 2), CGXStyle().SetValue("locked").SetReadOnly(TRUE));
    // Rows 5 to 6 in column 1 are joined, so a choice made in (6, 1) goes to the radio cell at (5,
    // 1).
    SetCoveredCellsRowCol(5, 1, 6, 1);
    // The value is the index of the chosen button, so choosing "B" stores "1".
    SetStyleRange(CGXRange(5, 1), CGXStyle().SetControl(GX_IDS_CTRL_RADIOBTN).SetChoiceList("A\nB").SetValue("0"));
    SetStyleRange(CGXRange(5, 2), CGXStyle().SetControl(kEvenDigits));
  }

  BOOL OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT, POINT) override {
    clicks.emplace_back(row, col);
    return TRUE;
  }
};

class CGridForm : public CDialog {
 public:
  CGridForm() : CDialog(IDD_GRID_FORM) {}
  CTestGrid grid;
  int okCalls = 0;

 protected:
  BOOL OnInitDialog() override {
    // The grid is attached and initialized before the base OnInitDialog runs.
    grid.SubclassDlgItem(IDC_GRID, this);
    grid.Initialize();
    return CDialog::OnInitDialog();
  }
  void OnOK() override {
    ++okCalls;
    // Counts OK calls, so a test can show that Escape or Enter handled by the grid did not trigger
    // OK.
    CDialog::OnOK();
  }
};

class GridUserTest : public ::testing::Test {
 protected:
  void SetUp() override { GridLibraryInit(0x710, nullptr, nullptr); }

  // Runs the form with the user's steps, each given the grid's window.
  void Run(std::vector<std::function<void(HWND)>> steps) {
    win32::ScriptedDriver user;
    // Each step is copied into its own lambda, which looks up the grid control in the modal dialog
    // before calling the step.
    for (auto& step : steps) user.Then([step](HWND modal) { step(win32::ui::Find(modal, IDC_GRID)); });
    win32::ScopedUiDriver installed(user);
    form_.DoModal();
  }

  CGridForm form_;
};

TEST_F(GridUserTest, EditsStayInTheCellUntilTheGridCommitsThem) {
  Run({[&](HWND grid) {
    EXPECT_TRUE(ClickCell(grid, 1, 1));
    EXPECT_EQ(CellText(grid, 1, 1), "1") << "the click ticks the box";
    // The cell already shows "1" while the stored value is still "0".
    EXPECT_EQ(std::string(form_.grid.GetValueRowCol(1, 1)), "0") << "not yet committed";
    EXPECT_TRUE(TypeIntoCell(grid, 2, 1, "new"));
    EXPECT_EQ(std::string(form_.grid.GetValueRowCol(1, 1)), "1") << "moving on commits the last cell";
    EXPECT_EQ(std::string(form_.grid.GetValueRowCol(2, 1)), "text");
    EXPECT_TRUE(form_.grid.TransferCurrentCell());
    EXPECT_EQ(std::string(form_.grid.GetValueRowCol(2, 1)), "new");
  }});
}

TEST_F(GridUserTest, EnterCommitsAndEscapeDropsWithoutEndingTheDialog) {
  Run({[&](HWND grid) { TypeIntoCell(grid, 2, 1, "kept"); },
       [&](HWND) { EXPECT_TRUE(win32::ui::PressKey(VK_RETURN)); },
       [&](HWND grid) {
         EXPECT_EQ(std::string(form_.grid.GetValueRowCol(2, 1)), "kept");
         TypeIntoCell(grid, 2, 1, "dropped");
       },
       [&](HWND) { EXPECT_TRUE(win32::ui::PressKey(VK_ESCAPE)); },
       [&](HWND grid) {
         EXPECT_EQ(CellText(grid, 2, 1), "kept");
         EXPECT_EQ(form_.okCalls, 0) << "the grid wants every key";
       }});
}

TEST_F(GridUserTest, ChoicesComeOnlyFromTheCellsList) {
  Run({[&](HWND grid) {
    EXPECT_FALSE(ChooseCellItem(grid, 1, 2, "Huge"));
    EXPECT_FALSE(ChooseCellItem(grid, 1, 2, "")) << "a list without a line feed at its end has no empty choice";
    EXPECT_TRUE(ChooseCellItem(grid, 1, 2, "Small"));
    EXPECT_FALSE(TypeIntoCell(grid, 1, 2, "x")) << "a drop-down list takes no typing";
    EXPECT_TRUE(ChooseCellItem(grid, 6, 1, "B")) << "the covered cell is the radio cell";
    EXPECT_TRUE(form_.grid.TransferCurrentCell());
    EXPECT_EQ(std::string(form_.grid.GetValueRowCol(1, 2)), "Small");
    EXPECT_EQ(std::string(form_.grid.GetValueRowCol(5, 1)), "1");
  }});
}

TEST_F(GridUserTest, AMaskTakesOnlyWhatFits) {
  Run({[&](HWND grid) {
    // The mask "###" takes digits only. The "1" stays and the "a" is refused, so the call reports
    // failure.
    EXPECT_FALSE(TypeIntoCell(grid, 2, 2, "1a"));
    EXPECT_EQ(CellText(grid, 2, 2), "1");
    // The new digits append to "1". The third digit fills the mask, leaving "123", and the "4"
    // does not fit.
    EXPECT_FALSE(TypeIntoCell(grid, 2, 2, "234")) << "typing goes on in the cell being edited";
    EXPECT_EQ(CellText(grid, 2, 2), "123");
  }});
}

TEST_F(GridUserTest, TheUserCannotChangeReadOnlyOrReachHiddenCells) {
  Run({[&](HWND grid) {
    EXPECT_TRUE(ClickCell(grid, 3, 1));
    EXPECT_EQ(CellText(grid, 3, 1), "1") << "a read-only box does not toggle";
    EXPECT_FALSE(TypeIntoCell(grid, 3, 2, "x"));
    EXPECT_FALSE(ClickCell(grid, 4, 1)) << "row 4 is 0 high";
    EXPECT_FALSE(ClickCell(grid, 0, 1)) << "the hidden header row";
    EXPECT_FALSE(ClickCell(grid, 9, 1));
    ::EnableWindow(grid, FALSE);
    EXPECT_FALSE(ClickCell(grid, 1, 1));
    ::EnableWindow(grid, TRUE);
  }});
  // Clicking the read-only box and typing into the read-only cell each report a click. The hidden
  // row, the header, row 9 and the disabled grid report none.
  EXPECT_EQ(form_.grid.clicks, (std::vector<std::pair<ROWCOL, ROWCOL>>{{3, 1}, {3, 2}}));
}

TEST_F(GridUserTest, ArrowKeysStepOverHiddenRows) {
  Run({[&](HWND grid) { ClickCell(grid, 3, 2); },
       [&](HWND) { win32::ui::PressKey(VK_DOWN); },
       [&](HWND) {
         ROWCOL row = 0;
         ROWCOL col = 0;
         EXPECT_TRUE(form_.grid.GetCurrentCell(row, col));
         // Down from row 3 skips the 0-high row 4 and lands on row 5 in the same column.
         EXPECT_EQ(row, 5u);
         EXPECT_EQ(col, 2u);
       }});
}

TEST_F(GridUserTest, ARegisteredControlCanRefuseTheCommit) {
  Run({[&](HWND grid) {
    EXPECT_TRUE(TypeIntoCell(grid, 5, 2, "123"));
    EXPECT_FALSE(form_.grid.TransferCurrentCell());
    EXPECT_FALSE(ClickCell(grid, 1, 1)) << "the refused cell stays current";
    // The typing appends to the kept "123", giving "1234", which has even length and is accepted.
    EXPECT_TRUE(TypeIntoCell(grid, 5, 2, "4"));
    EXPECT_TRUE(form_.grid.TransferCurrentCell());
    EXPECT_EQ(std::string(form_.grid.GetValueRowCol(5, 2)), "1234");
  }});
}

}  // namespace

namespace {

// Centre of a cell in client coordinates, packed as a mouse lParam.
LPARAM PointOf(const CGXGridWnd& grid, ROWCOL row, ROWCOL col) {
  RECT cell = grid.CalcRectFromRowCol(row, col);
  return MAKELPARAM(static_cast<WORD>((cell.left + cell.right) / 2), static_cast<WORD>((cell.top + cell.bottom) / 2));
}

}  // namespace

TEST_F(GridUserTest, AClickIsToldWhenTheButtonIsReleasedOverTheCellItWasPressedOn) {
  Run({[&](HWND grid) {
    EXPECT_TRUE(ClickCell(grid, 2, 1));
    // The press on (2, 2) makes that cell current. The release over (3, 2) reports no click.
    SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, PointOf(form_.grid, 2, 2));
    SendMessageA(grid, WM_LBUTTONUP, 0, PointOf(form_.grid, 3, 2));
    EXPECT_TRUE(objectivegrid::ui::RightClickCell(grid, 3, 1));
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(form_.grid.GetCurrentCell(row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(ROWCOL{2}, ROWCOL{2})) << "pressing made the cell current";
    EXPECT_EQ(form_.grid.clicks, (std::vector<std::pair<ROWCOL, ROWCOL>>{{2, 1}}))
        << "a release elsewhere and the right button are no clicks";
  }});
}

TEST_F(GridUserTest, RemovedRowsTakeTheirCellsAndTheRowsBelowMoveUp) {
  Run({[&](HWND grid) {
    // Row 3 gets a distinct height so the test can follow it after the removal.
    form_.grid.SetRowHeight(3, 3, 33);
    EXPECT_TRUE(ClickCell(grid, 5, 2));
    // Removing rows 1 to 2 of 6 leaves 4. Old row 3 becomes row 1, keeping "locked" and its height
    // of 33, and the current cell (5, 2) becomes (3, 2).
    EXPECT_TRUE(form_.grid.RemoveRows(1, 2));
    EXPECT_EQ(form_.grid.GetRowCount(), 4u);
    EXPECT_EQ(std::string(form_.grid.GetValueRowCol(1, 2)), "locked");
    EXPECT_EQ(form_.grid.GetRowHeight(1), 33);
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(form_.grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, 3u) << "the current cell moved with its row";
    EXPECT_TRUE(form_.grid.RemoveRows(3, 3));
    EXPECT_FALSE(form_.grid.GetCurrentCell(row, col)) << "removed with its row";
    // Only 3 rows remain after the second removal, so row 4 does not exist.
    EXPECT_FALSE(form_.grid.RemoveRows(4, 4)) << "no such row";
  }});
}
