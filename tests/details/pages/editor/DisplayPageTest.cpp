/*
 * Checks the Display page's check boxes against the settings store. The boxes in kSingleSwitches
 * each show one plain setting. The boxes in kObjectSwitches show object settings that hold several
 * values; each box shows and writes only the first of them. Each test prepares plain settings and,
 * in a second list, object visibilities, runs the page through RunOnPage, then reads the store.
 * The common properties box gates the pin number and reference designator boxes, and locks disable
 * boxes independently of that gate.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

using ::testing::ElementsAreArray;

constexpr const char* kPage = "Schematic Editor/Display";

// Each switch with the setting it shows; the object settings show their first value.
struct Switch {
  int id;
  const char* setting;
};
// Seven plain switches, each shown from and stored to a single text value.
constexpr Switch kSingleSwitches[] = {
    {IDC_SHOW_REFERENCE_DESIGNATORS, "RNUMSON"}, {IDC_SHOW_PIN_NUMBERS, "PNUMSON"},
    {IDC_SHOW_BORDER, "BORDERON"},               {IDC_SHOW_SYMBOL_TEXT, "COMPTEXTON"},
    {IDC_COMPONENT_TOOLTIPS, "COMPONENT_TOOLTIPS"}, {IDC_NET_TOOLTIPS, "NET_TOOLTIPS"},
    {IDC_PIN_TOOLTIPS, "PIN_TOOLTIPS"},
};
constexpr Switch kObjectSwitches[] = {
    {IDC_SHOW_COMMON_PROPERTIES, "ATTRIBUTE"}, {IDC_SHOW_NAME, "LABEL"}, {IDC_SHOW_GRAPHICAL_TEXT, "TEXT"}};

class DisplayPageTest : public ::testing::Test {
 protected:
  // Only the Display page is registered; each test prepares its settings afterwards, before
  // calling RunOnPage.
  DisplayPageTest() { installation_.WriteEditorPages(Entry("Display", "Display")); }

  // Opens the page, lets `check` look at it, then presses `button`.
  void RunOnPage(const std::function<void(HWND)>& check, int button = kOk) {
    // One step selects the page, runs check and presses the button; capturing check by reference
    // holds because Run finishes before RunOnPage returns.
    user_.Then([&](HWND modal) {
      ASSERT_TRUE(Select(modal, kPage));
      check(modal);
      Press(modal, button);
    });
    installation_.Run(user_);
  }

  PageInstallation installation_;
  win32::ScriptedDriver user_;
};

TEST_F(DisplayPageTest, EachSwitchShowsItsSettingAndOkStoresItBackLeavingTheObjectsOtherValues) {
  // Every switch off but the tooltips of components and nets, with common
  // properties shown so that their parts can be switched.
  installation_.Prepare({{"RNUMSON", "0"},
                         {"PNUMSON", "0"},
                         {"BORDERON", "0"},
                         {"COMPTEXTON", "0"},
                         {"COMPONENT_TOOLTIPS", "1"},
                         {"NET_TOOLTIPS", "1"},
                         {"PIN_TOOLTIPS", "0"}},
                        {{"ATTRIBUTE", "1"}, {"LABEL", "0"}, {"TEXT", "0"}});
  // Snapshot of each object setting's full list, used to show that OK rewrites only the first
  // value.
  std::map<std::string, std::vector<std::string>> objectsBefore;
  for (const Switch& s : kObjectSwitches) objectsBefore[s.setting] = installation_.Values(s.setting);

  std::map<int, bool> shown;
  RunOnPage([&](HWND modal) {
    // The current mark of every box, keyed by control id, taken before any click.
    for (const Switch& s : kSingleSwitches) shown[s.id] = Checked(modal, s.id);
    for (const Switch& s : kObjectSwitches) shown[s.id] = Checked(modal, s.id);
    // The user turns the name and the pin numbers on, the nets' tooltips off.
    for (int id : {IDC_SHOW_NAME, IDC_SHOW_PIN_NUMBERS, IDC_NET_TOOLTIPS}) EXPECT_TRUE(win32::ui::Click(Control(modal, id)));
  });

  // The marks follow the prepared values, so the first value of each object setting decides its
  // box.
  EXPECT_EQ(shown, (std::map<int, bool>{{IDC_SHOW_REFERENCE_DESIGNATORS, false}, {IDC_SHOW_PIN_NUMBERS, false},
                                        {IDC_SHOW_BORDER, false}, {IDC_SHOW_SYMBOL_TEXT, false},
                                        {IDC_COMPONENT_TOOLTIPS, true}, {IDC_NET_TOOLTIPS, true},
                                        {IDC_PIN_TOOLTIPS, false}, {IDC_SHOW_COMMON_PROPERTIES, true},
                                        {IDC_SHOW_NAME, false}, {IDC_SHOW_GRAPHICAL_TEXT, false}}));
  // The three clicks set PNUMSON and LABEL to 1 and NET_TOOLTIPS to 0; everything else keeps its
  // prepared value.
  const std::map<std::string, std::string> expected = {
      {"RNUMSON", "0"}, {"PNUMSON", "1"}, {"BORDERON", "0"}, {"COMPTEXTON", "0"}, {"COMPONENT_TOOLTIPS", "1"},
      {"NET_TOOLTIPS", "0"}, {"PIN_TOOLTIPS", "0"}, {"ATTRIBUTE", "1"}, {"LABEL", "1"}, {"TEXT", "0"}};
  for (const auto& [setting, value] : expected) EXPECT_EQ(installation_.Value(setting), value) << setting;
  for (const Switch& s : kObjectSwitches) {
    std::vector<std::string> after = installation_.Values(s.setting);
    ASSERT_EQ(after.size(), objectsBefore[s.setting].size()) << s.setting;
    // Compares from the second value on, since the first is the one the box controls.
    EXPECT_THAT(std::vector(after.begin() + 1, after.end()),
                ElementsAreArray(objectsBefore[s.setting].begin() + 1, objectsBefore[s.setting].end()))
        << s.setting;
  }
  // Saved lists each value written for PNUMSON; a single entry of 1 shows one save carrying the
  // new value.
  EXPECT_EQ(installation_.Saved("PNUMSON"), std::vector<std::string>{"1"}) << "the dialog saved the store";
}

TEST_F(DisplayPageTest, AnyTextButZeroShowsOn) {
  // COMPTEXTON of 7 counts as on, and OK writes it back as 1.
  installation_.Prepare({{"BORDERON", "1"}, {"PIN_TOOLTIPS", "0"}, {"COMPTEXTON", "7"}});
  RunOnPage([](HWND modal) {
    EXPECT_TRUE(Checked(modal, IDC_SHOW_BORDER));
    EXPECT_FALSE(Checked(modal, IDC_PIN_TOOLTIPS));
    EXPECT_TRUE(Checked(modal, IDC_SHOW_SYMBOL_TEXT));
  });
  EXPECT_EQ(installation_.Value("COMPTEXTON"), "1");
}

TEST_F(DisplayPageTest, HiddenCommonPropertiesDisableTheirPartsAndStoreThemOff) {
  // With ATTRIBUTE off while pin numbers and designators are on, those boxes keep their marks but
  // are disabled, and OK stores them as 0.
  installation_.Prepare({{"PNUMSON", "1"}, {"RNUMSON", "1"}}, {{"ATTRIBUTE", "0"}});
  RunOnPage([](HWND modal) {
    EXPECT_FALSE(Checked(modal, IDC_SHOW_COMMON_PROPERTIES));
    for (int id : {IDC_SHOW_PIN_NUMBERS, IDC_SHOW_REFERENCE_DESIGNATORS}) {
      EXPECT_TRUE(Checked(modal, id)) << id;
      EXPECT_FALSE(Enabled(modal, id)) << id;
    }
  });
  EXPECT_EQ(installation_.Value("PNUMSON"), "0");
  EXPECT_EQ(installation_.Value("RNUMSON"), "0");
  EXPECT_EQ(installation_.Value("ATTRIBUTE"), "0");
}

TEST_F(DisplayPageTest, ShowingCommonPropertiesEnablesTheirPartsWithoutChangingTheirMarks) {
  installation_.Prepare({{"PNUMSON", "1"}, {"RNUMSON", "0"}}, {{"ATTRIBUTE", "0"}});
  RunOnPage([](HWND modal) {
    // Turning common properties on enables the parts with their prepared marks, so OK stores
    // ATTRIBUTE 1 and each part as prepared.
    ASSERT_TRUE(win32::ui::Click(Control(modal, IDC_SHOW_COMMON_PROPERTIES)));
    EXPECT_TRUE(Enabled(modal, IDC_SHOW_PIN_NUMBERS));
    EXPECT_TRUE(Enabled(modal, IDC_SHOW_REFERENCE_DESIGNATORS));
    EXPECT_TRUE(Checked(modal, IDC_SHOW_PIN_NUMBERS));
    EXPECT_FALSE(Checked(modal, IDC_SHOW_REFERENCE_DESIGNATORS));
  });
  EXPECT_EQ(installation_.Value("ATTRIBUTE"), "1");
  EXPECT_EQ(installation_.Value("PNUMSON"), "1");
  EXPECT_EQ(installation_.Value("RNUMSON"), "0");
}

TEST_F(DisplayPageTest, CancelStoresNothing) {
  installation_.Prepare({{"BORDERON", "1"}});
  // The click changes the box, but Cancel discards the change.
  RunOnPage([](HWND modal) { win32::ui::Click(Control(modal, IDC_SHOW_BORDER)); }, kCancel);
  EXPECT_EQ(installation_.Value("BORDERON"), "1");
}

// A locked setting shows a box the user cannot change; the lock also holds
// when common properties are switched on again.
TEST_F(DisplayPageTest, LockedSettingsShowDisabledBoxesAndKeepTheirValues) {
  std::vector<Setting> settings;
  // The third field locks each setting, all prepared as on.
  for (const Switch& s : kSingleSwitches) settings.push_back({s.setting, "1", true});
  std::vector<ObjectVisibility> objects;
  for (const Switch& s : kObjectSwitches) objects.push_back({s.setting, "1", true});
  installation_.Prepare(settings, objects);
  RunOnPage([](HWND modal) {
    for (const Switch& s : kSingleSwitches) EXPECT_FALSE(Enabled(modal, s.id)) << s.setting;
    for (const Switch& s : kObjectSwitches) {
      EXPECT_FALSE(Enabled(modal, s.id)) << s.setting;
      // Click returns false on a disabled box.
      EXPECT_FALSE(win32::ui::Click(Control(modal, s.id))) << s.setting;
    }
  });
  for (const Switch& s : kSingleSwitches) EXPECT_EQ(installation_.Value(s.setting), "1") << s.setting;
  for (const Switch& s : kObjectSwitches) EXPECT_EQ(installation_.Value(s.setting), "1") << s.setting;
}

TEST_F(DisplayPageTest, ALockedPartStaysDisabledWhenCommonPropertiesAreShown) {
  // Only PNUMSON is locked, so showing common properties enables reference designators but not pin
  // numbers.
  installation_.Prepare({{"PNUMSON", "0", true}, {"RNUMSON", "0"}}, {{"ATTRIBUTE", "0"}});
  RunOnPage([](HWND modal) {
    ASSERT_TRUE(win32::ui::Click(Control(modal, IDC_SHOW_COMMON_PROPERTIES)));
    EXPECT_FALSE(Enabled(modal, IDC_SHOW_PIN_NUMBERS));
    EXPECT_TRUE(Enabled(modal, IDC_SHOW_REFERENCE_DESIGNATORS));
  });
  EXPECT_EQ(installation_.Value("PNUMSON"), "0");
}

}  // namespace
}  // namespace pages_test
