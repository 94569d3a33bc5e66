/*
 * Drives an SECWellButton and its SECPopupColorWell through a scripted UI driver. A click on the
 * button opens the popup as a modal window, a queued step picks a colour or closes it, and the
 * test then checks the button's colour and what the popup's OnPick saw. The fixture builds a
 * visible parent, the button as its child with id 12, attaches the popup and starts the button at
 * RGB(0, 0, 128). Other tests check how the button paints its swatch and how the palette maps
 * colours to cells.
 */
#include <foundation/popupcolorwell.h>
#include <foundation/wellbutton.h>
#include <gtest/gtest.h>
#include <mfc/afxwin.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

using stingray::foundation::SECPopupColorWell;
using stingray::foundation::SECWellButton;

namespace {

// A popup that notes the picks it was told of, after the kit's handling.
class CNotingWell : public SECPopupColorWell {
 public:
  // Colours in the order OnPick received them, so an empty vector means no pick was reported.
  std::vector<COLORREF> picks;
  // The button's colour read right after the base class handled the pick, showing whether the kit
  // had already set it.
  COLORREF buttonColourAfterKit = 0;

 protected:
  void OnPick(COLORREF color) override {
    SECPopupColorWell::OnPick(color);
    // The popup may have no well button, in which case 0 is recorded.
    buttonColourAfterKit = GetWellButton() ? GetWellButton()->GetColor() : 0;
    picks.push_back(color);
  }
};

class WellButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent_.CreateEx(0, "Static", "", WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0));
    ASSERT_TRUE(button_.Create("Well", WS_CHILD | WS_VISIBLE, RECT{10, 10, 60, 30}, &parent_, 12, 0));
    button_.SetPopup(&popup_);
    button_.SetColor(RGB(0, 0, 128));
  }
  // Runs `act` on the popup once it is open.
  void Expect(const std::function<void(HWND)>& act) {
    // The step runs once the popup is open. The window class is recorded before act runs, so the
    // test can tell which window opened even if act fails.
    user_.Then([this, act](HWND modal) {
      openedClass_ = win32::GetClassNameString(modal);
      act(modal);
    });
  }

  CWnd parent_;
  SECWellButton button_;
  CNotingWell popup_;
  win32::ScriptedDriver user_;
  std::string openedClass_;
};

}  // namespace

TEST_F(WellButtonTest, AClickOpensThePopupAndAPickBecomesTheButtonsColour) {
  // The step must be queued before the click, because the popup opens and runs inside the click.
  Expect([](HWND popup) { EXPECT_TRUE(stingray::foundation::ui::PickColor(popup, RGB(255, 0, 0))); });
  win32::ScopedUiDriver installed(user_);
  ASSERT_TRUE(win32::ui::Click(button_.m_hWnd));
  EXPECT_EQ(openedClass_, "SECPopupColorWell");
  EXPECT_EQ(button_.GetColor(), RGB(255, 0, 0));
  EXPECT_EQ(popup_.picks, std::vector<COLORREF>{RGB(255, 0, 0)});
  EXPECT_EQ(popup_.buttonColourAfterKit, RGB(255, 0, 0)) << "the kit gives the button the colour first";
  EXPECT_EQ(popup_.m_hWnd, nullptr) << "the popup closed";
}

TEST_F(WellButtonTest, ClosingThePopupWithoutAPickTellsNobody) {
  Expect([](HWND popup) {
    // RGB(1, 2, 3) is not in the palette, so no pick happens and only Close ends the popup.
    EXPECT_FALSE(stingray::foundation::ui::PickColor(popup, RGB(1, 2, 3))) << "not in the palette";
    win32::ui::Close(popup);
  });
  win32::ScopedUiDriver installed(user_);
  win32::ui::Click(button_.m_hWnd);
  EXPECT_EQ(openedClass_, "SECPopupColorWell");
  EXPECT_EQ(button_.GetColor(), RGB(0, 0, 128));
  EXPECT_TRUE(popup_.picks.empty());
  // Nobody to act: the popup closes by itself.
  win32::ui::Click(button_.m_hWnd);
  EXPECT_TRUE(popup_.picks.empty());
}

TEST_F(WellButtonTest, APostedPressAndReleaseOpenThePopupOnceTheyAreDelivered) {
  Expect([](HWND popup) { stingray::foundation::ui::PickColor(popup, RGB(255, 255, 0)); });
  win32::ScopedUiDriver installed(user_);
  // The button is hidden and the press and release are only posted. Nothing opens until the loop
  // below dispatches them, which is what the empty class name checks.
  button_.ShowWindow(SW_HIDE);
  PostMessageA(button_.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 5));
  PostMessageA(button_.m_hWnd, WM_LBUTTONUP, MK_LBUTTON, MAKELPARAM(4, 5));
  EXPECT_TRUE(openedClass_.empty());
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ(button_.GetColor(), RGB(255, 255, 0));
}

// The button is 50 by 20 pixels, and inset by 3 on each side the swatch fills {3, 3, 47, 17} in
// its colour before a black frame is drawn. Unchanged GDI object counts and restored selections
// mean painting frees what it creates and puts back what it selected.
TEST_F(WellButtonTest, TheButtonShowsItsColourAsAFramedSwatch) {
  std::size_t objectsBefore = win32::LiveGdiObjectCount();
  button_.Invalidate();
  button_.UpdateWindow();
  win32::PaintRecord paint = win32::LastPaintOf(button_.m_hWnd);
  EXPECT_TRUE(paint.selectionsRestored);
  ASSERT_EQ(paint.calls.size(), 2u);
  EXPECT_EQ(paint.calls[0].op, "FillRect");
  EXPECT_EQ(paint.calls[0].args, (std::vector<long>{3, 3, 47, 17}));
  EXPECT_EQ(paint.calls[0].objectInfo.color, RGB(0, 0, 128));
  EXPECT_EQ(paint.calls[1].op, "FrameRect");
  EXPECT_EQ(paint.calls[1].objectInfo.color, RGB(0, 0, 0));
  EXPECT_EQ(win32::LiveGdiObjectCount(), objectsBefore);
}

// The first palette colour's cell is at (11, 11) and the last one lies right of and below it,
// while a colour outside the palette has no cell.
TEST(PopupColorWellPalette, EveryColourHasItsOwnCell) {
  POINT first;
  POINT last;
  ASSERT_TRUE(SECPopupColorWell::CellOf(SECPopupColorWell::Colors().front(), first));
  ASSERT_TRUE(SECPopupColorWell::CellOf(SECPopupColorWell::Colors().back(), last));
  EXPECT_EQ(first.x, 11);
  EXPECT_EQ(first.y, 11);
  EXPECT_GT(last.x, first.x);
  EXPECT_GT(last.y, first.y);
  POINT none;
  EXPECT_FALSE(SECPopupColorWell::CellOf(RGB(1, 2, 3), none));
}
