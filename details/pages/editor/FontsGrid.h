#pragma once
// The Font Mappings page's grid: one row per stroke font of the schematic
// editor, its name in column 1 and the scaleable font mapped to it in
// column 2, both read-only. A mapping changes through the common font
// dialog (Enter, "Edit mapping") or is removed (Delete, "Remove mapping");
// the settings change only when the page stores the rows.
#include <kvn/AppConfiguration.h>
#include <objectivegrid/GXGridWnd.h>

#include <memory>
#include <string>
#include <vector>

#include "pages/editor/FontMapping.h"

namespace kvsettings {

class CFontDialog;

class CFontsGrid : public CGXGridWnd {
  DECLARE_DYNAMIC(CFontsGrid)
 public:
  // The store is given before the rows are built; neither is owned.
  void SetConfiguration(Kvn::iAppConfiguration* store) { store_ = store; }
  void SetOwnerPage(CFontDialog* page) { ownerPage_ = page; }

  void OnInitialUpdate() override;
  // Adds the next row; the last argument is not used.
  void AddFont(const char* shownName, const char* propertyKey, int unused);
  void LoadMappings();
  void StoreMappings();
  // The record of row index + 1; only font rows are asked for.
  FontMapping* GetMapping(int index);
  bool IsFontRow(ROWCOL row) const { return row >= 1 && row <= mappings_.size(); }

  // Lets the user pick the row's font in the common font dialog, starting
  // from the row's mapping; the column is not used.
  void EditMapping(ROWCOL row, ROWCOL col);
  // Empties the row's font cell and marks its record unmapped.
  void RemoveMapping(ROWCOL row);
  void ClearMappingCell(ROWCOL row);
  // Whether any value of the row's setting is locked.
  bool IsRowReadOnly(ROWCOL row);
  // Writes into a read-only cell of the grid, which stays read-only.
  void WriteLockedCell(ROWCOL row, ROWCOL col, const std::string& text);

  // A click on a font row lets the page's buttons follow the row's lock.
  BOOL OnCellClick(ROWCOL row, ROWCOL col, UINT flags, POINT point);
  BOOL OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT point) override;
  BOOL PreTranslateMessage(MSG* msg) override;

 private:
  void OnSize(UINT type, int width, int height);
  // The font cells take what the name column leaves of the width.
  void FitFontColumn(int width);
  int NameColumnWidth() const;

  ROWCOL nextRow_ = 1;
  std::vector<std::unique_ptr<FontMapping>> mappings_;
  Kvn::iAppConfiguration* store_ = nullptr;
  CFontDialog* ownerPage_ = nullptr;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
