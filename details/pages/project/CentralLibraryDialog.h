#pragma once
// The "Central Library" page: the project's central library, the list files
// of its special components, border symbols and bus contents, and the
// remote configuration server. Nothing is stored unless every value passes
// its check; then the changed list files are stored (each reloading its
// store at once), the server, and last the central library. The page cannot
// be left while a value fails its check, and asks to save changed files.
#include "pages/base/ProjectPage.h"

namespace kvsettings {

class CCentralLibraryDialog : public CProjectPage {
  DECLARE_DYNAMIC(CCentralLibraryDialog)
 public:
  explicit CCentralLibraryDialog(CWnd* parent);
};

}  // namespace kvsettings
