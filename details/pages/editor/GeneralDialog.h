#pragma once
// The "Advanced" page: 25 options of the schematic editor in one table
// (CGeneralGrid). Its length rows follow the user's unit each time the page
// is shown; every option is written back on each apply, the choice rows
// translated into their stored values.
#include "pages/base/EditorPage.h"
#include "pages/editor/GeneralGrid.h"

namespace kvsettings {

class CGeneralDialog : public CEditorPage {
  DECLARE_DYNAMIC(CGeneralDialog)
 public:
  explicit CGeneralDialog(CWnd* parent);

  void SetAppConfiguration(Kvn::iAppConfiguration* store) override;
  BOOL OnInitDialog() override;
  bool OnPageApply() override;
  bool OnPageCancel() override { return true; }
  bool OnPageShow() override;
  bool QueryLeavePage() override { return ValidateRows(); }
  bool ValidatePage() override { return ValidateRows(); }

 private:
  // Commits the cell being edited, then asks every row.
  bool ValidateRows();

  CGeneralGrid grid_;
};

}  // namespace kvsettings
