/*
 * Drives the editor's Strokes, Pan and Zoom page through a scripted user and checks what it shows
 * and stores. Each test builds stored settings with Stored and runs OnPage, which opens the page
 * in a fresh installation, runs the test's step on it and then presses a button. The test then
 * compares the five settings it reads back, in kSettings order. The cases cover which zoom style
 * wins when several are stored, how the VORK style and middle-button strokes exclude each other,
 * Cancel, and locked settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

// Each group is listed in the order CheckedOf searches it, and the locking test collects disabled
// radios in this order, zoom before strokes.
constexpr int kZoomRadios[] = {IDC_CORVANTA_ZOOM, IDC_VORK_ZOOM, IDC_DEFAULT_ZOOM};
constexpr int kStrokeRadios[] = {IDC_STROKES_OFF, IDC_STROKES_RIGHT_BUTTON, IDC_STROKES_MIDDLE_BUTTON};

// The page's settings, always in this order.
constexpr const char* kSettings[] = {"CORVANTA_ZOOM", "VORK_ZOOM", "DEFAULT_ZOOM", "STROKES", "MIDSTROKE"};
using Values = std::vector<std::string>;

// Pairs values[i] with kSettings[i], so values holds at most five entries in that order. A setting
// is locked only when its name equals `locked`, so the default locks none. Example:
// Stored({"0","1"}, "VORK_ZOOM") gives CORVANTA_ZOOM=0 unlocked and VORK_ZOOM=1 locked.
std::vector<Setting> Stored(const Values& values, const std::string& locked = "") {
  std::vector<Setting> settings;
  for (std::size_t i = 0; i < values.size(); ++i) settings.push_back({kSettings[i], values[i], locked == kSettings[i]});
  return settings;
}

// The checked radio of a group, 0 when none is.
int CheckedOf(HWND modal, const int (&group)[3]) {
  // Returns the first checked radio in group order.
  for (int id : group) {
    if (Checked(modal, id)) return id;
  }
  return 0;
}

// A fresh installation holding `stored`: the user opens the page, acts on it
// and presses `button`. Returns the page's settings afterwards.
Values OnPage(const std::vector<Setting>& stored, const std::function<void(HWND)>& act, int button = kOk) {
  PageInstallation installation;
  installation.WriteEditorPages(Entry("Strokes, Pan and Zoom", "Pan and Zoom"));
  installation.Prepare(stored);
  win32::ScriptedDriver user;
  user.Then([&](HWND modal) {
    // An ASSERT inside the step leaves only this step, so act and the button press are skipped
    // when the entry cannot be selected.
    ASSERT_TRUE(Select(modal, "Schematic Editor/Strokes, Pan and Zoom"));
    act(modal);
    Press(modal, button);
  });
  installation.Run(user);
  Values after;
  // Read after Run returns, so the values reflect the button pressed: OK writes the page back,
  // while Cancel leaves what Prepare stored.
  for (const char* setting : kSettings) after.push_back(installation.Value(setting));
  return after;
}

TEST(PanAndZoomPage, TheStoredStyleAndStrokesAreShownAndOkStoresThemConsistently) {
  struct Case {
    Values stored;
    int zoom;
    int strokes;
    Values afterOk;
  };
  const Case cases[] = {
      // Corvanta wins over VORK; exactly one style is stored.
      {{"1", "1", "0", "1", "0"}, IDC_CORVANTA_ZOOM, IDC_STROKES_RIGHT_BUTTON, {"1", "0", "0", "1", "0"}},
      // No style set: the default style, whatever DEFAULT_ZOOM says.
      {{"0", "0", "0", "0", "0"}, IDC_DEFAULT_ZOOM, IDC_STROKES_OFF, {"0", "0", "1", "0", "0"}},
      // VORK with middle-button strokes is shown, but never stored.
      {{"0", "1", "0", "1", "1"}, IDC_VORK_ZOOM, IDC_STROKES_MIDDLE_BUTTON, {"0", "1", "0", "1", "0"}},
      // Strokes off keeps the stored button.
      {{"0", "0", "1", "0", "1"}, IDC_DEFAULT_ZOOM, IDC_STROKES_OFF, {"0", "0", "1", "0", "1"}},
      {{"0", "0", "1", "1", "1"}, IDC_DEFAULT_ZOOM, IDC_STROKES_MIDDLE_BUTTON, {"0", "0", "1", "1", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.stored));
    // These start at -1, distinct from CheckedOf's 0, so a step that never ran shows as a mismatch
    // rather than as "no radio checked".
    int zoom = -1;
    int strokes = -1;
    Values after = OnPage(Stored(c.stored), [&](HWND modal) {
      zoom = CheckedOf(modal, kZoomRadios);
      strokes = CheckedOf(modal, kStrokeRadios);
    });
    EXPECT_EQ(zoom, c.zoom);
    EXPECT_EQ(strokes, c.strokes);
    EXPECT_EQ(after, c.afterOk);
  }
}

TEST(PanAndZoomPage, ChoosingAnotherStyleAndButtonStoresThemAndCancelDoesNot) {
  const auto choose = [](HWND modal) {
    ASSERT_TRUE(win32::ui::Click(Control(modal, IDC_CORVANTA_ZOOM)));
    ASSERT_TRUE(win32::ui::Click(Control(modal, IDC_STROKES_MIDDLE_BUTTON)));
    EXPECT_FALSE(Checked(modal, IDC_DEFAULT_ZOOM)) << "the styles are one group";
    EXPECT_FALSE(Checked(modal, IDC_STROKES_OFF));
  };
  const Values stored = {"0", "0", "1", "0", "0"};
  // OK stores the Corvanta style alone, with strokes on the middle button: CORVANTA_ZOOM, STROKES
  // and MIDSTROKE become 1, and DEFAULT_ZOOM drops to 0.
  EXPECT_EQ(OnPage(Stored(stored), choose), (Values{"1", "0", "0", "1", "1"}));
  EXPECT_EQ(OnPage(Stored(stored), choose, kCancel), stored);
}

TEST(PanAndZoomPage, TheVorkStyleAndMiddleButtonStrokesExcludeEachOther) {
  struct Case {
    const char* what;
    Values stored;
    int click;
    int strokesAfter;
  };
  // Each case clicks one radio and names the stroke radio expected afterwards. Under VORK the
  // middle button falls back to the right button, strokes off stays off, and Corvanta accepts the
  // middle button.
  const Case cases[] = {
      {"middle button under VORK", {"0", "1", "0", "1", "0"}, IDC_STROKES_MIDDLE_BUTTON, IDC_STROKES_RIGHT_BUTTON},
      {"VORK with middle button", {"0", "0", "1", "1", "1"}, IDC_VORK_ZOOM, IDC_STROKES_RIGHT_BUTTON},
      {"VORK with strokes off", {"0", "0", "1", "0", "1"}, IDC_VORK_ZOOM, IDC_STROKES_OFF},
      {"middle button under Corvanta", {"1", "0", "0", "1", "0"}, IDC_STROKES_MIDDLE_BUTTON,
       IDC_STROKES_MIDDLE_BUTTON},
  };
  for (const Case& c : cases) {
    int strokes = -1;
    // Cancel ends each run, so only the radios' state right after the click is checked and nothing
    // is stored.
    OnPage(
        Stored(c.stored),
        [&](HWND modal) {
          ASSERT_TRUE(win32::ui::Click(Control(modal, c.click)));
          strokes = CheckedOf(modal, kStrokeRadios);
        },
        kCancel);
    EXPECT_EQ(strokes, c.strokesAfter) << c.what;
  }
}

TEST(PanAndZoomPage, ALockedSettingDisablesItsRadiosAndKeepsItsValue) {
  const std::map<std::string, std::vector<int>> disabledFor = {
      {"CORVANTA_ZOOM", {IDC_CORVANTA_ZOOM}},
      {"VORK_ZOOM", {IDC_VORK_ZOOM}},
      {"DEFAULT_ZOOM", {IDC_DEFAULT_ZOOM}},
      {"STROKES", {IDC_STROKES_OFF}},
      {"MIDSTROKE", {IDC_STROKES_RIGHT_BUTTON, IDC_STROKES_MIDDLE_BUTTON}},
  };
  const Values stored = {"0", "0", "1", "1", "0"};
  // std::map visits the locked names alphabetically, and each pass opens a fresh installation with
  // just that one setting locked.
  for (const auto& [locked, disabled] : disabledFor) {
    std::vector<int> disabledNow;
    // The user moves to the VORK style, which writes every zoom setting.
    Values after = OnPage(Stored(stored, locked), [&](HWND modal) {
      for (int id : kZoomRadios) {
        if (!Enabled(modal, id)) disabledNow.push_back(id);
      }
      for (int id : kStrokeRadios) {
        if (!Enabled(modal, id)) disabledNow.push_back(id);
      }
      // The click's result is not asserted, since with VORK_ZOOM locked its radio is disabled.
      win32::ui::Click(Control(modal, IDC_VORK_ZOOM));
    });
    EXPECT_EQ(disabledNow, disabled) << locked;
    // Finds the locked name's position in kSettings, which is also its position in `after` and
    // `stored`.
    const auto index = std::find(std::begin(kSettings), std::end(kSettings), locked) - std::begin(kSettings);
    EXPECT_EQ(after[index], stored[index]) << locked << " is never overwritten";
  }
}

}  // namespace
}  // namespace pages_test
