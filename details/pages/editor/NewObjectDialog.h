#pragma once
// The "New Object" page: the text origin and text size the schematic editor
// gives newly placed text. The size is a length in the user's unit; the page
// accepts any value.
#include "pages/editor/EditorPage.h"

#include "pages/editor/LengthField.h"

namespace kvsettings {

class CNewObjectDialog : public CEditorPage {
  DECLARE_DYNAMIC(CNewObjectDialog)
 public:
  explicit CNewObjectDialog(CWnd* parent);

  BOOL OnInitDialog() override;
  bool OnPageApply() override;
  // Shows the text size in the user's unit again after it changed.
  bool OnPageShow() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void LoadTextOrigin();

  CComboBox textOrigin_;
  CLengthField textSize_;
};

}  // namespace kvsettings
