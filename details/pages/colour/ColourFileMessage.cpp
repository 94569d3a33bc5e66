#include "pages/colour/ColourFileMessage.h"

#include <mfc/afxwin.h>

void ShowColourFileMessage(UINT templateId, const std::string& path, int line) {
  CString format;
  format.LoadString(templateId);
  CString text;
  text.Format(format, path.c_str(), line);
  AfxMessageBox(text, MB_OK);
}
