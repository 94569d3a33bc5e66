#pragma once
// The process-wide cache of the top-level factory: the factory that offers
// one page per top level of the open project, made by a top-level provider.
// It lives across dialogs and is dropped by the "projects" supplier.
#include <string>
#include <vector>

namespace kvsettings {

class CFactoryEx;
class CProjectConfiguration;
class ITopLevelDialogProvider;

// Reloads the list of top-level names from the context's project (emptied
// when the context is null); valid until the next call.
std::vector<std::string>& RefreshTopLevelNames(CProjectConfiguration* context);
// The cached factory when it was made for `provider`, else a new one made
// from the current names; null when there are none.
CFactoryEx* GetTopLevelFactoryFor(ITopLevelDialogProvider* provider);
// GetTopLevelFactoryFor with the library's own provider.
CFactoryEx* GetTopLevelFactory();
void DestroyTopLevelFactory();

}  // namespace kvsettings
