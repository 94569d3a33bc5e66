/*
 * Gives factories the defaults of no updater and version 0.
 */
#include <kvsettings/PropertyPageFactory.h>

namespace kvsettings {

CPropertyPageFactory::~CPropertyPageFactory() = default;

IUpdater* CPropertyPageFactory::getUpdater() { return nullptr; }

int CPropertyPageFactory::getVersion() { return 0; }

}  // namespace kvsettings
