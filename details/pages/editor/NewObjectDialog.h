#pragma once
// The "New Object" page: the text origin and text size the schematic editor
// gives newly placed text. The size is a length in the user's unit; the page
// accepts any size the setting can hold.
#include "pages/base/EditorPage.h"

namespace kvsettings {

class CNewObjectDialog : public CEditorPage {
  DECLARE_DYNAMIC(CNewObjectDialog)
 public:
  explicit CNewObjectDialog(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void LoadRules(Kvn::iAppConfiguration& store) override;
  void StoreRules(Kvn::iAppConfiguration& store) override;

 private:
  CComboBox textOrigin_;
};

}  // namespace kvsettings
