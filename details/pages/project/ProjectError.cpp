#include "pages/project/ProjectError.h"

namespace kvsettings {

// This is the single message box shared by the project pages' refusals.
void ShowProjectError(CWnd& page, const char* text) { page.MessageBox(text, "Error", MB_OK | MB_ICONERROR); }

}  // namespace kvsettings
