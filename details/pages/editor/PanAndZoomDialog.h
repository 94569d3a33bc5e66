#pragma once
// The "Pan and Zoom" page: the editor's pan-and-zoom style and the mouse
// button that draws strokes. The VORK style and middle-button strokes
// exclude each other; the page never lets both be chosen or stored.
#include "pages/base/EditorPage.h"

namespace kvsettings {

class CPanAndZoomDialog : public CEditorPage {
  DECLARE_DYNAMIC(CPanAndZoomDialog)
 public:
  explicit CPanAndZoomDialog(CWnd* parent);

 protected:
  void LoadRules(Kvn::iAppConfiguration& store) override;
  void StoreRules(Kvn::iAppConfiguration& store) override;

 private:
  void LoadZoomStyle(Kvn::iAppConfiguration& store);
  void LoadStrokes(Kvn::iAppConfiguration& store);
  void StoreZoomStyle(Kvn::iAppConfiguration& store);
  void StoreStrokes(Kvn::iAppConfiguration& store);
  void OnVorkZoomClicked();
  void OnMiddleButtonClicked();
  // Moves the strokes to the right button when the VORK style and the
  // middle button are both selected.
  void KeepMiddleButtonOffVork();

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
