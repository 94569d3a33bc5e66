#pragma once
// The "Font Mappings" page: which scaleable font stands in for each stroke
// font of the schematic editor (the fonts grid), and the text scale factor
// "SCALEFACTOR". Nothing changes in the store before the page is applied;
// the page never reports a change, never refuses to be left and has no
// messages. Not the common font dialog, which its grid uses.
#include "pages/base/EditorPage.h"
#include "pages/editor/FontsGrid.h"

namespace kvsettings {

class CFontDialog : public CEditorPage {
  DECLARE_DYNAMIC(CFontDialog)
 public:
  explicit CFontDialog(CWnd* parent);

  // The grid gets the store too, before its rows are built.
  void SetAppConfiguration(Kvn::iAppConfiguration* store) override;
  BOOL OnInitDialog() override;

  // Edits the mapping of the grid's current font row, whichever column.
  virtual void OnEditMapping();
  // Empties the current font row's mapping; stored on Apply.
  virtual void OnRemoveMapping();
  // Enables or disables "Remove mapping", then "Edit mapping".
  void EnableButtons(BOOL enable);

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // A font row of the grid that is the current cell's.
  bool CurrentFontRow(ROWCOL& row, ROWCOL& col) const;
  BOOL OnNcActivate(BOOL active);

  CFontsGrid grid_;
  CButton editButton_;
  CButton removeButton_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
