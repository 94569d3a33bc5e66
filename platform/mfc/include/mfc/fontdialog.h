#pragma once
// The common font dialog, answered by the UI driver.
#include <mfc/dialog.h>
#include <mfc/gdi.h>
#include <win32/commdlg.h>

class CFontDialog : public CDialog {
  DECLARE_DYNAMIC(CFontDialog)
 public:
  // With an initial font the dialog starts from it (CF_INITTOLOGFONTSTRUCT).
  explicit CFontDialog(const LOGFONTA* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                       CDC* printerContext = nullptr, CWnd* parent = nullptr);

  INT_PTR DoModal() override;

  // What the user chose, once DoModal returned IDOK.
  void GetCurrentFont(LOGFONTA* font) const;
  CString GetFaceName() const;
  CString GetStyleName() const;
  int GetSize() const;  // tenths of a point
  COLORREF GetColor() const;
  int GetWeight() const;
  BOOL IsStrikeOut() const;
  BOOL IsUnderline() const;
  BOOL IsBold() const;
  BOOL IsItalic() const;

  CHOOSEFONTA m_cf;
  LOGFONTA m_lf;

 private:
  char styleName_[LF_FACESIZE] = {};
};
