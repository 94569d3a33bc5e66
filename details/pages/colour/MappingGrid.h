#pragma once
// The Objects page's grid of mapping rows: seven columns ("Object",
// "Color", "Text", "Fill Style", "Line Style", "Font", "Width"), one row per
// setting, each driven by its row object, which the grid owns. The grid
// provides the colour cell (control 12) and the Width cell (control 16),
// and passes a picked colour to its row.
#include <objectivegrid/GXGridWnd.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Kvn {
class iAppConfiguration;
}

namespace kvsettings {

class CObjectColorDialog;
class CEditGrid;
class CMappingRow;
class ColorButton;

constexpr WORD kColorCellControl = 12;
constexpr WORD kWidthCellControl = 16;

class CMappingGrid : public CGXGridWnd {
  DECLARE_DYNAMIC(CMappingGrid)
 public:
  class CMappingGridColorChangeNotifier;

  // The page's preview button, repainted after a pick.
  static constexpr int kPreviewButton = 1072;

  explicit CMappingGrid(CObjectColorDialog* ownerPage);
  ~CMappingGrid() override;

  // Before the grid is initialised: its layout reads the palette there.
  void SetConfiguration(Kvn::iAppConfiguration* configuration) { configuration_ = configuration; }
  void OnInitialUpdate() override;

  // The ints are the initial colour, text colour, fill style, line style,
  // font and width; -1 for a column the row has not, 1 for one it has.
  void AddObjectRow(const std::string& label, const std::string& key, int color, int textColor, int fillStyle,
                    int lineStyle, int font, int width);
  void AddTextLayerRow(const std::string& label, const std::string& key, int color, int textColor, int fillStyle,
                       int lineStyle, int font, int width);
  void AddLayerRow(const std::string& label, const std::string& key, int color, int textColor, int fillStyle,
                   int lineStyle, int font, int width);
  // The last argument is not used.
  void AddIctObjectRow(const std::string& label, const std::string& key, int color, int unused);

  CMappingRow* GetRowByIndex(int row) const;
  CMappingRow* GetRowByKey(const std::string& key) const;
  int GetRowCount() const { return static_cast<int>(rowsByKey_.size()); }

  // Reports a pick the colour cell still holds, then stores every row.
  void StoreRows();
  // Asks every row, also after a failure, so each shows its own message.
  bool ValidateRows();
  void OnColorChange(int row, int col, COLORREF color);
  CObjectColorDialog* GetOwnerPage() const { return ownerPage_; }
  COLORREF GetDrawColor(COLORREF color) const { return color; }

  // Reads a colour-schema file and drops what it read: only its messages
  // (an element it does not know) show.
  void LoadSchemaFile(const std::string& path);
  // A colour for the current cell, as a pick in it; the first argument is
  // not used. Returns 0.
  LRESULT OnCurrentCellColorChange(WPARAM unused, LPARAM color);

  // The screen palette of the last layout of any grid.
  static constexpr std::size_t kScreenPaletteSize = 16;
  static const COLORREF* ScreenPalette();

 private:
  // Inserts the row's grid row, names it, runs `initialise` for its
  // initial values, loads it and files it.
  template <class Row, class Initialise>
  void AddRow(const std::string& label, const std::string& key, Initialise initialise);
  void AddStyledRow(CMappingRow& row, int color, int textColor, int fillStyle, int lineStyle, int font, int width);

  int nextRow_ = 1;
  CMappingGridColorChangeNotifier* colorChangeNotifier_;
  ColorButton* colorButton_;
  CEditGrid* editCell_;
  Kvn::iAppConfiguration* configuration_ = nullptr;
  std::map<std::string, CMappingRow*> rowsByKey_;
  std::map<int, std::string> keysByRow_;
  std::vector<COLORREF> palette_;
  CObjectColorDialog* ownerPage_;
};

}  // namespace kvsettings
