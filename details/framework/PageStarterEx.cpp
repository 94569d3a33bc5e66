/*
 * A page starter that also carries the store and context the dialog gives version-2 factories.
 */
#include <kvsettings/PageStarterEx.h>

namespace kvsettings {

CPageStarterEx::CPageStarterEx(CPropertyPageFactory* factory, const std::string& pageId,
                               Kvn::iAppConfiguration* store, CProjectConfiguration* context)
    : CPageStarter(factory, pageId), store_(store), context_(context) {}

}  // namespace kvsettings
