#pragma once
// Why a project page refuses a value: a message box owned by the page with
// the caption "Error", an OK button and the error icon.
#include <mfc/afxwin.h>

namespace kvsettings {

void ShowProjectError(CWnd& page, const char* text);

}  // namespace kvsettings
