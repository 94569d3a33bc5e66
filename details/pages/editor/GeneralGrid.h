#pragma once
// The Advanced page's option table: one grid row per option, its label in
// column 1 and its value in column 2 with the cell control that suits it.
// The grid builds the rows once, when the kit initialises it, and owns them.
#include <kvconfig/Metrics.h>
#include <kvn/AppConfiguration.h>
#include <objectivegrid/GXGridWnd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/editor/GeneralRow.h"

namespace kvsettings {

struct AdvancedOption;

class CGeneralGrid : public CGXGridWnd {
  DECLARE_DYNAMIC(CGeneralGrid)
 public:
  ~CGeneralGrid() override;

  // Before the kit initialises the grid: the rows read the store as they are built.
  void SetConfiguration(Kvn::iAppConfiguration* store) { store_ = store; }
  Kvn::iAppConfiguration* GetConfiguration() const { return store_; }

  void OnInitialUpdate() override;
  // Column 1 as wide as the longest label, column 2 the rest.
  void SizeColumns();

  const std::vector<std::unique_ptr<CGeneralRow>>& Rows() const { return rows_; }
  // Places a row at the next grid row and takes it over.
  void AddRow(std::unique_ptr<CGeneralRow> row);

  CString CellText(int row, int col) const { return GetValueRowCol(static_cast<ROWCOL>(row), static_cast<ROWCOL>(col)); }
  BOOL ApplyStyle(int row, int col, const CGXStyle& style);
  // Runs a change of read-only cells with the grid's read-only lock released.
  void WithoutReadOnlyLock(const std::function<void()>& change);
  // Within such a change: a new text for a row's read-only label.
  void Relabel(int row, const std::string& label);

 private:
  std::unique_ptr<CGeneralRow> MakeOptionRow(const AdvancedOption& option, Kvn::Metrics::Unit unit);

  int nextRow_ = 1;
  Kvn::iAppConfiguration* store_ = nullptr;
  std::vector<std::unique_ptr<CGeneralRow>> rows_;
};

}  // namespace kvsettings
