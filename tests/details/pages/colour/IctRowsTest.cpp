// Rows of the interconnectivity-table objects: the colour pair of "ICT" +
// kind, with and without a Text column.
#include <win32/sysmetrics.h>

#include <string>
#include <utility>

#include "MappingGridFixture.h"

namespace {

using colour_test::IctObject;

using IctRowsTest = colour_test::MappingGridTest;

// Returns the colour and text colour the store holds for an ICT kind. EXPECT_TRUE marks the test
// failed without stopping it when the store reports no entry, so the caller still gets a pair to
// compare.
std::pair<COLORREF, COLORREF> Pair(Kvn::iAppConfiguration& store, const std::string& kind) {
  COLORREF color = 0;
  COLORREF text = 0;
  EXPECT_TRUE(store.GetIctObjectAttributes(kind, color, text));
  return {color, text};
}

// There is no Prepare call, so the row shows the registered defaults: colour RGB(0xa6, 0xca, 0xf0)
// and text colour 0. Both appear as decimal strings because colour cells hold a COLORREF as an
// int. Columns 4 to 7 are read-only on an ICT row.
TEST_F(IctRowsTest, ARowShowsTheRegisteredPairAndStoresTheUsersColours) {
  kvsettings::CMappingRow& row = AddIct("Group", "GROUP");
  EXPECT_EQ(Cell(1, 1), "Group");
  EXPECT_EQ(Cell(1, 2), Decimal(RGB(0xa6, 0xca, 0xf0)));
  EXPECT_EQ(Cell(1, 3), "0");
  for (ROWCOL col : {2, 3}) EXPECT_EQ(Style(1, col).GetControl(), kvsettings::kColorCellControl);
  for (ROWCOL col = 4; col <= 7; ++col) EXPECT_TRUE(Style(1, col).GetReadOnly()) << col;

  // Storing the single row and storing every row through the grid both reach the same "GROUP"
  // entry. Only the text colour set between the two stores changes.
  row.Store();
  EXPECT_EQ(Pair(installation_.Store(), "GROUP"), std::make_pair(RGB(0xa6, 0xca, 0xf0), RGB(0, 0, 0)));
  row.SetTextColor(static_cast<int>(RGB(1, 2, 3)));
  Grid().StoreRows();
  EXPECT_EQ(Pair(installation_.Store(), "GROUP").second, RGB(1, 2, 3));
}

TEST_F(IctRowsTest, RowsWithoutATextColumnShowItBlankAndKeepTheStoredTextColour) {
  // "0x123456" is read with red first, so it comes back as RGB(0x12, 0x34, 0x56). Only INVALIDCELL
  // is prepared, yet both rows show a blank, read-only, button-face Text cell. StoreRows leaves
  // the stored text colour as it was.
  Prepare(IctObject("ICTINVALIDCELL", {{"COLOR", "0xb0b0b0"}, {"TEXTCOLOR", "0x123456"}}));
  AddIct("Highlight", "HIGHLIGHT_LAYER");
  AddIct("Invalid Cell", "INVALIDCELL");
  for (ROWCOL row : {1, 2}) {
    EXPECT_TRUE(Style(row, 3).GetReadOnly()) << row;
    EXPECT_EQ(Cell(row, 3), "") << row;
    EXPECT_EQ(Style(row, 3).GetInterior(), GetSysColor(COLOR_BTNFACE)) << row;
  }
  Grid().StoreRows();
  EXPECT_EQ(Pair(installation_.Store(), "INVALIDCELL").second, RGB(0x12, 0x34, 0x56));
}

TEST_F(IctRowsTest, LockedColoursGiveReadOnlyCellsInTheirColour) {
  // Only TEXTCOLOR is in the locked set. The Colour cell stays editable, while the Text cell
  // becomes read-only, has no value, and is painted in the locked colour ("0x0000ff" gives RGB(0,
  // 0, 255)).
  Prepare(IctObject("ICTNET", {{"COLOR", "0x00ff00"}, {"TEXTCOLOR", "0x0000ff"}}, {"TEXTCOLOR"}));
  AddIct("Net", "NET");
  EXPECT_FALSE(Style(1, 2).GetReadOnly());
  CGXStyle text = Style(1, 3);
  EXPECT_TRUE(text.GetReadOnly());
  EXPECT_EQ(text.GetInterior(), RGB(0, 0, 255));
  EXPECT_EQ(std::string(text.GetValue()), "");
}

}  // namespace
