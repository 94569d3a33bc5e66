/*
 * Runs the common font dialog on m_cf, which points at m_lf and styleName_, so after DoModal the
 * getters read the chosen font, style and colour straight from those members.
 */
#include <mfc/fontdialog.h>


IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

CFontDialog::CFontDialog(const LOGFONTA* initial, DWORD flags, CDC* printerContext, CWnd* parent)
    : CDialog(0, parent) {
  m_cf.hwndOwner = parent ? parent->m_hWnd : nullptr;
  m_cf.hDC = printerContext ? printerContext->GetSafeHdc() : nullptr;
  m_cf.lpLogFont = &m_lf;
  m_cf.lpszStyle = styleName_;
  m_cf.Flags = flags;
  if (initial) {
    m_lf = *initial;
    // Without this flag the dialog ignores m_lf and starts from its own defaults.
    m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
  }
}

INT_PTR CFontDialog::DoModal() { return ChooseFontA(&m_cf) ? IDOK : IDCANCEL; }

void CFontDialog::GetCurrentFont(LOGFONTA* font) const {
  if (font) *font = m_lf;
}

CString CFontDialog::GetFaceName() const { return CString(m_lf.lfFaceName); }
CString CFontDialog::GetStyleName() const { return CString(styleName_); }
// iPointSize is in tenths of a point, so 12-point text reads 120.
int CFontDialog::GetSize() const { return m_cf.iPointSize; }
COLORREF CFontDialog::GetColor() const { return m_cf.rgbColors; }
int CFontDialog::GetWeight() const { return static_cast<int>(m_lf.lfWeight); }
BOOL CFontDialog::IsStrikeOut() const { return m_lf.lfStrikeOut ? TRUE : FALSE; }
BOOL CFontDialog::IsUnderline() const { return m_lf.lfUnderline ? TRUE : FALSE; }
BOOL CFontDialog::IsBold() const { return m_lf.lfWeight == FW_BOLD ? TRUE : FALSE; }
BOOL CFontDialog::IsItalic() const { return m_lf.lfItalic ? TRUE : FALSE; }
