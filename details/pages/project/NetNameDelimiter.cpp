/*
 * Builds the NetNameDelimiter page from a single CDelimiterChoice field, which does all the
 * reading and storing.
 */
#include "pages/project/NetNameDelimiter.h"

#include "pages/project/DelimiterChoice.h"
#include "resource.h"

namespace kvsettings {

IMPLEMENT_DYNAMIC(CNetNameDelimiter, CDialog)

CNetNameDelimiter::CNetNameDelimiter(CWnd*) : CProjectPage({IDD_NET_NAME_DELIMITER, "NetNameDelimiter"}) {
  AddField<CDelimiterChoice>();
}

}  // namespace kvsettings
