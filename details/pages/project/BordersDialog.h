#pragma once
// The "Borders" project page: for every sheet size, the border symbol of
// the first sheet and of the following sheets, custom sheet sizes, and the
// border properties. The grid rows are the working state; the project's
// border-symbols store takes them on Apply and is written to the project's
// border symbols file. The border properties go into the store when their
// dialog closes; Cancel puts back the properties of the last apply.
#include <kvsettings/BorderSymbolsStore.h>

#include <memory>

#include "pages/base/EditorPage.h"
#include "pages/project/BordersGrid.h"

namespace kvsettings {

class CBordersDialog : public CEditorPage {
  DECLARE_DYNAMIC(CBordersDialog)
 public:
  explicit CBordersDialog(CWnd* parent);

  void SetProjectConfiguration(CProjectConfiguration* context) override;
  BOOL OnInitDialog() override;
  bool OnPageApply() override;
  bool OnPageCancel() override;
  // Asks to save changes; the page can always be left.
  bool QueryLeavePage() override;

  // What the grid changes on the page.
  void SetModified() { modified_ = true; }
  void EnableDeleteCustom(bool enable) { deleteCustom_.EnableWindow(enable ? TRUE : FALSE); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnAddCustom();
  void OnDeleteCustom();
  void OnProperties();
  IBorderSymbolsStore& Store() const;

  CBordersGrid grid_;
  bool modified_ = false;
  CProjectConfiguration* context_ = nullptr;
  CButton addCustom_;
  CButton deleteCustom_;
  CButton properties_;
  // The store's properties as of the last apply; null until the rows are loaded.
  std::unique_ptr<IBorderSymbolsStore::Attributes> appliedAttributes_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
