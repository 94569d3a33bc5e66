#pragma once
// The host's own windows for top-level pages: it asks one of the library's
// top-level providers for the page of a top level, shows it in a window of
// its own (not in the settings dialog) and prints what it shows.
#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/TopLevelDialogProvider.h>

#include <map>
#include <ostream>
#include <string>

class ProviderPages {
 public:
  // Whether a script may name the provider: "settings" or "netlist".
  static bool Knows(const std::string& provider);

  // Finds the providers' getters in the loaded settings library; the pages
  // read their top level from `context`.
  void Load(void* library, kvsettings::CProjectConfiguration* context);
  // False when the provider gave no page or the page made no window.
  bool Show(std::ostream& out, const std::string& provider, const std::string& topLevel) const;

 private:
  using ProviderGetter = kvsettings::ITopLevelDialogProvider* (*)();

  std::map<std::string, ProviderGetter> getters_;
  kvsettings::CProjectConfiguration* context_ = nullptr;
};
