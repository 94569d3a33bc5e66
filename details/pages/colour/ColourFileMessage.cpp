/*
 * Loads the string resource, formats the path and number into it, and shows the text in an OK box.
 */
#include "pages/colour/ColourFileMessage.h"

#include <mfc/afxwin.h>

void ShowColourFileMessage(UINT templateId, const std::string& path, int number) {
  CString format;
  format.LoadString(templateId);
  CString text;
  text.Format(format, path.c_str(), number);
  AfxMessageBox(text, MB_OK);
}
