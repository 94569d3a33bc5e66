/*
 * Forwards the feeder's calls to the context's symbol source. It gives the project's central
 * library path only when that source uses a central library, and an empty text otherwise.
 */
#include "pages/project/BorderSymbolsFeeder.h"

#include <kvsettings/ProjectConfiguration.h>
#include <kvsettings/ProjectData.h>
#include <kvsettings/SymbolSource.h>

namespace kvsettings {

std::int32_t CBorderSymbolsFeeder::Prepare() { return context_->symbolSource->Prepare(); }

std::int32_t CBorderSymbolsFeeder::GetSymbols(std::int32_t first, std::int32_t second) {
  return context_->symbolSource->GetBorderSymbols(first, second);
}

std::string CBorderSymbolsFeeder::GetCentralLibraryPath() {
  if (!context_->symbolSource->UsesCentralLibrary()) return {};
  return context_->project->GetCentralLibraryPath(true);
}

}  // namespace kvsettings
