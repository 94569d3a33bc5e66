#pragma once
// The "Objects" page: the colours and styles of the schematic's objects,
// texts and display layers, and the colours of the interconnectivity
// table's objects, each set in a mapping grid of its own. Two radio buttons
// choose the grid shown and the preview under it; Load Scheme and Save
// Scheme read and write both grids' colours as a colour-schema file
// ("*.kvc"), the last file saved remembered in "MRU_SCHEMA". Each row
// writes its own settings; the page tells the grids when.
#include <memory>

#include "pages/colour/GridSwitch.h"
#include "pages/colour/ICEPreview.h"
#include "pages/colour/KvPreview.h"
#include "pages/colour/MappingGridRowColors.h"
#include "pages/colour/PreviewSwitch.h"
#include "pages/base/EditorPage.h"

namespace kvsettings {

class CMappingGrid;

class CObjectColorDialog : public CEditorPage {
  DECLARE_DYNAMIC(CObjectColorDialog)
 public:
  explicit CObjectColorDialog(CWnd* parent);
  ~CObjectColorDialog() override;

  BOOL OnInitDialog() override;
  bool ValidatePage() override { return ValidateGrids(); }
  // Validates the rows of both grids, each showing its own message.
  bool ValidateGrids();
  // The ICT preview reaches the ICT grid's rows through it.
  CGridSwitch* GetGridSwitch() { return &gridSwitch_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void StoreRules(Kvn::iAppConfiguration& store) override;

 private:
  void OnViewSwitch();
  void OnDrawItem(int id, DRAWITEMSTRUCT* draw);
  void OnLoadScheme();
  void OnSaveScheme();
  void AddRows();
  void ShowView(bool schematic);
  void RepaintPreview();

  CButton loadSchemeButton_;
  CButton saveSchemeButton_;
  CButton schematicRadio_;
  CButton ictRadio_;
  CButton previewButton_;
  CPreviewSwitch previewSwitch_;
  CGridSwitch gridSwitch_;
  std::unique_ptr<CMappingGrid> schematicGrid_;
  std::unique_ptr<CMappingGrid> ictGrid_;
  CMappingGridRowColors schematicRows_{gridSwitch_, "KV"};
  CMappingGridRowColors ictRows_{gridSwitch_, "ICT"};
  std::unique_ptr<CKvPreview> schematicPreview_;
  std::unique_ptr<CICEPreview> ictPreview_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
