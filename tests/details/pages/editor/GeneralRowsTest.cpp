// The row classes the Advanced page does not create, and what every row
// promises its page, reached directly on a grid without a window.
#include <gtest/gtest.h>
#include <kvn/ConfigValues.h>

#include <memory>
#include <string>
#include <utility>

#include "pages/editor/GeneralCheckBox.h"
#include "pages/editor/GeneralCorvantaKeyBindingsCheckBox.h"
#include "pages/editor/GeneralGrid.h"
#include "pages/editor/GeneralLabel.h"
#include "pages/editor/GeneralRowCheckBox.h"
#include "pages/editor/GeneralRowEdit.h"
#include "pages/editor/GeneralRowRadio.h"
#include "ScopedThreadLocale.h"
#include "SettingsInstallation.h"

namespace {

// The grid is windowless, with 10 rows and 2 columns, over an installation holding ROUTE 2 and a
// locked SNAPTOPIN 1.
class GeneralRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation_.WriteInstallation(kvtest::Key("Korvane/SETTINGS", kvtest::Value("ROUTE", "2") +
                                                                           kvtest::Value("SNAPTOPIN", "1", true)));
    grid_.SetConfiguration(&installation_.Store());
    grid_.SetRowCount(10);
    grid_.SetColCount(2);
  }

  template <class Row>
  Row& Add(std::unique_ptr<Row> row, const std::string& key) {
    Row& added = *row;
    row->SetKey(key);
    grid_.AddRow(std::move(row));
    return added;
  }

  std::string Cell(ROWCOL row, ROWCOL col) const { return static_cast<LPCSTR>(grid_.GetValueRowCol(row, col)); }

  ScopedThreadLocale english_{kEnglish};
  kvtest::SettingsInstallation installation_;
  kvsettings::CGeneralGrid grid_;
};

// The label goes read-only in column 1. The value goes in column 2 as a masked edit with a
// seven-digit mask and value type 1. SetText followed by GetValue returns "1" and also writes it
// to ROUTE.
TEST_F(GeneralRowsTest, AnIntegerRowShowsDigitsAndStoresTheCellsText) {
  auto& row = Add(std::make_unique<kvsettings::CGeneralRowEdit>(&grid_, "Route"), "ROUTE");
  CGXStyle value = grid_.LookupStyleRowCol(1, 2);
  EXPECT_EQ(Cell(1, 1), "Route");
  EXPECT_TRUE(grid_.LookupStyleRowCol(1, 1).GetReadOnly());
  EXPECT_EQ(Cell(1, 2), "2");
  EXPECT_EQ(value.GetControl(), GX_IDS_CTRL_MASKEDIT);
  EXPECT_EQ(std::string(value.GetUserAttribute(GX_IDS_UA_INPUTMASK)), "#######");
  EXPECT_EQ(value.GetValueType(), 1);
  EXPECT_TRUE(row.Validate());

  row.SetText("1");
  std::string shown;
  row.GetValue(shown);
  EXPECT_EQ(shown, "1");
  EXPECT_EQ(installation_.Value("ROUTE"), "1");
}

// The locked setting still gets its masked edit control and shows its value, but the cell is
// read-only.
TEST_F(GeneralRowsTest, ALockedIntegerRowGetsItsControlAndIsReadOnly) {
  Add(std::make_unique<kvsettings::CGeneralRowEdit>(&grid_, "Snap"), "SNAPTOPIN");
  CGXStyle value = grid_.LookupStyleRowCol(1, 2);
  EXPECT_TRUE(value.GetReadOnly());
  EXPECT_EQ(value.GetControl(), GX_IDS_CTRL_MASKEDIT);
  EXPECT_EQ(Cell(1, 2), "1");
}

// A radio row with three choices spans its label row plus the two rows below it. The label added
// next therefore lands in grid row 4, and cell (3,1) is covered from row 2. GetValue gives the
// selection "2" while the store stays unchanged.
TEST_F(GeneralRowsTest, RadioButtonsTakeTheTwoRowsBelowTheirLabel) {
  auto radio = std::make_unique<kvsettings::CGeneralRowRadio>(&grid_, "Route Mode");
  for (const char* choice : {"Straight", "Orthogonal", "Avoidance"}) radio->SetText(choice);
  radio->SetSelection(2);
  auto& row = Add(std::move(radio), "ROUTE");
  Add(std::make_unique<kvsettings::CGeneralLabel>(&grid_, "After"), "");
  EXPECT_EQ(Cell(4, 1), "After") << "the radio row took three grid rows";
  CGXRange covering;
  EXPECT_TRUE(grid_.GetCoveredCellsRowCol(3, 1, covering));
  EXPECT_EQ(covering.top, 2u);
  EXPECT_EQ(std::string(grid_.LookupStyleRowCol(2, 1).GetChoiceList()), "Straight\nOrthogonal\nAvoidance");
  std::string value;
  row.GetValue(value);
  EXPECT_EQ(value, "2");
  EXPECT_EQ(installation_.Value("ROUTE"), "2") << "radio rows store nothing";
}

// Both columns of a label row are disabled. SetText and GetValue leave the caller's string
// untouched, and ROUTE is not written even though the row has a key.
TEST_F(GeneralRowsTest, ALabelRowHasNoValueToReachOrStore) {
  auto& row = Add(std::make_unique<kvsettings::CGeneralLabel>(&grid_, "Heading"), "ROUTE");
  EXPECT_FALSE(grid_.LookupStyleRowCol(1, 2).GetEnabled());
  EXPECT_FALSE(grid_.LookupStyleRowCol(1, 1).GetEnabled());
  std::string value = "kept";
  row.SetText("9");
  row.GetValue(value);
  EXPECT_EQ(value, "kept");
  EXPECT_EQ(installation_.Value("ROUTE"), "2");
}

// Choices reports "0" for qrbindings.vbs and "1" for corv_zwo.vbs. Script returns the last text
// set, and SetReadOnly marks the value cell read-only.
TEST_F(GeneralRowsTest, TheKeyBindingRowOffersTheChoiceOfTheScriptInUse) {
  auto bindings = std::make_unique<kvsettings::CGeneralCorvantaKeyBindingsCheckBox>(&grid_, "Keys");
  bindings->SetText("qrbindings.vbs");
  EXPECT_EQ(bindings->Choices(), "0");
  bindings->SetText("corv_zwo.vbs");
  EXPECT_EQ(bindings->Choices(), "1");
  bindings->SetSelection("1");
  bindings->SetReadOnly(true);
  auto& row = Add(std::move(bindings), "KEYBINDINGS");
  EXPECT_TRUE(grid_.LookupStyleRowCol(1, 2).GetReadOnly());
  EXPECT_EQ(row.Script(), "corv_zwo.vbs");
  std::string value = "kept";
  row.GetValue(value);
  EXPECT_EQ(value, "kept");
}

// The keyless check box leaves its cell empty. The value "1" comes from the ROUTE check box row,
// yet ROUTE stays "2" in the store.
TEST_F(GeneralRowsTest, RowsWithoutAKeyAndChoiceRowsStoreNothing) {
  auto& box = Add(std::make_unique<kvsettings::CGeneralCheckBox>(&grid_, "Box"), "");
  auto choice = std::make_unique<kvsettings::CGeneralRowCheckBox>(&grid_, "Choice");
  choice->SetText("1");
  choice->SetSelection("1");
  auto& list = Add(std::move(choice), "ROUTE");
  EXPECT_EQ(Cell(1, 2), "") << "nothing read without a key";
  std::string value;
  box.GetValue(value);
  list.GetValue(value);
  EXPECT_EQ(value, "1");
  EXPECT_EQ(installation_.Value("ROUTE"), "2");
}

}  // namespace
