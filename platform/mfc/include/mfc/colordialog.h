#pragma once
// The common colour dialog, answered by the UI driver.
#include <mfc/dialog.h>
#include <win32/commdlg.h>

class CColorDialog : public CDialog {
  DECLARE_DYNAMIC(CColorDialog)
 public:
  // Starts from `initial` when it is not black (CC_RGBINIT), as the class
  // library does.
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);

  INT_PTR DoModal() override;
  COLORREF GetColor() const { return m_cc.rgbResult; }

  CHOOSECOLORA m_cc;
};
