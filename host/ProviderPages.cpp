/*
 * Resolves the two top-level provider getters by symbol name from an already loaded library. On
 * request it shows one provider's page for a named top level inside a temporary 600 by 400 popup
 * and prints that popup's window tree. Load must run before Show, which otherwise finds no getter
 * and returns false.
 */
#include "ProviderPages.h"

#include <dlfcn.h>
#include <kvsettings/Exports.h>
#include <kvsettings/PropDialogTemplateEx.h>
#include <mfc/afxwin.h>

#include <algorithm>
#include <memory>

#include "window_printer.h"

namespace {

struct Provider {
  const char* name;
  const char* getterSymbol;
};
// The provider names a script may use; Knows and Load both walk this one table.
const Provider kProviders[] = {{"settings", kvsettings::symbols::kGetTopLevelSettingsProvider},
                               {"netlist", kvsettings::symbols::kGetNetlistTopLevelProvider}};

}  // namespace

bool ProviderPages::Knows(const std::string& provider) {
  return std::any_of(std::begin(kProviders), std::end(kProviders), [&](const Provider& p) { return provider == p.name; });
}

void ProviderPages::Load(void* library, kvsettings::CProjectConfiguration* context) {
  for (const Provider& provider : kProviders) {
    // A symbol the library lacks leaves that provider out of getters_, so Show later returns false
    // for it.
    if (void* getter = dlsym(library, provider.getterSymbol)) getters_[provider.name] = reinterpret_cast<ProviderGetter>(getter);
  }
  context_ = context;
}

bool ProviderPages::Show(std::ostream& out, const std::string& provider, const std::string& topLevel) const {
  auto getter = getters_.find(provider);
  if (getter == getters_.end()) return false;
  CWnd window;
  const std::string title = "The host's window for " + topLevel;
  window.CreateEx(0, "Static", title.c_str(), WS_POPUP | WS_VISIBLE, RECT{0, 0, 600, 400}, nullptr, 0);
  // The page belongs to whoever asked the provider for it.
  std::unique_ptr<kvsettings::CPropDialogTemplateEx> page(getter->second()->createTopLevelPage(&window, topLevel.c_str()));
  if (page) {
    // The configuration is set before the page window is created, so the page can read its top
    // level while building its controls.
    page->SetProjectConfiguration(context_);
    page->CreatePageWindow(&window);
  }
  // A page that made no window counts as not shown; the host's popup is destroyed in either case.
  const bool shown = page && page->m_hWnd;
  if (shown) {
    page->ShowWindow(SW_SHOW);
    PrintWindowTree(out, window.m_hWnd, 1);
    // The page is destroyed before the popup it was created in.
    page->DestroyWindow();
  }
  window.DestroyWindow();
  return shown;
}
