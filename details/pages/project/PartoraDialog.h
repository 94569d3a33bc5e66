#pragma once
// The data-book page: the path of the data book's user configuration file,
// a value of the project file, typed or chosen in a file dialog and stored
// without any check.
#include "pages/base/ProjectPage.h"
#include "pages/base/ProjectValueEdit.h"

namespace kvsettings {

class CPartoraDialog : public CProjectPage {
  DECLARE_DYNAMIC(CPartoraDialog)
 public:
  explicit CPartoraDialog(CWnd* parent);

 private:
  void OnBrowse();

  CProjectValueEdit& path_;

  DECLARE_MESSAGE_MAP()
};

}  // namespace kvsettings
