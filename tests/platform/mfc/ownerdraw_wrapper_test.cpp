/*
 * Tests the class library's wrappers for owner-drawn controls, combo box data exchange, the colour
 * dialog, image lists and device contexts. Owner-drawn controls sit in CHolder, the parent window.
 * Measure, compare and draw requests reach each control's own object unless the parent's
 * OnDrawItem takes that control's id. Painting is checked through the GDI calls recorded by
 * win32::LastPaintOf. The image-list and GDI tests count live handles before and after a scope, so
 * they show that destroying a wrapper releases what it made.
 */
#include <gtest/gtest.h>
#include <mfc/afxwin.h>

#include <cstddef>
#include <vector>

#include "test_resource.h"

namespace {

// A list of swatches whose rows fill its height, as a colour list does.
class CSwatchList : public CListBox {
 public:
  int compared = 0;

  // The row height is a quarter of the client height. The first test's list is created 100 high
  // and expects rows of 25.
  void MeasureItem(MEASUREITEMSTRUCT* measure) override {
    RECT client;
    GetClientRect(&client);
    measure->itemHeight = static_cast<UINT>(client.bottom / 4);
  }
  // Returning 0 makes every pair equal. The count shows that the sorted list compares once, when
  // the second item arrives.
  int CompareItem(COMPAREITEMSTRUCT*) override {
    ++compared;
    return 0;
  }
  void DrawItem(DRAWITEMSTRUCT* draw) override {
    CDC* dc = CDC::FromHandle(draw->hDC);
    // itemData holds the colour that was passed to AddString in place of a string pointer.
    dc->FillSolidRect(&draw->rcItem, static_cast<COLORREF>(draw->itemData));
  }
};

class CFace : public CButton {
 public:
  std::vector<UINT> actions;
  // Records the requested action instead of drawing, so a test can see whether and how the button
  // was asked to draw.
  void DrawItem(DRAWITEMSTRUCT* draw) override { actions.push_back(draw->itemAction); }
};

// Draws its preview button itself and leaves the other controls theirs.
class CHolder : public CWnd {
 public:
  int previewDrawn = 0;

 protected:
  // Id 72 is the preview button of the second test. It is handled here and not passed on, so that
  // control's DrawItem never runs. Any other id goes to the base handler, which hands the drawing
  // back to the control.
  void OnDrawItem(int id, DRAWITEMSTRUCT* draw) {
    if (id == 72)
      ++previewDrawn;
    else
      CWnd::OnDrawItem(id, draw);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHolder, CWnd)
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

class OwnerDrawWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 300x300 top-level window serves as the parent for every control the tests create.
    ASSERT_TRUE(holder_.CreateEx(0, "Static", "", WS_VISIBLE, RECT{0, 0, 300, 300}, nullptr, 0));
  }
  // Invalidate followed by UpdateWindow paints at once, so the draw results exist when the call
  // returns.
  static void Repaint(CWnd& wnd) {
    wnd.Invalidate();
    wnd.UpdateWindow();
  }
  CHolder holder_;
};

}  // namespace

TEST_F(OwnerDrawWrapperTest, TheParentReflectsMeasureCompareAndDrawToTheListBox) {
  CSwatchList list;
  ASSERT_TRUE(list.Create("ListBox", "", WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_SORT, RECT{0, 0, 60, 100}, &holder_, 40));
  EXPECT_EQ(list.GetItemHeight(0), 25) << "measured by the list box's own object";
  // The list box is owner-drawn and has no LBS_HASSTRINGS, so the pointer value itself is stored
  // as item data. Casting an RGB value through UINT_PTR therefore stores the colour.
  list.AddString(reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(RGB(255, 0, 0))));
  list.AddString(reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(RGB(0, 0, 255))));
  EXPECT_EQ(list.compared, 1);
  EXPECT_EQ(list.GetItemData(1), RGB(0, 0, 255)) << "equal items keep the order they came in";

  Repaint(list);
  win32::PaintRecord paint = win32::LastPaintOf(list.m_hWnd);
  // One call is recorded per row. Call 1 fills the second row: x 0 to 60 and y 25 to 50, because
  // rows are 25 high.
  ASSERT_EQ(paint.calls.size(), 2u);
  EXPECT_EQ(paint.calls[1].op, "FillRect");
  EXPECT_EQ(paint.calls[1].args, (std::vector<long>{0, 25, 60, 50}));
  EXPECT_EQ(paint.calls[1].objectInfo.color, RGB(0, 0, 255));
}

TEST_F(OwnerDrawWrapperTest, AParentThatDrawsOneControlLeavesTheOthersToThemselves) {
  CFace preview;
  CFace other;
  ASSERT_TRUE(preview.Create("Button", "", WS_VISIBLE | BS_OWNERDRAW, RECT{0, 0, 50, 30}, &holder_, 72));
  ASSERT_TRUE(other.Create("Button", "", WS_VISIBLE | BS_OWNERDRAW, RECT{0, 40, 50, 70}, &holder_, 73));
  Repaint(preview);
  Repaint(other);
  EXPECT_EQ(holder_.previewDrawn, 1);
  EXPECT_TRUE(preview.actions.empty());
  EXPECT_EQ(other.actions, std::vector<UINT>{ODA_DRAWENTIRE});
}

TEST_F(OwnerDrawWrapperTest, ComboBoxTextExchangeSelectsByPrefixOrShowsTheText) {
  CComboBox list;
  CComboBox editable;
  ASSERT_TRUE(list.Create("ComboBox", "", WS_VISIBLE | CBS_DROPDOWNLIST, RECT{0, 0, 80, 100}, &holder_, 50));
  ASSERT_TRUE(editable.Create("ComboBox", "", WS_VISIBLE | CBS_DROPDOWN, RECT{0, 0, 80, 100}, &holder_, 51));
  for (CComboBox* box : {&list, &editable}) {
    box->AddString("Current Colors");
    box->AddString("Dark");
  }
  CDataExchange load(&holder_, FALSE);
  CString chosen("dar");
  // "dar" selects "Dark" at index 1 in the drop-down list even though the case differs. "Pastel"
  // matches no item in the editable box, so nothing is selected there, but the text still shows
  // and saving reads it back.
  DDX_CBString(&load, 50, chosen);
  EXPECT_EQ(list.GetCurSel(), 1);
  CString typed("Pastel");
  DDX_CBString(&load, 51, typed);
  EXPECT_EQ(editable.GetCurSel(), -1);

  CDataExchange save(&holder_, TRUE);
  CString back;
  DDX_CBString(&save, 50, back);
  EXPECT_STREQ(back, "Dark");
  DDX_CBString(&save, 51, back);
  EXPECT_STREQ(back, "Pastel");
}

TEST(ColorDialogWrapper, StartsFromTheInitialColourAndGivesTheChosenOne) {
  win32::ScriptedDriver user;
  // Only one answer is scripted. The second dialog returns IDCANCEL and its colour reads 0.
  user.AnswerColorDialog({true, RGB(10, 20, 30)});
  win32::ScopedUiDriver installed(user);
  CColorDialog initial(RGB(1, 2, 3));
  ASSERT_EQ(initial.DoModal(), IDOK);
  EXPECT_EQ(initial.GetColor(), RGB(10, 20, 30));
  CColorDialog black;
  EXPECT_EQ(black.DoModal(), IDCANCEL);
  EXPECT_EQ(black.GetColor(), 0u);
  ASSERT_EQ(user.ColorDialogs().size(), 2u);
  EXPECT_EQ(user.ColorDialogs()[0].flags, CC_RGBINIT);
  // CC_RGBINIT is set only for a nonzero initial colour. RGB(1, 2, 3) sets it, and the default
  // black leaves the flags at 0.
  EXPECT_EQ(user.ColorDialogs()[1].flags, 0u) << "black is no initial colour";
  EXPECT_EQ(user.ColorDialogs()[0].owner, nullptr);
}

TEST(ImageListWrapper, DrawsImagesOfABitmapResourceAndIsReleasedWithItsObject) {
  std::size_t listsBefore = win32::LiveImageListCount();
  HWND window = CreateWindowExA(0, "Static", "", WS_VISIBLE, 0, 0, 100, 40, nullptr, nullptr, nullptr, nullptr);
  {
    CImageList images;
    // No bitmap exists under IDB_STRIP + 1, so Create fails. With images 20 wide the strip holds
    // two images, so index 2 in the Draw below is past its end.
    EXPECT_FALSE(images.Create(IDB_STRIP + 1, 20, 0, RGB(255, 0, 255))) << "no such bitmap";
    ASSERT_TRUE(images.Create(IDB_STRIP, 20, 0, RGB(255, 0, 255)));
    EXPECT_EQ(win32::LiveImageListCount(), listsBefore + 1);
    CClientDC dc(CWnd::FromHandle(window));
    EXPECT_TRUE(images.Draw(&dc, 1, POINT{73, 5}, ILD_TRANSPARENT));
    EXPECT_FALSE(images.Draw(&dc, 2, POINT{73, 5}, ILD_TRANSPARENT)) << "the strip holds two images";
  }
  EXPECT_EQ(win32::LiveImageListCount(), listsBefore);
  win32::PaintRecord paint = win32::LastPaintOf(window);
  ASSERT_EQ(paint.calls.size(), 1u);
  EXPECT_EQ(paint.calls[0].op, "ImageList_Draw");
  // The recorded arguments are: image index, x, y, style, mask colour, bitmap resource and image
  // width.
  EXPECT_EQ(paint.calls[0].args,
            (std::vector<long>{1, 73, 5, static_cast<long>(ILD_TRANSPARENT), static_cast<long>(RGB(255, 0, 255)), IDB_STRIP, 20}));
  DestroyWindow(window);
}

TEST(DcWrapper, MakesFontsFromTheCurrentOneAndPutsStockObjectsBack) {
  HWND window = CreateWindowExA(0, "Static", "", WS_VISIBLE, 0, 0, 100, 40, nullptr, nullptr, nullptr, nullptr);
  std::size_t objectsBefore = win32::LiveGdiObjectCount();
  {
    CClientDC dc(CWnd::FromHandle(window));
    LOGFONTA description{};
    ASSERT_GT(dc.GetCurrentFont()->GetLogFont(&description), 0);
    // Escapement is in tenths of a degree, so -900 turns the text by 90 degrees.
    description.lfEscapement = -900;
    CFont downward;
    downward.CreateFontIndirect(&description);
    CFont* previousFont = dc.SelectObject(&downward);
    CGdiObject* previousBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    dc.Rectangle(1, 2, 3, 4);
    // Selecting the previous font and brush back before the DC is destroyed is what sets
    // selectionsRestored. Because `downward` is no longer selected, it can free its font, and the
    // object count returns to where it started.
    dc.SelectObject(previousFont);
    dc.SelectObject(previousBrush);
  }
  win32::PaintRecord paint = win32::LastPaintOf(window);
  EXPECT_TRUE(paint.selectionsRestored);
  const win32::GdiCall& rectangle = paint.calls[2];
  EXPECT_EQ(rectangle.op, "Rectangle");
  EXPECT_EQ(rectangle.fontInfo.font.lfEscapement, -900);
  EXPECT_TRUE(rectangle.brushInfo.hollow);
  EXPECT_EQ(win32::LiveGdiObjectCount(), objectsBefore);
  DestroyWindow(window);
}
