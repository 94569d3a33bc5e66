// The length fields of the Grid, Nets and New Object pages: what the user
// leaves alone is written back as it was read, and a length the store cannot
// hold is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

struct LengthPage {
  const char* title;
  const char* classid;
  const char* setting;
  int edit;
};

const LengthPage kGrid{"Grid", "Grid", "GRID_HR", IDC_GRID_SPACING};
const LengthPage kNets{"Nets", "Nets", "ADISTANCE_HR", IDC_AVOIDANCE};
const LengthPage kNewObject{"New Objects", "New Object", "TEXTSIZE_HR", IDC_TEXT_SIZE};

TEST(LengthFieldTest, AnUntouchedLengthIsWrittenBackAsItWasRead) {
  struct Case {
    LengthPage page;
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      // Finer than the unit's two decimals.
      {kGrid, "123456", "1.23"},
      {kNets, "123456", "1.23"},
      {kNewObject, "123456", "1.23"},
      // At and beyond the largest length a page can store.
      {kNewObject, "2147483647", "21474.84"},
      {kNewObject, "3000000000", "30000.00"},
  };
  for (const Case& c : cases) {
    PageInstallation installation;
    installation.WriteEditorPages(Entry(c.page.title, c.page.classid));
    installation.Prepare({{"UNIT", "mm"}, {c.page.setting, c.stored}});
    std::string shown;
    win32::ScriptedDriver user;
    user.Then([&](HWND modal) {
      ASSERT_TRUE(Select(modal, std::string("Schematic Editor/") + c.page.title));
      shown = Text(modal, c.page.edit);
      Press(modal, kApply);
      Press(modal, kOk);
    });
    EXPECT_EQ(installation.Run(user), 1) << c.page.title << " " << c.stored;
    EXPECT_EQ(MessageTexts(user), Texts{}) << c.stored;
    EXPECT_EQ(shown, c.shown) << c.stored;
    EXPECT_EQ(installation.Value(c.page.setting), c.stored) << c.page.title;
    EXPECT_FALSE(installation.Saved(c.page.setting)) << c.page.title << " " << c.stored;
  }
}

// The New Object page's text size, stored as 1 mm, with the user typing a
// size and then pressing each button in turn.
int TypeTextSize(PageInstallation& installation, win32::ScriptedDriver& user, const char* typed,
                 std::vector<int> buttons) {
  installation.WriteEditorPages(Entry(kNewObject.title, kNewObject.classid));
  installation.Prepare({{"UNIT", "mm"}, {kNewObject.setting, "100000"}});
  user.Then([=](HWND modal) {
    ASSERT_TRUE(Select(modal, "Schematic Editor/New Objects"));
    win32::ui::Type(Control(modal, kNewObject.edit), typed);
    for (int button : buttons) Press(modal, button);
  });
  return installation.Run(user);
}

TEST(LengthFieldTest, ALengthTooLargeToStoreIsRefusedNotWrapped) {
  for (const char* typed : {"30000", "-30000", "1e12"}) {
    PageInstallation installation;
    win32::ScriptedDriver user;
    EXPECT_EQ(TypeTextSize(installation, user, typed, {kApply, kOk, kCancel}), 0) << typed;
    EXPECT_EQ(MessageTexts(user), (Texts{"Text Size value should be between -21474.83 and 21474.83",
                                         "Text Size value should be between -21474.83 and 21474.83"}))
        << typed;
    EXPECT_EQ(installation.Value(kNewObject.setting), "100000") << typed;
  }
}

TEST(LengthFieldTest, TheLargestLengthThatFitsIsStored) {
  PageInstallation installation;
  win32::ScriptedDriver user;
  EXPECT_EQ(TypeTextSize(installation, user, "-21474.83", {kOk}), 1);
  EXPECT_EQ(installation.Saved(kNewObject.setting), Texts{"-2147483000"});
}

}  // namespace
}  // namespace pages_test
