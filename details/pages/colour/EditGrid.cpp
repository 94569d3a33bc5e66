/*
 * Checks a Width cell's text once the edit control's own check passes. An empty or non-numeric
 * text shows the width message and gets FALSE.
 */
#include "pages/colour/EditGrid.h"

#include <string>

#include "pages/colour/WidthText.h"
#include "pages/base/PageControls.h"

namespace kvsettings {

BOOL CEditGrid::OnValidate(ROWCOL row, ROWCOL col, const CString& text) {
  if (!CGXEditControl::OnValidate(row, col, text)) return TRUE;
  std::string typed = static_cast<LPCSTR>(text);
  if (typed.empty() || !IsPlainNumber(typed)) {
    ShowPageMessage(kWidthMessage);
    return FALSE;
  }
  return TRUE;
}

}  // namespace kvsettings
