#pragma once
// The "Pan and Zoom" page: the editor's pan-and-zoom style and the mouse
// button that draws strokes. The VORK style and middle-button strokes
// exclude each other; the page never lets both be chosen or stored.
#include "pages/editor/EditorPage.h"

namespace kvsettings {

class CPanAndZoomDialog : public CEditorPage {
  DECLARE_DYNAMIC(CPanAndZoomDialog)
 public:
  explicit CPanAndZoomDialog(CWnd* parent);

  BOOL OnInitDialog() override;
  bool OnPageApply() override;

 private:
  void LoadZoomStyle();
  void LoadStrokes();
  void StoreZoomStyle();
  void StoreStrokes();
  void OnVorkZoomClicked();
  void OnMiddleButtonClicked();
  // Moves the strokes to the right button when the VORK style and the
  // middle button are both selected.
  void KeepMiddleButtonOffVork();


  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
