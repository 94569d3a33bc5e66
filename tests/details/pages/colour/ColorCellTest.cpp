// The colour cell: swatches painted from the cell's value, and a colour
// picked in the popup that a click on the cell opens, through the UI driver.
#include <foundation/popupcolorwell.h>
#include <objectivegrid/GridUser.h>
#include <win32/uidriver.h>

#include <optional>
#include <vector>

#include "MappingGridFixture.h"
#include "pages/colour/ColorButton.h"
#include "pages/colour/ColorChangeObserver.h"

namespace {

using stingray::foundation::SECPopupColorWell;

struct NotedPicks : kvsettings::IColorChangeObserver {
  void OnColorChange(int row, int col, COLORREF color) override { picks.push_back({row, col, color}); }
  struct Pick {
    int row, col;
    COLORREF color;
    bool operator==(const Pick&) const = default;
  };
  std::vector<Pick> picks;
};

class ColorCellTest : public colour_test::MappingGridTest {
 protected:
  void SetUp() override {
    MappingGridTest::SetUp();
    AddObject("Line", "LINE", kUsed, kUsed, kNone, kUsed);
    AddIct("Group", "GROUP");
  }

  kvsettings::ColorButton& Button() {
    return *dynamic_cast<kvsettings::ColorButton*>(Grid().GetRegisteredControl(kvsettings::kColorCellControl));
  }

  // The posted clicks, and what follows them, as the modal loop delivers them.
  static void DeliverPosted() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }

  // The fill a paint of the grid gave the cell.
  std::optional<COLORREF> SwatchOf(ROWCOL row, ROWCOL col) {
    Grid().Invalidate();
    Grid().UpdateWindow();
    RECT cell = Button().GetCellRect(row, col);
    for (const win32::GdiCall& call : win32::LastPaintOf(Grid().m_hWnd).calls) {
      if (call.op == "FillRect" && call.args == std::vector<long>{cell.left, cell.top, cell.right, cell.bottom}) {
        return call.objectInfo.color;
      }
    }
    return std::nullopt;
  }

  win32::ScriptedDriver user_;
};

TEST_F(ColorCellTest, ACellPaintsTheColourrefItsValueNames) {
  struct Case {
    const char* value;
    COLORREF painted;
  } cases[] = {{"255", RGB(255, 0, 0)}, {"0xff0000", RGB(0, 0, 255)}, {"16711680", RGB(0, 0, 255)},
               {"", RGB(0, 0, 0)},      {"blue", RGB(0, 0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Grid().SetValueRange(CGXRange(1, 2), c.value);
    EXPECT_EQ(SwatchOf(1, 2), c.painted);
  }
  EXPECT_FALSE(Button().IsWindowVisible());
}

// opened starts at 1 so a popup that never runs cannot pass the black check by chance.
TEST_F(ColorCellTest, APickInThePopupReachesTheRowThroughTheNotifier) {
  COLORREF opened = 1;
  user_.Then([&](HWND popup) {
    auto* well = dynamic_cast<SECPopupColorWell*>(CWnd::FromHandlePermanent(popup));
    ASSERT_NE(well, nullptr);
    opened = well->GetWellButton()->GetColor();
    EXPECT_TRUE(stingray::foundation::ui::PickColor(popup, RGB(255, 0, 0)));
  });
  win32::ScopedUiDriver installed(user_);
  // Cell (2, 3) is in the Group row, whose column 3 holds the text colour, as the GetTextColor and
  // GROUP checks below show.
  ASSERT_TRUE(objectivegrid::ui::ClickCell(Grid().m_hWnd, 2, 3));
  EXPECT_TRUE(Button().IsWindowVisible()) << "the button lies over the active cell";
  // The click only posts the popup. The scripted step runs when the posted messages are dispatched
  // here.
  DeliverPosted();
  EXPECT_TRUE(user_.Finished());
  EXPECT_EQ(opened, RGB(0, 0, 0)) << "the popup opens on the cell's colour";
  // The pick is written to the row object and to the cell. The cell holds the COLORREF as a
  // decimal, so red becomes 255.
  EXPECT_EQ(Grid().GetRowByIndex(2)->GetTextColor(), static_cast<int>(RGB(255, 0, 0)));
  EXPECT_EQ(Cell(2, 3), Decimal(RGB(255, 0, 0)));

  // StoreRows moves the row values into the installation's store, where the GROUP attributes are
  // read back.
  Grid().StoreRows();
  COLORREF color = 0;
  COLORREF text = 0;
  ASSERT_TRUE(installation_.Store().GetIctObjectAttributes("GROUP", color, text));
  EXPECT_EQ(text, RGB(255, 0, 0));
}

// Closing the popup without a pick leaves row 1 at magenta, the colour it had before the click.
TEST_F(ColorCellTest, APopupClosedWithoutAPickTellsNobody) {
  user_.Then([](HWND popup) { EXPECT_TRUE(win32::ui::Close(popup)); });
  win32::ScopedUiDriver installed(user_);
  ASSERT_TRUE(objectivegrid::ui::ClickCell(Grid().m_hWnd, 1, 2));
  DeliverPosted();
  EXPECT_TRUE(user_.Finished());
  EXPECT_EQ(Grid().GetRowByIndex(1)->GetColor(), static_cast<int>(RGB(255, 0, 255)));
}

// Store with no active cell returns true and calls nobody. Once a click has activated cell (1, 2),
// StoreIfActive reports that cell and the colour set on the button, once.
TEST_F(ColorCellTest, StoreTellsTheListenerOnlyWhileTheCellIsActive) {
  NotedPicks noted;
  Button().SetColorChangeObserver(&noted);
  EXPECT_TRUE(Button().Store());
  EXPECT_TRUE(noted.picks.empty());

  // With no scripted step, the popup the click opens is closed, so only activation of the cell
  // remains.
  win32::ScopedUiDriver installed(user_);  // no step: the popup is closed
  ASSERT_TRUE(objectivegrid::ui::ClickCell(Grid().m_hWnd, 1, 2));
  DeliverPosted();
  Button().SetColor(RGB(0, 128, 0));
  Button().StoreIfActive();
  EXPECT_EQ(noted.picks, (std::vector<NotedPicks::Pick>{{1, 2, RGB(0, 128, 0)}}));

  Button().SetColorChangeObserver(nullptr);
  EXPECT_TRUE(Button().Store()) << "no listener: only the focus goes";
}

// While the button covers the active cell, no FillRect matches the cell and SwatchOf returns
// nothing. Printing, or moving to another cell, brings back the painted swatch.
TEST_F(ColorCellTest, OnlyTheActiveCurrentCellShowsTheButtonAndNotWhilePrinting) {
  win32::ScopedUiDriver installed(user_);
  ASSERT_TRUE(objectivegrid::ui::ClickCell(Grid().m_hWnd, 1, 2));
  DeliverPosted();
  EXPECT_EQ(SwatchOf(1, 2), std::nullopt) << "the button shows instead of a swatch";
  EXPECT_TRUE(Button().IsWindowVisible());

  Grid().SetPrinting(TRUE);
  EXPECT_EQ(SwatchOf(1, 2), RGB(255, 0, 255));
  Grid().SetPrinting(FALSE);

  ASSERT_TRUE(objectivegrid::ui::ClickCell(Grid().m_hWnd, 1, 1));
  EXPECT_FALSE(Button().IsActive());
  EXPECT_EQ(SwatchOf(1, 2), RGB(255, 0, 255));
  EXPECT_FALSE(Button().IsWindowVisible());
}

}  // namespace
