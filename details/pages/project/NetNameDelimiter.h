#pragma once
// The "NetNameDelimiter" page: which brackets, if any, the project uses as
// net name delimiters. A text other than "", "()" and "[]" shows none and is
// only replaced when another choice is stored.
#include "pages/base/ProjectPage.h"

namespace kvsettings {

class CNetNameDelimiter : public CProjectPage {
  DECLARE_DYNAMIC(CNetNameDelimiter)
 public:
  explicit CNetNameDelimiter(CWnd* parent);
};

}  // namespace kvsettings
