#pragma once
// The grey band above the page frame that shows the current page's title.
// It paints the caption itself, in a font chosen for the interface language.
#include <mfc/afxwin.h>

#include <string>

class CCaptionLabel : public CStatic {
 public:
  // The band is repainted by its owner after a change.
  void SetCaption(const std::string& text);

 protected:
  void OnPaint();
  void OnDestroy();

 private:
  void CreateCaptionFont();

  CString caption_;
  CFont font_;  // made at the first paint
  DECLARE_MESSAGE_MAP()
};
