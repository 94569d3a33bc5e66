#pragma once
// The kinds of special component, in the order of the page's kind box (the
// index is the kind the store files the names under): the kind's name in the
// box, the chooser's title and what the chooser offers for it.
#include <array>

#include "pages/project/SymbolsFeeder.h"

namespace kvsettings {

struct ComponentKind {
  const char* name;
  const char* chooserTitle;
  CSymbolsFeeder::Operation symbols;
};

extern const std::array<ComponentKind, 11> kComponentKinds;

}  // namespace kvsettings
