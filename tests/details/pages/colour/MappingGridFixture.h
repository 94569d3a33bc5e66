/*
 * Builds the shared fixture for the colour-grid tests. The inline helpers turn a name and a list
 * of fields (with optional locks) into configuration text for the objects, layers or ICT objects
 * section. MappingGridTest owns a scratch installation, plus a page window that holds the preview
 * button and the grid. Grid() creates these windows on first use and binds the grid to the
 * installation's store, so Prepare must run before the first Grid, Add*, Cell or Style call. The
 * Add helpers pass fixed column flags and return the row the grid holds for the key.
 */
#pragma once
// A mapping grid on a page window of its own (with the page's preview button)
// over a scratch installation's store, laid out as the Objects page lays out
// its grids.
#include <gtest/gtest.h>
#include <kvn/ConfigValues.h>
#include <mfc/afxwin.h>
#include <objectivegrid/GridUser.h>
#include <objectivegrid/grid.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ScopedThreadLocale.h"
#include "SettingsInstallation.h"
#include "pages/colour/ColorText.h"
#include "pages/colour/MappingGrid.h"
#include "pages/colour/MappingRow.h"

namespace colour_test {

using kvtest::Element;
using kvtest::Key;

// An element setting as the installation's configuration holds it.
inline std::string Object(const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields,
                          const std::set<std::string>& locked = {}) {
  return Key("Korvane/OBJECTS/", Element("object", name, fields, locked));
}
inline std::string Layer(const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields,
                         const std::set<std::string>& locked = {}) {
  return Key("Korvane/LAYERS/", Element("layer", name, fields, locked));
}
inline std::string IctObject(const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields,
                             const std::set<std::string>& locked = {}) {
  return Key("Korvane/ICTOBJECTS/", Element("object", name, fields, locked));
}

class MappingGridTest : public ::testing::Test {
 protected:
  // A column flag passed to the grid's Add*Row calls. A row given kNone for a column shows that
  // cell read-only, as the row tests check.
  static constexpr int kUsed = 1;
  static constexpr int kNone = -1;

  // Runs before each test, so the grid library is set up before any grid window is created.
  void SetUp() override { GridLibraryInit(0x710, nullptr, nullptr); }

  // The installation's settings; before the first use of the grid.
  void Prepare(const std::string& body) { installation_.WriteInstallation(body); }

  kvsettings::CMappingGrid& Grid() {
    // A null handle means the windows do not exist yet; every later call returns the same grid.
    // The preview button sits below the grid's 300-pixel height and carries the id the grid names
    // kPreviewButton. The grid's 560-pixel width is what the layout test adds up.
    if (!grid_.m_hWnd) {
      EXPECT_TRUE(page_.CreateEx(0, "Static", "", WS_VISIBLE, RECT{0, 0, 600, 400}, nullptr, 0));
      EXPECT_TRUE(preview_.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE, RECT{0, 320, 100, 360}, &page_,
                                    kvsettings::CMappingGrid::kPreviewButton));
      EXPECT_TRUE(grid_.CreateEx(0, "GXWND", "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 560, 300}, &page_, 1000));
      // The configuration is given before Initialize, so the rows added afterwards can read the
      // store.
      grid_.SetConfiguration(&installation_.Store());
      grid_.Initialize();
    }
    return grid_;
  }

  // Rows as the Objects page adds them.
  kvsettings::CMappingRow& AddObject(const std::string& label, const std::string& key, int fill, int line, int font,
                                     int width) {
    Grid().AddObjectRow(label, key, kUsed, kNone, fill, line, font, width);
    // Dereferenced without a check, so the key must be the one just added.
    return *grid_.GetRowByKey(key);
  }
  kvsettings::CMappingRow& AddText(const std::string& label, const std::string& key) {
    Grid().AddTextLayerRow(label, key, kUsed, kNone, kNone, kNone, kUsed, kNone);
    return *grid_.GetRowByKey(key);
  }
  kvsettings::CMappingRow& AddLayer(const std::string& label, const std::string& key, int fill, int line) {
    Grid().AddLayerRow(label, key, kUsed, kNone, fill, line, kNone, kNone);
    return *grid_.GetRowByKey(key);
  }
  kvsettings::CMappingRow& AddIct(const std::string& label, const std::string& key) {
    // ICT rows take one flag and a 0, unlike the longer flag lists of the other kinds.
    Grid().AddIctObjectRow(label, key, kUsed, 0);
    return *grid_.GetRowByKey(key);
  }

  std::string Cell(ROWCOL row, ROWCOL col) { return static_cast<LPCSTR>(Grid().GetValueRowCol(row, col)); }
  CGXStyle Style(ROWCOL row, ROWCOL col) { return Grid().LookupStyleRowCol(row, col); }
  std::vector<std::string> Stored(const std::string& name) { return installation_.Values(name); }
  // Matches what a colour cell shows: the COLORREF as a signed decimal int. For example, RGB(0,
  // 255, 0) is 0x00FF00, which gives "65280".
  static std::string Decimal(COLORREF color) { return std::to_string(static_cast<int>(color)); }

  // Declared first, so the English thread locale is in place before the installation and windows
  // are built. It is also restored only after they are destroyed, since members are destroyed in
  // reverse order.
  ScopedThreadLocale english_{kEnglish};
  kvtest::SettingsInstallation installation_;
  CWnd page_;
  CWnd preview_;
  // Declared last, so the grid is destroyed before page_, its parent window.
  kvsettings::CMappingGrid grid_{nullptr};
};

}  // namespace colour_test
