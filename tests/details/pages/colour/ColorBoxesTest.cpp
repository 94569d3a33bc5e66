/*
 * Exercises the owner-drawn colour list box and colour combo box by reading back the GDI calls
 * that DrawnBy reports for a window after it paints. The fixture creates a visible 300 by 300
 * Static window, and every control is created as its child. The tests cover list row heights, the
 * black or white frame around a selected swatch, the combo's drawing for each owner-draw action,
 * and whether a combo keeps its selection when its colours are replaced.
 */
#include <gtest/gtest.h>
#include <mfc/afxwin.h>

#include <cstddef>
#include <vector>

#include "DrawnSwatches.h"
#include "pages/colour/ColorComboBox.h"
#include "pages/colour/ColorListBox.h"

namespace {

using colour_test::Drawn;
using colour_test::DrawnBy;

class ColorBoxesTest : public ::testing::Test {
 protected:
  // ASSERT inside SetUp ends the test early, so no control is ever created without an owner.
  void SetUp() override { ASSERT_TRUE(owner_.CreateEx(0, "Static", "", WS_VISIBLE, RECT{0, 0, 300, 300}, nullptr, 0)); }
  // Invalidate only marks the window dirty, so UpdateWindow is needed to send WM_PAINT at once and
  // record the draw calls before the next expectation reads them.
  static void Repaint(CWnd& control) {
    control.Invalidate();
    control.UpdateWindow();
  }
  CWnd owner_;
};

}  // namespace

// The expected heights match rows = height / 20 and row height = height / rows. For 130 that gives
// 6 rows of 21, for 100 it gives 5 rows of 20, and for 39 it gives one row of 39. A height of 10
// holds no whole row, so the 20-pixel minimum applies.
TEST_F(ColorBoxesTest, ListRowsFillTheHeightInWholeRowsOfAtLeastTwentyPixels) {
  struct Case {
    int height;
    int itemHeight;
  } cases[] = {{130, 21}, {100, 20}, {39, 39}, {20, 20}, {10, 20}};
  for (const Case& c : cases) {
    CColorListBox list;
    ASSERT_TRUE(list.Create("ListBox", "", WS_VISIBLE | LBS_OWNERDRAWFIXED, RECT{0, 0, 60, c.height}, &owner_, 40));
    EXPECT_EQ(list.GetItemHeight(0), c.itemHeight) << c.height;
  }
}

// The two greys sit on either side of the 353 threshold that the next test pins down. Light gets a
// black frame and dark gets a white one.
TEST_F(ColorBoxesTest, ASelectedSwatchIsFramedInWhicheverOfBlackAndWhiteStandsOut) {
  CColorListBox list;
  ASSERT_TRUE(list.Create("ListBox", "", WS_VISIBLE | LBS_OWNERDRAWFIXED, RECT{0, 0, 60, 130}, &owner_, 40));
  const COLORREF light = RGB(118, 118, 118);  // bytes add up to 354
  const COLORREF dark = RGB(117, 117, 117);   // 351
  const COLORREF colors[] = {light, dark};
  list.AddColors(colors, 2);
  list.AddColor(RGB(255, 0, 0));
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetItemData(1), dark);

  // Only the selected row gets a FrameRect on top of its FillRect. The unselected rows are filled
  // and nothing more.
  list.SetCurSel(0);
  Repaint(list);
  EXPECT_EQ(DrawnBy(list.m_hWnd), (std::vector<Drawn>{{"FillRect", {0, 0, 60, 21}, light},
                                                       {"FrameRect", {0, 0, 60, 21}, RGB(0, 0, 0)},
                                                       {"FillRect", {0, 21, 60, 42}, dark},
                                                       {"FillRect", {0, 42, 60, 63}, RGB(255, 0, 0)}}));
  // Moving the selection frames the new swatch and wipes the old frame out
  // in the old swatch's own colour.
  list.SetCurSel(1);
  // No Repaint is done here. Changing the selection alone draws two frames: the old row is framed
  // in its own colour, which hides the black frame, and the new dark row gets a white frame. No
  // fills are drawn.
  EXPECT_EQ(DrawnBy(list.m_hWnd), (std::vector<Drawn>{{"FrameRect", {0, 0, 60, 21}, light},
                                                       {"FrameRect", {0, 21, 60, 42}, RGB(255, 255, 255)}}));
  // Checks that the paint put back whatever it had selected into the device context.
  EXPECT_TRUE(win32::LastPaintOf(list.m_hWnd).selectionsRestored);
}

// The byte sums are 353, 353, 352 and 352. At 353 the frame is black and at 352 it is white,
// whichever channel carries the weight.
TEST_F(ColorBoxesTest, TheSelectionFrameTurnsBlackWhereTheColourBytesAddUpTo353) {
  struct Case {
    COLORREF swatch;
    COLORREF frame;
  } cases[] = {{RGB(118, 118, 117), RGB(0, 0, 0)},
               {RGB(255, 98, 0), RGB(0, 0, 0)},
               {RGB(118, 117, 117), RGB(255, 255, 255)},
               {RGB(0, 97, 255), RGB(255, 255, 255)}};
  for (const Case& c : cases) {
    CColorListBox list;
    // A height of 20 gives exactly one row, so the swatch and frame rectangles fill the whole
    // control.
    ASSERT_TRUE(list.Create("ListBox", "", WS_VISIBLE | LBS_OWNERDRAWFIXED, RECT{0, 0, 60, 20}, &owner_, 40));
    list.AddColor(c.swatch);
    list.SetCurSel(0);
    Repaint(list);
    EXPECT_EQ(DrawnBy(list.m_hWnd), (std::vector<Drawn>{{"FillRect", {0, 0, 60, 20}, c.swatch},
                                                         {"FrameRect", {0, 0, 60, 20}, c.frame}}))
        << GetRValue(c.swatch) + GetGValue(c.swatch) + GetBValue(c.swatch);
  }
}

// DrawItem is called directly with a hand-built DRAWITEMSTRUCT, so each action is tested apart
// from the window's own painting. The swatch is inset by 3, the selection frame by 1 and the focus
// frame by 2. Clearing a selection or focus redraws that frame in the window colour.
TEST_F(ColorBoxesTest, TheComboDrawsTheSwatchTheSelectionAndTheFocusOnTheirOwnActions) {
  CColorComboBox combo;
  ASSERT_TRUE(combo.Create("ComboBox", "", WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, RECT{0, 0, 80, 24},
                           &owner_, 41));
  HWND window = combo.m_hWnd;
  struct Case {
    UINT action;
    UINT state;
    std::vector<Drawn> drawn;
  } cases[] = {
      {ODA_DRAWENTIRE, ODS_SELECTED | ODS_FOCUS, {{"FillRect", {3, 3, 77, 21}, RGB(0, 128, 0)}}},
      {ODA_SELECT, ODS_SELECTED, {{"FrameRect", {1, 1, 79, 23}, RGB(0, 0, 0)}}},
      {ODA_SELECT, 0, {{"FrameRect", {1, 1, 79, 23}, GetSysColor(COLOR_WINDOW)}}},
      {ODA_FOCUS, ODS_FOCUS, {{"FrameRect", {2, 2, 78, 22}, RGB(128, 128, 128)}}},
      {ODA_FOCUS, 0, {{"FrameRect", {2, 2, 78, 22}, GetSysColor(COLOR_WINDOW)}}},
      {ODA_DRAWENTIRE | ODA_FOCUS, ODS_FOCUS, {}},  // the action as a whole value
  };
  // The count taken before the loop must match the count after it, so any brush or pen that
  // DrawItem creates must be deleted again.
  std::size_t objectsBefore = win32::LiveGdiObjectCount();
  for (const Case& c : cases) {
    DRAWITEMSTRUCT draw;
    draw.CtlType = ODT_COMBOBOX;
    draw.itemAction = c.action;
    draw.itemState = c.state;
    draw.itemData = RGB(0, 128, 0);
    draw.hwndItem = window;
    draw.rcItem = RECT{0, 0, 80, 24};
    // A fresh DC is taken and released for each case so that the cases do not share drawing state.
    draw.hDC = GetDC(window);
    combo.DrawItem(&draw);
    ReleaseDC(window, draw.hDC);
    EXPECT_EQ(DrawnBy(window), c.drawn) << c.action << " " << c.state;
  }
  EXPECT_EQ(win32::LiveGdiObjectCount(), objectsBefore);
}

// SetColors replaces the items and reselects the old index only if the new list still has that
// index. With no selection, CB_ERR stays CB_ERR.
TEST_F(ColorBoxesTest, NewComboColoursKeepTheSelectedPositionWhenTheListStillHasIt) {
  CColorComboBox combo;
  ASSERT_TRUE(combo.Create("ComboBox", "", WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, RECT{0, 0, 80, 24},
                           &owner_, 41));
  const COLORREF three[] = {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0)};
  const COLORREF two[] = {RGB(4, 0, 0), RGB(5, 0, 0)};
  combo.SetColors(three, 3);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "nothing was selected";
  combo.SetCurSel(1);
  combo.SetColors(three, 3);
  EXPECT_EQ(combo.GetCurSel(), 1);
  combo.SetCurSel(2);
  combo.SetColors(two, 2);
  EXPECT_EQ(combo.GetCount(), 2);
  EXPECT_EQ(combo.GetItemData(1), RGB(5, 0, 0));
  EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "index 2 is refused by a list of two";
}
