/*
 * Tests for the New Sheets page, where the sheet size, orientation and border options of new
 * sheets are chosen. The size list holds ten standard sizes and ends with "Custom". When a project
 * is opened through the context, the sizes named by the project's border symbols are added before
 * "Custom". Width and height are shown in the user's unit and stored as the two values of
 * Z_SIZE_HR in storage units, where one inch is 2540000. The fixture shares one installation and
 * border store across the steps of a test. Some tests build their own installation for each case.
 */
#include <kvproject/BorderSymbolsStore.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

// The ten standard sizes, in list order. SHEETSIZE "0" selects "A", which is 11 x 8.5 in.
const Texts kStandardItems = {"A", "B", "C", "D", "E", "A4", "A3", "A2", "A1", "A0"};

// Appends the project's items and "Custom" after the standard sizes, giving the full list a test
// expects.
Texts ItemsWith(Texts more) {
  Texts items = kStandardItems;
  items.insert(items.end(), more.begin(), more.end());
  return items;
}

class NewSheetPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installation_.WriteEditorPages(Entry("New Sheets", "New Sheet") + Entry("Grid", "Grid"));
    // Three border keys. "22x17SHEET1" gives the same item as "22x17SHEET" once its "1" is
    // dropped. "A4" repeats a standard size, so neither adds a second entry.
    borders_.GetSheets() = {{"22x17SHEET", "border_b"}, {"22x17SHEET1", "border_b1"}, {"A4", "no size"}};
  }
  // Until this runs, the context has no border symbols, so the page lists only the standard sizes
  // and Custom.
  void OpenProject() { installation_.Context().borderSymbols = &borders_; }

  // Queues the page selection and then the given step on the fixture's driver.
  void Show(const std::function<void(HWND)>& step) {
    user_.Then([](HWND modal) { Select(modal, "Schematic Editor/New Sheets"); }).Then(step);
  }

  PageInstallation installation_;
  kvproject::BorderSymbolsStore borders_;
  win32::ScriptedDriver user_;
};

TEST_F(NewSheetPageTest, WithoutAProjectOnlyTheStandardSizesAndCustomAreListed) {
  installation_.Prepare({{"UNIT", "in"}, {"SHEETSIZE", "0"}});
  Texts items;
  Show([&](HWND modal) {
    items = ComboItems(modal, IDC_SHEET_SIZE);
    EXPECT_EQ(ComboSelection(modal, IDC_SHEET_SIZE), "A");
    EXPECT_EQ(Text(modal, IDC_SHEET_WIDTH), "11.000");
    EXPECT_EQ(Text(modal, IDC_SHEET_HEIGHT), "8.500");
    EXPECT_EQ(Text(modal, IDC_SHEET_WIDTH_UNIT), "in");
    Press(modal, kOk);
  });
  EXPECT_EQ(installation_.Run(user_), 1);
  EXPECT_EQ(items, ItemsWith({"Custom"}));
}

TEST_F(NewSheetPageTest, ABorderSizeIsOfferedOnceAndStoredInStorageUnits) {
  OpenProject();
  installation_.Prepare({{"UNIT", "in"}, {"SHEETSIZE", "0"}});
  Texts items;
  Show([&](HWND modal) {
    items = ComboItems(modal, IDC_SHEET_SIZE);
    EXPECT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_SHEET_SIZE), "22x17SHEET"));
    EXPECT_EQ(Text(modal, IDC_SHEET_WIDTH), "22.000");
    EXPECT_EQ(Text(modal, IDC_SHEET_HEIGHT), "17.000");
    Press(modal, kOk);
  });
  installation_.Run(user_);
  EXPECT_EQ(items, ItemsWith({"22x17SHEET", "Custom"}));
  EXPECT_EQ(installation_.Value("SHEETSIZE"), "10");
  // A 22 x 17 in border is stored as 22 × 2540000 = 55880000 and 17 × 2540000 = 43180000.
  EXPECT_EQ(installation_.Values("Z_SIZE_HR"), (Texts{"55880000", "43180000"}));

  // A second run on the same installation reads back the stored values and selects the border item
  // again.
  win32::ScriptedDriver again;
  std::string reopened;
  again.Then([](HWND modal) { Select(modal, "Schematic Editor/New Sheets"); }).Then([&](HWND modal) {
    reopened = ComboSelection(modal, IDC_SHEET_SIZE);
  });
  installation_.Run(again);
  EXPECT_EQ(reopened, "22x17SHEET");
}

// A border size is read from the item's own text: width before its first
// "x", height after it, and none when dropping the "1" of "SHEET1" took the
// key's only "x" with it.
TEST_F(NewSheetPageTest, ABorderSizeIsReadFromTheItemsText) {
  struct Case {
    std::string key;
    std::string item;
    std::string width;
    std::string height;
  };
  const Case cases[] = {
      {"30x20SHEET1", "30x20SHEET", "30.000", "20.000"},
      {"SHEETx12", "SHEETx12", "0.000", "12.000"},
      {"SHEET1x", "SHEET1", "0.000", "0.000"},
      {"A_BORDER_NAMED_AT_LENGTH_SHEET1x", "A_BORDER_NAMED_AT_LENGTH_SHEET1", "0.000", "0.000"},
  };
  OpenProject();
  installation_.Prepare({{"UNIT", "in"}, {"SHEETSIZE", "0"}});
  // The one installation and project are reused across cases. Only the border keys and a fresh
  // driver change between them.
  for (const Case& c : cases) {
    borders_.GetSheets() = {{c.key, "border"}};
    user_ = win32::ScriptedDriver();
    Texts items;
    std::string width;
    std::string height;
    Show([&](HWND modal) {
      items = ComboItems(modal, IDC_SHEET_SIZE);
      EXPECT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_SHEET_SIZE), c.item)) << c.key;
      width = Text(modal, IDC_SHEET_WIDTH);
      height = Text(modal, IDC_SHEET_HEIGHT);
      Press(modal, kCancel);
    });
    installation_.Run(user_);
    EXPECT_EQ(items, ItemsWith({c.item, "Custom"})) << c.key;
    EXPECT_EQ(width, c.width) << c.key;
    EXPECT_EQ(height, c.height) << c.key;
  }
}

TEST_F(NewSheetPageTest, ACustomSizeIsStoredFromTheUnitItWasTypedIn) {
  struct Case {
    const char* unit;
    const char* width;
    const char* height;
    Texts stored;
  };
  // 30 in is 76200000 units and 20 in is 50800000. 700 mm is 70000000 units and 500.5 mm is
  // 50050000, at 100000 units per millimetre.
  const Case cases[] = {{"in", "30", "20", {"76200000", "50800000"}}, {"mm", "700", "500.5", {"70000000", "50050000"}}};
  for (const Case& c : cases) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("New Sheets", "New Sheet"));
    installation.Prepare({{"UNIT", c.unit}, {"SHEETSIZE", "0"}});
    win32::ScriptedDriver user;
    std::string orientation;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/New Sheets"); }).Then([&](HWND modal) {
      EXPECT_TRUE(win32::ui::ChooseComboItem(Control(modal, IDC_SHEET_SIZE), "Custom"));
      win32::ui::Type(Control(modal, IDC_SHEET_WIDTH), c.width);
      win32::ui::Type(Control(modal, IDC_SHEET_HEIGHT), c.height);
      EXPECT_EQ(ComboSelection(modal, IDC_SHEET_SIZE), "Custom") << c.unit;
      Press(modal, kOk);
    });
    installation.Run(user);
    EXPECT_EQ(installation.Values("Z_SIZE_HR"), c.stored) << c.unit;
    EXPECT_EQ(installation.Value("SHEETSIZE"), "10") << c.unit;
    // Width is above height in both cases, so ORIENTATION stays at 0.
    EXPECT_EQ(installation.Value("ORIENTATION"), "0") << c.unit;
  }
}

TEST_F(NewSheetPageTest, TypingAStandardSizeSelectsItAndAHeightAboveTheWidthChecksPortrait) {
  // SHEETSIZE "10" shows as Custom here, because no project adds border items ahead of it.
  installation_.Prepare({{"UNIT", "in"}, {"SHEETSIZE", "10"}});
  Show([&](HWND modal) {
    EXPECT_EQ(ComboSelection(modal, IDC_SHEET_SIZE), "Custom");
    // Typing 8.5 x 11 matches size A turned upright, so "A" is selected and Portrait is checked.
    // Landscape swaps the two edits back to 11 x 8.5.
    win32::ui::Type(Control(modal, IDC_SHEET_WIDTH), "8.5");
    win32::ui::Type(Control(modal, IDC_SHEET_HEIGHT), "11");
    EXPECT_EQ(ComboSelection(modal, IDC_SHEET_SIZE), "A");
    EXPECT_TRUE(Checked(modal, IDC_PORTRAIT));
    win32::ui::Click(Control(modal, IDC_LANDSCAPE));
    EXPECT_EQ(Text(modal, IDC_SHEET_WIDTH), "11.000") << "the buttons exchange the edits";
    EXPECT_EQ(Text(modal, IDC_SHEET_HEIGHT), "8.500");
    Press(modal, kOk);
  });
  installation_.Run(user_);
  EXPECT_EQ(installation_.Value("SHEETSIZE"), "0");
  EXPECT_EQ(installation_.Value("ORIENTATION"), "0");
}

TEST_F(NewSheetPageTest, OutOfRangeSizesAreRefusedWithTheirMessages) {
  struct Case {
    const char* width;
    const char* height;
    const char* message;
  };
  // 0.5 is too small and 100000001 too large for a width. An empty height, and a height of 0, are
  // each refused as the height.
  const Case cases[] = {{"0.5", "10", "Incorrect sheet width"},
                        {"100000001", "10", "Incorrect sheet width"},
                        {"10", "", "Incorrect sheet height"},
                        {"abc", "0", "Incorrect sheet height"}};
  for (const Case& c : cases) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("New Sheets", "New Sheet") + Entry("Grid", "Grid"));
    installation.Prepare({{"UNIT", "in"}, {"SHEETSIZE", "0"}});
    win32::ScriptedDriver user;
    std::string shownPage;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/New Sheets"); })
        .Then([&](HWND modal) {
          win32::ui::Type(Control(modal, IDC_SHEET_WIDTH), c.width);
          win32::ui::Type(Control(modal, IDC_SHEET_HEIGHT), c.height);
          Select(modal, "Schematic Editor/Grid");
          shownPage = SelectedEntry(modal);
          Press(modal, kOk);
        });
    EXPECT_EQ(installation.Run(user), 0) << c.width << " x " << c.height;
    EXPECT_EQ(shownPage, "New Sheets") << "the page is not left";
    // The message appears twice: once when the test tries to leave the page, and again when it
    // presses OK.
    EXPECT_EQ(MessageTexts(user), (Texts{c.message, c.message})) << c.width << " x " << c.height;
    // Run returns 0 because OK was refused, and no sheet size is saved.
    EXPECT_EQ(installation.Saved("SHEETSIZE"), std::nullopt);
  }
}

TEST_F(NewSheetPageTest, NoSelectedSizeStoresNoSize) {
  // 42 is past the end of the list, so nothing is selected and the width edit shows 0.000.
  installation_.Prepare({{"UNIT", "in"}, {"SHEETSIZE", "42"}});
  std::string width;
  Show([&](HWND modal) {
    EXPECT_EQ(ComboSelection(modal, IDC_SHEET_SIZE), "");
    width = Text(modal, IDC_SHEET_WIDTH);
    win32::ui::Type(Control(modal, IDC_SHEET_WIDTH), "10");
    win32::ui::Type(Control(modal, IDC_SHEET_HEIGHT), "10");
    win32::ui::Click(Control(modal, IDC_ADD_BORDER));
    // Whatever left the list without a selection, no size is stored from it.
    SendMessageA(Control(modal, IDC_SHEET_SIZE), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    Press(modal, kOk);
  });
  installation_.Run(user_);
  EXPECT_EQ(width, "0.000");
  // The checkbox click stores DEFSHEET as 1 even though the size list ends with no selection.
  EXPECT_EQ(installation_.Value("SHEETSIZE"), "42") << "never -1";
  EXPECT_EQ(installation_.Value("DEFSHEET"), "1");
}

TEST_F(NewSheetPageTest, AnUntouchedCustomSizeKeepsItsStoredLengths) {
  // These lengths are 1 unit off a whole 0.01 mm, so they show rounded in millimetres. Apply
  // without any edit must not write the rounded lengths back.
  installation_.Prepare({{"UNIT", "mm"}, {"SHEETSIZE", "10"}});
  Set(installation_.Store(), "Z_SIZE_HR", {"55880001", "43180001"});
  Show([&](HWND modal) { Press(modal, kApply); });
  user_.Then([](HWND modal) { Press(modal, kCancel); });
  installation_.Run(user_);
  EXPECT_EQ(installation_.Values("Z_SIZE_HR"), (Texts{"55880001", "43180001"}));
}

TEST_F(NewSheetPageTest, BorderOptionsFollowTheMethodAndTheirLocks) {
  // DEFMETHOD 0 disables the sheet-one option. The locked DEFSHEET keeps its checkbox disabled but
  // checked.
  installation_.Prepare({{"DEFMETHOD", "0"}, {"DEF_USESHEET1", "1"}, {"DEFSHEET", "1", true}});
  Show([&](HWND modal) {
    EXPECT_FALSE(Enabled(modal, IDC_USE_SHEET1_BORDER));
    EXPECT_FALSE(Enabled(modal, IDC_ADD_BORDER)) << "DEFSHEET is locked";
    EXPECT_TRUE(Checked(modal, IDC_ADD_BORDER));
    win32::ui::Click(Control(modal, IDC_USER_BORDERS));
    EXPECT_TRUE(Enabled(modal, IDC_USE_SHEET1_BORDER));
    Press(modal, kOk);
  });
  installation_.Run(user_);
  EXPECT_EQ(installation_.Value("DEFMETHOD"), "1");
  EXPECT_EQ(installation_.Value("DEF_USESHEET1"), "1");
}

TEST_F(NewSheetPageTest, TheSheetOneBorderIsStoredOnlyWithUserConfigurableBorders) {
  struct Case {
    const char* method;
    const char* useSheet1;
    std::vector<int> clicked;
    const char* stored;
  };
  // Each case gives the method, the sheet-one setting, the controls clicked and the value
  // expected. DEF_USESHEET1 is stored as 1 only when user borders end up enabled, so with method
  // 0, or after user borders are clicked off, it becomes 0.
  const Case cases[] = {{"0", "1", {}, "0"},
                        {"1", "1", {IDC_USER_BORDERS}, "0"},
                        {"1", "1", {}, "1"},
                        {"0", "0", {IDC_USER_BORDERS, IDC_USE_SHEET1_BORDER}, "1"}};
  for (const Case& c : cases) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry("New Sheets", "New Sheet"));
    installation.Prepare({{"DEFMETHOD", c.method}, {"DEF_USESHEET1", c.useSheet1}});
    win32::ScriptedDriver user;
    user.Then([](HWND modal) { Select(modal, "Schematic Editor/New Sheets"); }).Then([&](HWND modal) {
      for (int id : c.clicked) EXPECT_TRUE(win32::ui::Click(Control(modal, id)));
      Press(modal, kOk);
    });
    installation.Run(user);
    // The failure label joins the two prepared values and the click count, since the cases differ
    // only in these.
    const std::string shown = std::string(c.method) + " " + c.useSheet1 + ", " + std::to_string(c.clicked.size());
    EXPECT_EQ(installation.Value("DEF_USESHEET1"), c.stored) << shown;
  }
}

TEST_F(NewSheetPageTest, ShowingThePageAgainDropsUnappliedEdits) {
  installation_.Prepare({{"UNIT", "in"}, {"SHEETSIZE", "0"}});
  std::string width;
  Show([&](HWND modal) {
    // The typed width is never applied before the page is left. Showing the page again reloads
    // 11.000 from the store.
    win32::ui::Type(Control(modal, IDC_SHEET_WIDTH), "30");
    Select(modal, "Schematic Editor/Grid");
    Select(modal, "Schematic Editor/New Sheets");
    width = Text(modal, IDC_SHEET_WIDTH);
  });
  installation_.Run(user_);
  EXPECT_EQ(width, "11.000");
}

}  // namespace
}  // namespace pages_test
