#pragma once
// What the central-library chooser of the Borders grid offers: the
// project's border symbols.
#include "pages/project/SymbolsFeeder.h"

namespace kvsettings {

class CBorderSymbolsFeeder final : public CSymbolsFeeder {
 public:
  explicit CBorderSymbolsFeeder(CProjectConfiguration* context)
      : CSymbolsFeeder(context, &ISymbolSource::GetBorderSymbols) {}
};

}  // namespace kvsettings
