#pragma once
// One row of the Symbol Libraries page: a library's name (its alias), its
// path as the user typed it or the host stored it, and its type (the host's
// Kvn::ISymbolLibrary::Type).
#include <mfc/afxstring.h>

namespace kvsettings {

struct LibraryEntry {
  CString name;
  CString path;
  int type = 0;
};

}  // namespace kvsettings
