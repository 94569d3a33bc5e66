#pragma once
// The Borders page's grid: one row per sheet size with its label, the
// border symbol of the first sheet and that of the following sheets. Rows
// come from the border-symbols store's sheet map and go back into one;
// symbols are picked with the host's central-library chooser, cleared with
// the Delete key or the pop-up menu, never typed. Rows 23 on are custom
// sizes; the page's "Delete Custom" button follows the current cell.
#include <kvsettings/BorderSymbolsStore.h>
#include <objectivegrid/GXGridWnd.h>

#include <memory>
#include <string>
#include <vector>

#include "pages/project/BorderSheetRow.h"
#include "pages/project/GridRows.h"

namespace kvsettings {

class CBordersDialog;
class CBorderSymbolsFeeder;
class CProjectConfiguration;

class CBordersGrid : public CGXGridWnd {
  DECLARE_DYNAMIC(CBordersGrid)
 public:
  using Sheets = IBorderSymbolsStore::Sheets;

  CBordersGrid();
  ~CBordersGrid() override;

  void SetPage(CBordersDialog* page) { page_ = page; }
  // Keeps the context and makes the feed its choosers use.
  void SetContext(CProjectConfiguration* context);

  void AddSheetRow(const std::string& label, const std::string& sheetId, const Sheets& sheets);
  // A custom size from one key of the map: its two keys give one row.
  void AddCustomSheetRow(const std::string& key, const Sheets& sheets);
  // Every row's non-empty symbols: Next sheets under the sheet id, First
  // sheet under the id and "1".
  void WriteSheets(Sheets& sheets) const;
  void DeleteRow(ROWCOL row);
  bool IsCustomRow(ROWCOL row) const;
  // Opens the chooser for a symbol cell; the page counts as modified
  // whether or not a symbol was picked.
  void ChooseSymbol(ROWCOL row, ROWCOL col);

  void OnInitialUpdate() override;
  BOOL OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, POINT point) override {
    return OnCellClick(row, col, flags, point);
  }
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  BOOL OnCellClick(ROWCOL row, ROWCOL col, UINT flags, POINT point);
  void OnLButtonDown(UINT flags, POINT point);
  void OnRButtonDown(UINT flags, POINT point);
  void OnKeyUp(UINT key, UINT repeats, UINT flags);
  void OnContextMenu(CWnd* wnd, POINT point);
  void OnSize(UINT type, int width, int height);
  void OnDeleteSymbol();

 private:
  void ApplyLayout(ROWCOL lastRow);
  // Enables "Delete Custom" exactly on a custom row; without a current cell
  // it stays as it is.
  void UpdateDeleteButton();
  // Whether the current cell is a symbol cell.
  bool CurrentSymbolCell(ROWCOL& row, ROWCOL& col) const;
  void SetSymbol(ROWCOL row, ROWCOL col, const std::string& symbol);
  bool KeyHandled(UINT key);

  CGridRows<BorderSheetRow> rows_;
  std::vector<std::string> addedCustomIds_;
  CProjectConfiguration* context_ = nullptr;
  std::unique_ptr<CBorderSymbolsFeeder> feeder_;
  CBordersDialog* page_ = nullptr;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
