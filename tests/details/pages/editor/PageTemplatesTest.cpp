/*
 * Checks that the Japanese page templates carry the same controls as the English ones. For each
 * page, the test opens the settings dialog under a Japanese thread locale, and MRU_SETTINGS opens
 * it directly on that page. It then checks that every listed control exists and that one control's
 * text matches.
 */
#include <string>
#include <vector>

#include "PageFixture.h"
#include "resource.h"

namespace pages_test {
namespace {

// The Japanese templates carry the controls of the English ones, in Japanese.
TEST(PageTemplates, TheJapanesePagesHaveTheSameControls) {
  struct Case {
    const char* entry;
    std::vector<int> ids;
    int textId;
    const char* text;
  };
  // Each case names the page entry, the control ids it must carry, and one control whose text is
  // compared. Some compared texts are not localized, such as a unit label or a grid's text.
  const Case cases[] = {
      {"Units", {IDC_UNIT_LIST}, IDC_UNIT_LIST, "Inches"},
      {"Grid",
       {IDC_GRID_DISPLAY, IDC_GRID_SPACING, IDC_GRID_SPACING_SPIN, IDC_GRID_SPACING_UNIT, IDC_GRID_INTERVAL_MARKS},
       IDC_GRID_INTERVAL_MARKS,
       "グリッド間隔マーク"},
      {"Nets",
       {IDC_AVOIDANCE, IDC_AVOIDANCE_SPIN, IDC_AVOIDANCE_UNIT, IDC_SNAP_TO_PIN, IDC_ROUTE_STRAIGHT,
        IDC_ROUTE_ORTHOGONAL, IDC_ROUTE_AVOIDANCE, IDC_ATTR_SPLIT_TOP_LEFT, IDC_ATTR_SPLIT_BOTTOM_RIGHT,
        IDC_ATTR_SPLIT_BOTH, IDC_ATTR_SPLIT_NONE, IDC_LABEL_SPLIT_JOINT, IDC_LABEL_SPLIT_TOP_LEFT,
        IDC_LABEL_SPLIT_BOTTOM_RIGHT, IDC_LABEL_SPLIT_NONE},
       IDC_SNAP_TO_PIN,
       "ネットをピンにスナップ"},
      {"New Objects", {IDC_TEXT_ORIGIN, IDC_TEXT_SIZE, IDC_TEXT_SIZE_SPIN, IDC_TEXT_SIZE_UNIT}, IDC_TEXT_SIZE_UNIT, "in"},
      {"Strokes, Pan and Zoom",
       {IDC_CORVANTA_ZOOM, IDC_VORK_ZOOM, IDC_DEFAULT_ZOOM, IDC_STROKES_OFF, IDC_STROKES_RIGHT_BUTTON,
        IDC_STROKES_MIDDLE_BUTTON},
       IDC_STROKES_MIDDLE_BUTTON,
       "中ボタン(&M)"},
      {"Display",
       {IDC_SHOW_COMMON_PROPERTIES, IDC_SHOW_REFERENCE_DESIGNATORS, IDC_SHOW_PIN_NUMBERS, IDC_SHOW_NAME,
        IDC_SHOW_BORDER, IDC_SHOW_SYMBOL_TEXT, IDC_SHOW_GRAPHICAL_TEXT, IDC_COMPONENT_TOOLTIPS, IDC_NET_TOOLTIPS,
        IDC_PIN_TOOLTIPS},
       IDC_SHOW_COMMON_PROPERTIES,
       "共通プロパティ"},
      {"New Sheets",
       {IDC_SHEET_SIZE, IDC_SHEET_WIDTH, IDC_SHEET_HEIGHT, IDC_SHEET_WIDTH_UNIT, IDC_SHEET_HEIGHT_UNIT, IDC_PORTRAIT,
        IDC_LANDSCAPE, IDC_ADD_BORDER, IDC_USER_BORDERS, IDC_USE_SHEET1_BORDER},
       IDC_PORTRAIT,
       "縦"},
      {"Advanced", {IDC_ADVANCED_GRID}, IDC_ADVANCED_GRID, "Custom1"},
      {"Global Nets", {IDC_GLOBAL_NETS_GRID}, IDC_GLOBAL_NETS_GRID, "Custom1"},
      {"Font Mappings",
       {IDC_FONTS_GRID, IDC_SCALE_FACTOR, IDC_SCALE_FACTOR_SPIN, IDC_EDIT_MAPPING, IDC_REMOVE_MAPPING},
       IDC_REMOVE_MAPPING,
       "マッピングを削除"},
  };
  for (const Case& c : cases) {
    PageInstallation installation;
    // The Japanese locale is scoped to one pass and is created after the fixture's English locale,
    // so the page templates load in Japanese.
    ScopedThreadLocale japanese(kJapanese);
    installation.WriteEditorPages(Entry("Units", "Metrics") + Entry("Grid", "Grid") + Entry("Nets", "Nets") +
                                  Entry("New Objects", "New Object") + Entry("Strokes, Pan and Zoom", "Pan and Zoom") +
                                  Entry("Display", "Display") + Entry("New Sheets", "New Sheet") +
                                  Entry("Advanced", "Advanced") + Entry("Global Nets", "Global Nets") +
                                  Entry("Font Mappings", "Font Mappings"));
    // The dialog opens on the entry last shown.
    installation.Prepare({{"MRU_SETTINGS", c.entry}});
    std::vector<int> missing;
    std::string text;
    win32::ScriptedDriver user;
    // A single step runs on the page the dialog opens with. No Select call is needed.
    user.Then([&](HWND modal) {
      for (int id : c.ids) {
        if (!Control(modal, id)) missing.push_back(id);
      }
      text = Text(modal, c.textId);
    });
    installation.Run(user);
    // Missing ids are collected rather than asserted one by one, so a failure lists every absent
    // control of the page.
    EXPECT_TRUE(missing.empty()) << c.entry;
    EXPECT_EQ(text, c.text) << c.entry;
  }
}

}  // namespace
}  // namespace pages_test
