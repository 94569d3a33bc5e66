/*
 * Passes the chooser's requests to the project's symbol source and calls, for symbol lists, the
 * member operation chosen at construction. It gives an empty library path when the source does not
 * use the central library.
 */
#include "pages/project/SymbolsFeeder.h"

#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>

namespace kvsettings {

std::int32_t CSymbolsFeeder::Prepare() { return context_->symbolSource->Prepare(); }

std::int32_t CSymbolsFeeder::GetSymbols(std::int32_t first, std::int32_t second) {
  return (context_->symbolSource->*operation_)(first, second);
}

std::string CSymbolsFeeder::GetCentralLibraryPath() {
  if (!context_->symbolSource->UsesCentralLibrary()) return {};
  return context_->project->GetCentralLibraryPath(true);
}

}  // namespace kvsettings
